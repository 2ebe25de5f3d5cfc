/*
 * Computes wall time on demand from a start instant, the elapsed reading of a replaceable seconds
 * source, and manual advances; in fixed mode a frozen instant replaces the first two. Changes of
 * mode or source go through SetStart, which takes a new origin and clears the advances.
 */
#include "platform/io/clock.h"

#include <chrono>

namespace platform {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// source_ must be initialized before sourceAtStart_, which calls it.
Clock::Clock() : source_(SteadySeconds), start_(SystemUtcNow()), sourceAtStart_(source_()) {}

DateTime Clock::SystemUtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 nanoseconds, so each microsecond contributes 10.
    return DateTime(DateTime::kUnixEpochTicks + since * 10, DateTimeKind::Utc);
}

double Clock::RealSeconds() const { return source_ ? source_() - sourceAtStart_ : 0.0; }

DateTime Clock::UtcNow() const {
    if (fixed_) return fixedAt_.Add(advanced_).WithKind(DateTimeKind::Utc);
    return start_.AddSeconds(RealSeconds()).Add(advanced_).WithKind(DateTimeKind::Utc);
}

DateTime Clock::Now() const { return UtcNow().Add(utcOffset_).WithKind(DateTimeKind::Local); }

void Clock::SetStart(DateTime start) {
    start_ = start.WithKind(DateTimeKind::Utc);
    sourceAtStart_ = source_ ? source_() : 0.0;
    advanced_ = TimeSpan();
    fixed_ = false;
}

void Clock::SetFixed(DateTime instant) {
    fixed_ = true;
    fixedAt_ = instant.WithKind(DateTimeKind::Utc);
    advanced_ = TimeSpan();
}

void Clock::ClearFixed() {
    if (!fixed_) return;
    // UtcNow() is evaluated while still fixed, so the clock resumes from the frozen instant plus
    // its advances.
    SetStart(UtcNow());
}

void Clock::Advance(double seconds) { advanced_ += TimeSpan::FromSeconds(seconds); }
void Clock::Advance(TimeSpan span) { advanced_ += span; }

void Clock::SetRealTimeSource(std::function<double()> source) {
    // Read before the swap, since the new source may count from another origin. In fixed mode no
    // restart is needed here: ClearFixed takes the new origin later.
    const DateTime now = UtcNow();
    source_ = std::move(source);
    if (!fixed_) SetStart(now);
}

}  // namespace platform
