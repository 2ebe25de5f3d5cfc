#pragma once

#include <utility>
#include <vector>

#include <functional>

#include "platform/services/i_social_platform.h"
#include "platform/services/service_poster.h"

namespace platform {

// Initialises at the next drain and never hides the game.
class LocalSocialPlatform final : public ISocialPlatform {
public:
    struct Settings {
        bool failInit = false;
        bool throwOnInit = false;
        // Spans of real time, counted from the SDK's start, in which it takes the screen.
        std::vector<std::pair<double, double>> hidesGame;
    };

    explicit LocalSocialPlatform(Dispatcher& dispatcher) : poster_(dispatcher) {}
    LocalSocialPlatform(Dispatcher& dispatcher, Settings settings)
        : poster_(dispatcher), settings_(std::move(settings)) {}

    void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;

    [[nodiscard]] int activations() const noexcept { return activations_; }

private:
    ServicePoster poster_;
    Settings settings_;
    std::function<void(bool)> onHide_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace platform
