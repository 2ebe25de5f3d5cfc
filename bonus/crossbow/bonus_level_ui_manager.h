/*
 * Declares the screen controller for one crossbow level: the scene references it drives, the calls
 * that feed it, and the flags that remember how far the ending has gone. The references may be
 * left empty, since the methods test them before use. The private flags go from false to true and
 * are not cleared again, so one instance serves one level.
 */
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animation;
class GameObject;
class Text;
struct PointerEventData;
}  // namespace platform

class UIFinishMultiplier;
class UIFinishShootButton;

namespace BonusLevel {

class BonusLevelManager;
class SwipeArea;
class UIFinishTimeOutButton;

// The crossbow mode's screens: the clock and coin counter in play, the
// time-out offer, and the final screen that pays the collected coins.
class BonusLevelUIManager : public platform::Component {
public:
    // Seconds between the ad button waking and the refusal button appearing.
    static constexpr float kNoThanksDelay = 3;

    platform::Ref<BonusLevelManager> _bonusLevelManager;
    platform::Ref<platform::GameObject> _tutorial;
    platform::Ref<SwipeArea> _swipeImage;
    platform::Ref<platform::Text> _timerText;
    platform::Ref<platform::Animation> _timerAnimation;
    platform::Ref<platform::GameObject> _finalScreen;
    platform::Ref<platform::Text> _finalScreenCollectedText;
    platform::Ref<platform::Text> _finalScreenReward;
    platform::Ref<platform::GameObject> _timeOutPanel;
    platform::Ref<UIFinishTimeOutButton> _timeOutAdsButton;
    platform::Ref<platform::GameObject> _timeOutAdsnoThanksButton;
    platform::Ref<platform::GameObject> _coinCount;
    platform::Ref<platform::Text> _coinCountText;
    platform::Ref<UIFinishMultiplier> _multiplierCircle;
    platform::Ref<UIFinishShootButton> _shootButton;
    platform::Ref<platform::GameObject> _noThanksButton;
    // Coins paid per coin collected, by bonuses played.
    std::vector<float> _rewardMultiplier;

    void Awake() override;

    void UpdateCoinsCount();
    void UpdateTimer(int seconds);
    void ShowFinalScreen(bool finishedByTimer);
    void GrantRewardTimePlus();
    void TimePlusNoThanksPressed();
    void SetRewardText(float amount);
    // Pays the final screen's coins and counts the bonus; once per level.
    void ApplyRewardToSaves(int amount);
    void UpdateReward(int multiplier);
    void OnSwipeButtonDown(platform::PointerEventData* eventData);
    void OnSwipeButtonUp(platform::PointerEventData* eventData);

    // Stays 0 until the final screen has worked out its payout, and keeps the base amount even
    // after a multiplier is granted.
    [[nodiscard]] float FinalReward() const noexcept { return _finalReward; }
    [[nodiscard]] bool RewardGranted() const noexcept { return _rewardGranted; }
    [[nodiscard]] bool TimeOutOfferShown() const noexcept { return _timeOutAdsShown; }
    // True from the moment the final screen is started; showing the time-out offer alone leaves it
    // false.
    [[nodiscard]] bool FinalShown() const noexcept { return finalStarted_; }

private:
    platform::Routine TimeOutOffer();
    platform::Routine FinalRoutine();
    void EnableTouch(bool state);

    bool _timerAnimationEnabled = false;
    float _finalReward = 0;
    bool _timeOutAdsShown = false;
    bool _rewardGranted = false;
    bool rewardApplied_ = false;
    bool finalStarted_ = false;
    // Kept so that either answer to the offer can stop it before its refusal button comes up late.
    platform::RoutineHandle offer_;
};

}  // namespace BonusLevel
