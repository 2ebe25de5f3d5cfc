#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/i_social_platform.h"
#include "platform/services/service_poster.h"

namespace platform {

// Test double: Init waits for CompleteInit; hides are delivered by the test;
// Init can be made to throw.
class ScriptedSocialPlatform final : public ISocialPlatform {
public:
    explicit ScriptedSocialPlatform(Dispatcher& dispatcher) : poster_(dispatcher) {}

    void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {
        ++activations_;
        calls_.push_back("ActivateApp");
    }

    // Runs the waiting init callback at the next drain; `success` false leaves
    // the SDK uninitialised, as a failed start-up does.
    void CompleteInit(bool success = true);
    void DeliverHide(bool isGameShown);
    void SetInitialized(bool initialized) noexcept { initialized_ = initialized; }
    void SetThrowOnInit(bool fail) noexcept { throwOnInit_ = fail; }

    [[nodiscard]] const std::vector<std::string>& calls() const noexcept { return calls_; }
    [[nodiscard]] int activations() const noexcept { return activations_; }
    [[nodiscard]] int inits() const noexcept { return inits_; }

private:
    ServicePoster poster_;
    std::function<void()> onInit_;
    std::function<void(bool)> onHide_;
    std::vector<std::string> calls_;
    bool initialized_ = false;
    bool throwOnInit_ = false;
    int activations_ = 0;
    int inits_ = 0;
};

}  // namespace platform
