#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace BonusLevel {
class MultiplierWheel;
}

// The final screens' button that buys the wheel's multiplier: with an ad-skip
// ticket at once, else through a rewarded ad that pays once it has closed.
class UIFinishShootButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "BONUS_LEVEL_REWARD_MULTIPLIER";

    // The wheel it stops and pays through (the crossbow's or the crowd's).
    platform::Ref<BonusLevel::MultiplierWheel> _uiFinishMultiplier;
    platform::Ref<platform::GameObject> _skipitIcon;
    platform::Ref<platform::GameObject> _adsIcon;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::GameObject> _nextButton;
    platform::Ref<platform::GameObject> _noThanksButton;
    bool _bySkipIts = false;
    bool _adsRewardOn = false;

    void Activate();
    void ButtonPressed();
    void GetReward();
    void OnRewardRecieved();
    void OnRewardHidden();
    // An ad is on screen: the next button waits for it to close.
    [[nodiscard]] bool AdShowing() const noexcept { return adShowing_; }

private:
    bool adShowing_ = false;
};
