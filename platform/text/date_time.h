#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/time_span.h"

namespace platform {

class Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// An instant in 100-ns ticks since 0001-01-01 00:00 (proleptic Gregorian),
// tagged with a kind. Comparisons look at ticks only, as common runtimes do.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}

    // Out-of-range parts clamp to a valid date rather than throwing.
    [[nodiscard]] static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
    [[nodiscard]] static DateTime FromUnixSeconds(double seconds);  // Utc
    [[nodiscard]] static DateTime MinValue() { return DateTime(0); }
    [[nodiscard]] static DateTime MaxValue() { return DateTime(kMaxTicks); }
    [[nodiscard]] static bool IsLeapYear(int year) noexcept;
    [[nodiscard]] static int DaysInMonth(int year, int month) noexcept;

    [[nodiscard]] constexpr int64_t Ticks() const noexcept { return ticks_; }
    [[nodiscard]] constexpr DateTimeKind Kind() const noexcept { return kind_; }
    [[nodiscard]] int Year() const noexcept;
    [[nodiscard]] int Month() const noexcept;
    [[nodiscard]] int Day() const noexcept;
    [[nodiscard]] int Hour() const noexcept;
    [[nodiscard]] int Minute() const noexcept;
    [[nodiscard]] int Second() const noexcept;
    [[nodiscard]] int Millisecond() const noexcept;
    [[nodiscard]] DayOfWeek GetDayOfWeek() const noexcept;
    [[nodiscard]] int DayOfYear() const noexcept;
    [[nodiscard]] DateTime Date() const noexcept;
    [[nodiscard]] TimeSpan TimeOfDay() const noexcept;
    [[nodiscard]] double ToUnixSeconds() const noexcept;
    [[nodiscard]] DateTime WithKind(DateTimeKind kind) const noexcept { return DateTime(ticks_, kind); }

    // Results clamp to [MinValue, MaxValue].
    [[nodiscard]] DateTime Add(TimeSpan span) const noexcept;
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const noexcept;
    [[nodiscard]] DateTime AddMilliseconds(double ms) const noexcept;
    [[nodiscard]] DateTime AddSeconds(double s) const noexcept;
    [[nodiscard]] DateTime AddMinutes(double m) const noexcept;
    [[nodiscard]] DateTime AddHours(double h) const noexcept;
    [[nodiscard]] DateTime AddDays(double d) const noexcept;
    // Keeps the day-of-month where possible, else the month's last day.
    [[nodiscard]] DateTime AddMonths(int months) const noexcept;
    [[nodiscard]] DateTime AddYears(int years) const noexcept;

    // Packed 64-bit form: ticks in the low 62 bits, kind in the top two bits.
    // Local instants are stored as their ticks with the local flag (bit 63) and
    // restored unchanged; this process has no time-zone database, so no offset
    // is folded in (a file written on another machine's local time reads back
    // as the same wall-clock value).
    [[nodiscard]] int64_t ToBinary() const noexcept;
    [[nodiscard]] static DateTime FromBinary(int64_t data) noexcept;

    // Custom patterns (yyyy yy MM M dd d HH H hh h mm m ss s fff.. tt t,
    // 'quoted' and \escaped literals, ':' and '/' from the culture) and the
    // standard ones: d D t T g G s u o O.
    [[nodiscard]] std::string ToString(std::string_view format, const Culture& culture) const;
    [[nodiscard]] std::string ToString(std::string_view format = "G") const;
    // Accepts the round-trip form ("o"), "yyyy-MM-dd[ T]HH:mm:ss[.fffffff][Z]",
    // the en-US general form "M/d/yyyy h:mm:ss tt" and "MM.dd.yyyy hh:mm:ss".
    [[nodiscard]] static bool TryParse(std::string_view text, DateTime& out);
    [[nodiscard]] static bool TryParse(std::string_view text, const Culture& culture, DateTime& out);
    // Exact parse for a custom pattern built from the tokens above.
    [[nodiscard]] static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);

    friend DateTime operator+(DateTime d, TimeSpan s) noexcept { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) noexcept { return d.Add(-s); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return TimeSpan(a.ticks_ - b.ticks_); }
    DateTime& operator+=(TimeSpan s) noexcept { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) noexcept { return *this = Add(-s); }
    friend constexpr bool operator==(DateTime a, DateTime b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) noexcept { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
