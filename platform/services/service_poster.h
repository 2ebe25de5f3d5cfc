#pragma once

#include <functional>
#include <memory>

#include "platform/core/dispatcher.h"

namespace platform {

// Posts a service's results to the main-thread dispatcher, dropping them if
// the service is gone by the time they run (tests swap services mid-run, and
// a replaced service must not call into listeners it no longer owns).
class ServicePoster {
public:
    explicit ServicePoster(Dispatcher& dispatcher)
        : dispatcher_(dispatcher), alive_(std::make_shared<char>(0)) {}
    ServicePoster(const ServicePoster&) = delete;
    ServicePoster& operator=(const ServicePoster&) = delete;

    void Post(std::function<void()> work) { PostAfter(0.0, std::move(work)); }
    void PostAfter(double realSeconds, std::function<void()> work) {
        dispatcher_.PostAfter(realSeconds, [alive = std::weak_ptr<char>(alive_), w = std::move(work)] {
            if (!alive.expired()) w();
        });
    }
    // Work already posted is dropped; later posts go through.
    void CancelPending() { alive_ = std::make_shared<char>(0); }

    [[nodiscard]] Dispatcher& dispatcher() noexcept { return dispatcher_; }

private:
    Dispatcher& dispatcher_;
    std::shared_ptr<char> alive_;
};

}  // namespace platform
