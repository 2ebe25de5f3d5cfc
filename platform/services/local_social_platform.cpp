/*
 * Plays the social SDK's start-up and its hiding of the game on a timetable from the settings.
 */
#include "platform/services/local_social_platform.h"

#include "platform/log/log.h"

#include <stdexcept>

namespace platform {

void LocalSocialPlatform::Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) {
    // Thrown before anything is stored or queued, so neither callback will run.
    if (settings_.throwOnInit) throw std::runtime_error("local social platform set to throw");
    onHide_ = std::move(onHide);
    poster_.Post([this, onInit = std::move(onInit)] {
        initialized_ = !settings_.failInit;
        if (onInit) onInit();
    });
    // A span of {2.0, 5.0} calls onHide(false) after 2 seconds and onHide(true) after 5, even when
    // failInit is set.
    for (const auto& [from, to] : settings_.hidesGame) {
        poster_.PostAfter(from, [this] {
            if (onHide_) onHide_(false);
        });
        poster_.PostAfter(to, [this] {
            if (onHide_) onHide_(true);
        });
    }
}

void LocalSocialPlatform::ActivateApp() {
    ++activations_;
    LogInfo("[social] app activated");
}

}  // namespace platform
