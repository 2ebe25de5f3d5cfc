#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
    // The failure a local service stand-in was playing on purpose (its faults
    // file) when the line was written; empty for the game's own lines.
    std::string playedFault;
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

    // Between these the lines written are the game's answer to a failure a
    // local service stand-in plays on purpose: a headless run lists them
    // apart instead of counting them as the game's errors. Nested calls keep
    // the outer name.
    void BeginPlayedFault(std::string_view what);
    void EndPlayedFault();
    // The faults begun since the last call, each with how often, in first-played order.
    [[nodiscard]] std::vector<std::pair<std::string, int>> TakePlayedFaults();

    void SetEcho(bool echo) noexcept { echo_ = echo; }
    // Keeps memory bounded in long runs; tests keep everything.
    void SetCapacity(std::size_t capacity) noexcept { capacity_ = capacity; }

private:
    std::vector<LogEntry> entries_;
    std::string playing_;
    int playingDepth_ = 0;
    std::vector<std::pair<std::string, int>> played_;
    bool echo_ = true;
    std::size_t capacity_ = 100000;
};

// Marks the lines of one answer of a played service failure (see Log::BeginPlayedFault).
class PlayedFault {
public:
    PlayedFault(Log& log, std::string_view what) : log_(log) { log_.BeginPlayedFault(what); }
    ~PlayedFault() { log_.EndPlayedFault(); }
    PlayedFault(const PlayedFault&) = delete;
    PlayedFault& operator=(const PlayedFault&) = delete;

private:
    Log& log_;
};

// The current world's log (a process-wide fallback when no world exists).
Log& CurrentLog();
inline void LogInfo(std::string_view m) { CurrentLog().Info(m); }
inline void LogWarning(std::string_view m) { CurrentLog().Warning(m); }
inline void LogError(std::string_view m) { CurrentLog().Error(m); }

}  // namespace platform
