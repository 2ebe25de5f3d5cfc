/*
 * Keeps recent messages in memory, optionally echoing them to stderr, and counts faults by name;
 * entries written between a begin and its end carry the outermost fault's name.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <utility>

namespace platform {

void Log::Write(LogLevel level, std::string_view message) {
    if (echo_) {
        static constexpr const char* kTags[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kTags[static_cast<int>(level)],
                     static_cast<int>(message.size()), message.data());
    }
    // At capacity the oldest half goes in one erase: with a capacity of 1000, 500 entries remain
    // before the new one is added.
    if (entries_.size() >= capacity_) entries_.erase(entries_.begin(), entries_.begin() + capacity_ / 2);
    entries_.push_back({level, std::string(message), playing_});
}

void Log::BeginPlayedFault(std::string_view what) {
    // A nested begin just raises the depth, so its name is neither counted nor shown; the matching
    // end lowers it again.
    if (playingDepth_++ > 0) return;
    playing_ = what;
    for (auto& [name, count] : played_)
        if (name == what) {
            ++count;
            return;
        }
    played_.emplace_back(what, 1);
}

void Log::EndPlayedFault() {
    if (playingDepth_ > 0 && --playingDepth_ == 0) playing_.clear();
}

std::vector<std::pair<std::string, int>> Log::TakePlayedFaults() {
    return std::exchange(played_, {});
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
