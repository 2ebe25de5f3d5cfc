#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace BonusLevel {

class BonusLevelManager;

// The time-out offer: 10 more seconds for an ad-skip ticket or a rewarded
// ad. An ad that does not pay (declined, failed, closed early) ends the level
// as the offer's "No thanks" does, so the collected coins are paid.
class UIFinishTimeOutButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "BONUS_LEVEL_TIME_PLUS";

    platform::Ref<BonusLevelManager> _bonusLevelManager;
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
    void OnNoThanksPressed();
    [[nodiscard]] bool AdShowing() const noexcept { return adShowing_; }

private:
    bool adShowing_ = false;
    bool answered_ = false;
};

}  // namespace BonusLevel
