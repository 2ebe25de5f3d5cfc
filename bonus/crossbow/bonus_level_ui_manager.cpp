/*
 * Runs the screens of a level from the first touch to the payout. Touches on the swipe area go out
 * to the crossbow and the level manager, while coin and clock values come in through the update
 * methods. ShowFinalScreen is the gate at the end: the first time-out leads to an offer, and other
 * endings lead to FinalRoutine, which pays the base reward and reveals its controls in timed
 * steps. One-way flags keep the offer, the final screen and the payments from happening twice.
 */
#include "bonus/crossbow/bonus_level_ui_manager.h"

#include <cmath>
#include <string>

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/crossbow/crossbow.h"
#include "bonus/crossbow/swipe_area.h"
#include "bonus/crossbow/ui_finish_multiplier.h"
#include "bonus/crossbow/ui_finish_time_out_button.h"
#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace BonusLevel {

namespace {
void Show(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}
}  // namespace

void BonusLevelUIManager::Awake() {
    if (SwipeArea* area = _swipeImage.get()) {
        const platform::Ref<BonusLevelUIManager> self(this);
        // The handlers outlive this call, so they hold a checked Ref rather than a bare this and
        // do nothing once the manager is gone.
        area->onDown = [self](platform::PointerEventData& e) {
            if (self) self->OnSwipeButtonDown(&e);
        };
        area->onUp = [self](platform::PointerEventData& e) {
            if (self) self->OnSwipeButtonUp(&e);
        };
    }
}

void BonusLevelUIManager::EnableTouch(bool state) {
    if (SwipeArea* area = _swipeImage.get()) area->SetInteractable(state);
}

void BonusLevelUIManager::OnSwipeButtonDown(platform::PointerEventData* eventData) {
    if (_bonusLevelManager && _bonusLevelManager->_crossbow) _bonusLevelManager->_crossbow->OnSwipeButtonDown(eventData);
    Show(_tutorial, false);
}

void BonusLevelUIManager::OnSwipeButtonUp(platform::PointerEventData* eventData) {
    if (_bonusLevelManager) _bonusLevelManager->OnSwipeButtonUp(eventData);
}

void BonusLevelUIManager::UpdateCoinsCount() {
    Show(_coinCount, true);
    if (_coinCountText && _bonusLevelManager)
        _coinCountText->SetText(std::to_string(_bonusLevelManager->CollectedCoins()));
}

void BonusLevelUIManager::UpdateTimer(int seconds) {
    if (_timerText) _timerText->SetText(std::to_string(seconds));
    // The flag latches on the first value of 5 or less, so 5 starts the animation and 4, 3 and so
    // on leave it running instead of restarting it.
    if (seconds <= 5 && !_timerAnimationEnabled) {
        _timerAnimationEnabled = true;
        if (_timerAnimation) _timerAnimation->Play();
    }
}

void BonusLevelUIManager::ShowFinalScreen(bool finishedByTimer) {
    if (finalStarted_) return;
    if (_bonusLevelManager) _bonusLevelManager->OnSwipeButtonUp(nullptr);
    EnableTouch(false);
    // This branch returns without setting finalStarted_, so a later call can still open the final
    // screen; with _timeOutAdsShown set by then, a second time-out goes straight there.
    if (finishedByTimer && !_timeOutAdsShown) {
        offer_ = StartCoroutine(TimeOutOffer());
        return;
    }
    finalStarted_ = true;
    StartCoroutine(FinalRoutine());
}

platform::Routine BonusLevelUIManager::TimeOutOffer() {
    _timeOutAdsShown = true;
    Show(_timeOutPanel, true);
    co_await platform::WaitSeconds(1);
    if (_timeOutAdsButton) _timeOutAdsButton->Activate();
    // Counted from the start of the offer, the ad button wakes after 1 second and the refusal
    // appears after 1 + 3 = 4.
    co_await platform::WaitSeconds(kNoThanksDelay);
    Show(_timeOutAdsnoThanksButton, true);
}

