/*
 * Holds the init callback for one posted completion, and keeps the hide callback for repeated
 * deliveries.
 */
#include "platform/testing/scripted_social_platform.h"

#include <stdexcept>

namespace platform {

void ScriptedSocialPlatform::Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) {
    ++inits_;
    calls_.push_back("Init");
    // The attempt is already counted and logged, but its callbacks are not stored.
    if (throwOnInit_) throw std::runtime_error("social SDK failed to start");
    onInit_ = std::move(onInit);
    onHide_ = std::move(onHide);
}

void ScriptedSocialPlatform::CompleteInit(bool success) {
    poster_.Post([this, success] {
        // Set first, so the callback sees the outcome through IsInitialized.
        initialized_ = success;
        auto done = std::move(onInit_);
        onInit_ = nullptr;
        if (done) done();
    });
}

void ScriptedSocialPlatform::DeliverHide(bool isGameShown) {
    poster_.Post([this, isGameShown] {
        if (onHide_) onHide_(isGameShown);
    });
}

}  // namespace platform
