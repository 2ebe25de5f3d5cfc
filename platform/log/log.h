#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The world's log: every line goes to standard error (unless muted) and is kept
// so tests can read what the game reported.
class Log {
public:
    void Write(LogLevel level, std::string_view message);
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }

    [[nodiscard]] const std::vector<LogEntry>& Entries() const noexcept { return entries_; }
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() noexcept { entries_.clear(); }

    void SetEcho(bool echo) noexcept { echo_ = echo; }
    // Keeps memory bounded in long runs; tests keep everything.
    void SetCapacity(std::size_t capacity) noexcept { capacity_ = capacity; }

private:
    std::vector<LogEntry> entries_;
    bool echo_ = true;
    std::size_t capacity_ = 100000;
};

// The current world's log (a process-wide fallback when no world exists).
Log& CurrentLog();
inline void LogInfo(std::string_view m) { CurrentLog().Info(m); }
inline void LogWarning(std::string_view m) { CurrentLog().Warning(m); }
inline void LogError(std::string_view m) { CurrentLog().Error(m); }

}  // namespace platform
