#pragma once

#include <functional>
#include <vector>

namespace platform {

// Work handed back to the main thread: outside services post their results
// here and the world runs them at a fixed point of the frame (before the
// per-frame steps), in the order posted.
class Dispatcher {
public:
    void Post(std::function<void()> work) { PostAfter(0.0, std::move(work)); }
    // Runs once `realSeconds` of real (unscaled) time have passed.
    void PostAfter(double realSeconds, std::function<void()> work);

    // Runs everything that is due at real time `now`; work posted while
    // draining waits for the next drain.
    void Drain(double now);
    [[nodiscard]] std::size_t Pending() const noexcept { return queue_.size(); }
    // The real time the last drain ran at; PostAfter counts from it.
    [[nodiscard]] double Now() const noexcept { return now_; }

private:
    struct Item {
        double due;
        unsigned long long order;
        std::function<void()> work;
    };
    std::vector<Item> queue_;
    unsigned long long next_ = 0;
    double now_ = 0.0;
};

}  // namespace platform
