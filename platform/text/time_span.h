/*
 * Holds a length of time as one signed 64-bit tick count, which arithmetic and comparison work on
 * directly. Values come in as ticks, as whole calendar-style fields, or as fractional units that
 * all pass through FromMilliseconds. They go out either as fields, each a remainder within the
 * next larger unit, or as totals that express the whole span in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

// A duration in 100-ns ticks.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The fields are simply summed, so they may be negative or exceed their usual range: (0, 90,
    // 0) equals (1, 30, 0). The int64_t constants make each product 64-bit, where plain int would
    // overflow after a few minutes' worth of ticks.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond) {}

    // Fractions are rounded to the nearest millisecond, as common runtimes do.
    [[nodiscard]] static TimeSpan FromMilliseconds(double ms);
    // This and the three factories below keep whole milliseconds only: 0.0004 seconds is 0.4 ms
    // and becomes zero. Use FromTicks where finer steps matter.
    [[nodiscard]] static TimeSpan FromSeconds(double s) { return FromMilliseconds(s * 1000.0); }
    [[nodiscard]] static TimeSpan FromMinutes(double m) { return FromMilliseconds(m * 60'000.0); }
    [[nodiscard]] static TimeSpan FromHours(double h) { return FromMilliseconds(h * 3'600'000.0); }
    [[nodiscard]] static TimeSpan FromDays(double d) { return FromMilliseconds(d * 86'400'000.0); }
    [[nodiscard]] static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    [[nodiscard]] static constexpr TimeSpan Zero() { return TimeSpan(); }

    [[nodiscard]] constexpr int64_t Ticks() const noexcept { return ticks_; }
    // Integer division truncates toward zero, so the fields of a negative span are negative or
    // zero: -90 minutes gives Hours() -1 and Minutes() -30. Days() has no larger unit to wrap
    // into.
    [[nodiscard]] constexpr int Days() const noexcept { return static_cast<int>(ticks_ / kTicksPerDay); }
    [[nodiscard]] constexpr int Hours() const noexcept { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    [[nodiscard]] constexpr int Minutes() const noexcept { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    [[nodiscard]] constexpr int Seconds() const noexcept { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    [[nodiscard]] constexpr int Milliseconds() const noexcept {
        return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
    }
    // Unlike the fields above, the totals cover the whole span with its fraction: for 90 minutes
    // TotalHours() is 1.5 while Hours() is 1.
    [[nodiscard]] constexpr double TotalDays() const noexcept { return static_cast<double>(ticks_) / kTicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const noexcept { return static_cast<double>(ticks_) / kTicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const noexcept {
        return static_cast<double>(ticks_) / kTicksPerMinute;
    }
    [[nodiscard]] constexpr double TotalSeconds() const noexcept {
        return static_cast<double>(ticks_) / kTicksPerSecond;
    }
    [[nodiscard]] constexpr double TotalMilliseconds() const noexcept {
        return static_cast<double>(ticks_) / kTicksPerMillisecond;
    }
    [[nodiscard]] constexpr TimeSpan Duration() const noexcept { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    // "hh:mm:ss", "d.hh:mm:ss" when there are whole days, "-" in front when
    // negative, ".fffffff" appended when there are sub-second ticks.
    [[nodiscard]] std::string ToString() const;

    constexpr TimeSpan operator-() const noexcept { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) noexcept { ticks_ += o.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) noexcept { ticks_ -= o.ticks_; return *this; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept { return TimeSpan(a.ticks_ - b.ticks_); }
    // Orders spans by ticks_, the sole data member; defaulting it supplies == as well.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace platform
