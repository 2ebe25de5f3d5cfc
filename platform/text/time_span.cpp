/*
 * Turns fractional milliseconds into whole ticks, clamped to the 64-bit range, and prints a span
 * by splitting its magnitude into days, clock fields and leftover ticks.
 */
#include "platform/text/time_span.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    // Halves go away from zero: 1.5 gives 2 and -1.5 gives -2.
    const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    const double ticks = rounded * kTicksPerMillisecond;
    // The negated comparison also catches NaN, which therefore gives the maximum. Both limits are
    // tested before the cast, since casting an out-of-range double to int64_t is undefined.
    if (!(ticks < 9.2e18)) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (!(ticks > -9.2e18)) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
    // Magnitude on unsigned so the most negative span still prints.
    const bool negative = ticks_ < 0;
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    // For example, 54,000,000,000 ticks split into 0 days, 1 hour and 30 minutes, printed as
    // "01:30:00".
    const uint64_t days = t / kTicksPerDay;
    const auto hours = static_cast<unsigned>(t / kTicksPerHour % 24);
    const auto minutes = static_cast<unsigned>(t / kTicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(t / kTicksPerSecond % 60);
    const auto fraction = static_cast<unsigned>(t % kTicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

}  // namespace platform
