/*
 * Takes the offer from activation to its answer. A ticket pays at once in ButtonPressed, while an
 * ad works through two callbacks: OnRewardRecieved sets a flag and OnRewardHidden reads it to
 * choose between the extra time and the end of the level. Both outcomes go to the level manager
 * and hide the next button.
 */
#include "bonus/crossbow/ui_finish_time_out_button.h"

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/rewarded_for.h"
#include "framework/popups/ad_calls.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace BonusLevel {

namespace {
void Show(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}
}  // namespace

void UIFinishTimeOutButton::Activate() {
    gameObject().SetActive(true);
    if (_button) _button->gameObject().SetActive(true);
    _adsRewardOn = false;
    if (ShowTicketOrAd(_skipitIcon, _adsIcon, _button)) _bySkipIts = true;
}

void UIFinishTimeOutButton::ButtonPressed() {
    if (answered_ || adShowing_) return;
    if (_button) _button->gameObject().SetActive(false);
    Show(_noThanksButton, false);
    if (_bySkipIts) {
        answered_ = true;
        SpendTicket();
        GetReward();
        return;
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    // With no ad service the offer closes like an unpaid ad: the reward flag is still false after
    // Activate, so the level ends.
    if (!ads) {
        OnRewardHidden();
        return;
    }
    // Set before the call, so a callback that arrives during it already finds the ad marked as
    // showing.
    adShowing_ = true;
    Keldrath_Game::Bonus::ShowRewardedFor(*ads, kPlacement, this);
}

// Only notes the reward; the payment waits until the ad is hidden.
void UIFinishTimeOutButton::OnRewardRecieved() { _adsRewardOn = true; }

void UIFinishTimeOutButton::OnRewardHidden() {
    // A repeated callback must neither pay nor end the level twice.
    if (answered_) return;
    adShowing_ = false;
    answered_ = true;
    if (_adsRewardOn) {
        GetReward();
    } else {
        // Nothing paid for the time: the level ends and pays what it collected.
        if (BonusLevelManager* manager = _bonusLevelManager.get()) manager->TimePlusNoThanksPressed();
        Show(_nextButton, false);
    }
    _adsRewardOn = false;
}

void UIFinishTimeOutButton::GetReward() {
    if (BonusLevelManager* manager = _bonusLevelManager.get()) manager->GrantRewardTimePlus();
    Show(_nextButton, false);
}

void UIFinishTimeOutButton::OnNoThanksPressed() {
    // While the ad is up, its own outcome decides.
    if (adShowing_) return;
    answered_ = true;
    if (BonusLevelManager* manager = _bonusLevelManager.get()) manager->TimePlusNoThanksPressed();
    Show(_nextButton, false);
}

}  // namespace BonusLevel