void BonusLevelUIManager::GrantRewardTimePlus() {
    // The offer was taken: its "No thanks" must not come up over the play.
    StopCoroutine(offer_);
    Show(_timeOutPanel, false);
    Show(_timeOutAdsnoThanksButton, false);
    Show(_finalScreen, false);
    EnableTouch(true);
}

void BonusLevelUIManager::TimePlusNoThanksPressed() {
    StopCoroutine(offer_);
    Show(_timeOutPanel, false);
    Show(_timeOutAdsnoThanksButton, false);
    Show(_finalScreen, false);
    EnableTouch(false);
    // Passing false skips the offer branch, so a refusal leads on to the final screen although the
    // clock had run out.
    ShowFinalScreen(false);
}

platform::Routine BonusLevelUIManager::FinalRoutine() {
    if (_bonusLevelManager) _bonusLevelManager->OnSwipeButtonUp(nullptr);
    EnableTouch(false);
    Show(_finalScreen, true);
    co_await platform::WaitSeconds(1);
    const int collected = _bonusLevelManager ? _bonusLevelManager->CollectedCoins() : 0;
    if (platform::Text* label = _finalScreenCollectedText.get()) {
        label->gameObject().SetActive(true);
        label->SetText(std::to_string(collected) + "<sprite=4> " +
                       Localization::LocalizationManager::Word("bonus1_collected").value_or("collected"));
    }
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::coinUIHit);
    // The entry is picked before ApplyRewardToSaves adds to the played-bonus count. With an entry
    // of 2 and 15 coins the reward is 30.
    _finalReward = ScaledEntry(_rewardMultiplier, PlayedBonuses(), 1, "crossbow _rewardMultiplier") *
                   static_cast<float>(collected);
    // Paid before the count-up starts, so the payout does not depend on the player watching it to
    // the end.
    ApplyRewardToSaves(RoundHalfToEven(_finalReward));
    co_await platform::WaitSeconds(1);
    const platform::Ref<BonusLevelUIManager> self(this);
    platform::Tween::Float(0, _finalReward, 2,
                           [self](float v) {
                               // Once UpdateReward has written the multiplied total, the running
                               // count-up must not overwrite it.
                               if (self && !self->_rewardGranted) self->SetRewardText(v);
                           })
        .SetTarget(this);
    co_await platform::WaitSeconds(2);
    if (_multiplierCircle) _multiplierCircle->Activate();
    co_await platform::WaitSeconds(2);
    if (_shootButton) _shootButton->Activate();
    co_await platform::WaitSeconds(2);
    // Eight seconds after the screen opened, the refusal shows only if no multiplier was granted,
    // no ad is showing, and the shoot button, where there is one, is still active.
    if (!_rewardGranted && !(_shootButton && _shootButton->AdShowing()) &&
        !(_shootButton && !_shootButton->gameObject().activeSelf()))
        Show(_noThanksButton, true);
}

void BonusLevelUIManager::SetRewardText(float amount) {
    if (_finalScreenReward) _finalScreenReward->SetText("+" + std::to_string(RoundHalfToEven(amount)));
}

void BonusLevelUIManager::ApplyRewardToSaves(int amount) {
    if (rewardApplied_) return;
    rewardApplied_ = true;
    auto* saves = Saves();
    if (!saves) return;
    (void)saves->AddToPref(Prefs::Points, PrefValue(amount));
    (void)saves->AddToPref(Prefs::PlayedBonusesCount, PrefValue(1));
    (void)saves->Save();
}

// Raises the base reward to the multiplied one. The base is already in the saves, so just the
// difference is added: a reward of 40 at multiplier 3 shows +120 and adds 80. It reads
// _finalReward, so FinalRoutine must have computed that first.
void BonusLevelUIManager::UpdateReward(int multiplier) {
    if (_rewardGranted) return;
    _rewardGranted = true;
    const int shown = RoundHalfToEven(static_cast<double>(_finalReward) * multiplier);
    if (_finalScreenReward) _finalScreenReward->SetText("+" + std::to_string(shown));
    auto* saves = Saves();
    if (!saves) return;
    (void)saves->AddToPref(Prefs::Points, PrefValue(static_cast<std::int32_t>(std::trunc(shown - _finalReward))));
    (void)saves->Save();
}

}  // namespace BonusLevel
