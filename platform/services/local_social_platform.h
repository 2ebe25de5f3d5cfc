#pragma once

#include <functional>

#include "platform/services/i_social_platform.h"
#include "platform/services/service_poster.h"

namespace platform {

// Initialises at the next drain and never hides the game.
class LocalSocialPlatform final : public ISocialPlatform {
public:
    explicit LocalSocialPlatform(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;

    [[nodiscard]] int activations() const noexcept { return activations_; }

private:
    ServicePoster poster_;
    std::function<void(bool)> onHide_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace platform
