/*
 * Runs the multiplier offer from press to payout. A press stops the wheel first, so the multiplier
 * is fixed before a ticket is spent or an ad opens. The ticket path pays within the press; the ad
 * path raises adShowing_ and goes on in the callbacks, where OnRewardRecieved only notes the
 * reward and OnRewardHidden pays it.
 */
#include "bonus/frame/ui_finish_shoot_button.h"

#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/multiplier_wheel.h"
#include "bonus/frame/rewarded_for.h"
#include "framework/popups/ad_calls.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

}  // namespace

void UIFinishShootButton::Activate() {
    gameObject().SetActive(true);
    if (BonusLevel::ShowTicketOrAd(_skipitIcon, _adsIcon, _button)) _bySkipIts = true;
}

void UIFinishShootButton::ButtonPressed() {
    if (adShowing_) return;
    BonusLevel::MultiplierWheel* wheel = _uiFinishMultiplier.get();
    if (wheel) wheel->Stop();
    gameObject().SetActive(false);
    Show(_noThanksButton, false);
    if (_bySkipIts) {
        // Shown before the check below, so the player can go on even when the wheel cannot pay.
        Show(_nextButton, true);
        // A ticket is spent only on a wheel that pays.
        if (!wheel || !wheel->CanPay()) return;
        BonusLevel::SpendTicket();
        GetReward();
        return;
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!ads) {
        Show(_nextButton, true);
        return;
    }
    adShowing_ = true;
    // Cleared first, so only a reward from this showing can pay.
    _adsRewardOn = false;
    Keldrath_Game::Bonus::ShowRewardedFor(*ads, kPlacement, this);
}

void UIFinishShootButton::OnRewardRecieved() { _adsRewardOn = true; }

void UIFinishShootButton::OnRewardHidden() {
    // A repeated close finds the flag down and cannot pay twice.
    if (!adShowing_) return;
    adShowing_ = false;
    if (_adsRewardOn) GetReward();
    _adsRewardOn = false;
    Show(_nextButton, true);
}

void UIFinishShootButton::GetReward() {
    if (BonusLevel::MultiplierWheel* wheel = _uiFinishMultiplier.get()) wheel->GrantReward();
}
