#include "platform/log/log.h"

#include <cstdio>

namespace platform {

void Log::Write(LogLevel level, std::string_view message) {
    if (echo_) {
        static constexpr const char* kTags[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kTags[static_cast<int>(level)],
                     static_cast<int>(message.size()), message.data());
    }
    if (entries_.size() >= capacity_) entries_.erase(entries_.begin(), entries_.begin() + capacity_ / 2);
    entries_.push_back({level, std::string(message)});
}

bool Log::Contains(std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int Log::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace platform
