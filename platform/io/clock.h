#pragma once

#include <functional>

#include "platform/text/date_time.h"

namespace platform {

// The UTC wall clock. It reads start + (real-time source - its value at start)
// + manual advances, so a headless run with a fixed start and a simulated
// real-time source is fully deterministic.
class Clock {
public:
    // Starts at the system's current UTC time with a monotonic real-time source.
    Clock();

    [[nodiscard]] DateTime UtcNow() const;
    // Local wall time: UtcNow() plus the configured offset, kind Local.
    [[nodiscard]] DateTime Now() const;
    [[nodiscard]] DateTime Today() const { return Now().Date(); }

    // Restarts the clock at `start` (kind forced to Utc); the fixed mode ends.
    void SetStart(DateTime start);
    // Freezes the clock at `instant` until SetStart/ClearFixed.
    void SetFixed(DateTime instant);
    void ClearFixed();
    [[nodiscard]] bool isFixed() const noexcept { return fixed_; }
    // Moves the clock forward (or back) in both modes; for skipping days in tests.
    void Advance(double seconds);
    void Advance(TimeSpan span);
    // Seconds from any origin; the clock only uses differences. Restarts the
    // clock from its current reading so switching never jumps.
    void SetRealTimeSource(std::function<double()> source);
    void SetUtcOffset(TimeSpan offset) noexcept { utcOffset_ = offset; }
    [[nodiscard]] TimeSpan utcOffset() const noexcept { return utcOffset_; }

    [[nodiscard]] static DateTime SystemUtcNow();

private:
    [[nodiscard]] double RealSeconds() const;

    std::function<double()> source_;
    DateTime start_;
    double sourceAtStart_ = 0;
    TimeSpan advanced_;
    bool fixed_ = false;
    DateTime fixedAt_;
    TimeSpan utcOffset_;
};

}  // namespace platform
