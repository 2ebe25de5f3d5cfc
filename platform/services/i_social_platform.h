#pragma once

#include <functional>

namespace platform {

// The social-platform SDK: start-up, app activation, and the notice that it
// hides or shows the game (the game pauses time while hidden).
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    // `onInit` runs later on the main thread whether or not the start-up
    // worked (ask IsInitialized); `onHide(isGameShown)` runs whenever the SDK
    // takes the screen or gives it back. May throw std::runtime_error.
    virtual void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
