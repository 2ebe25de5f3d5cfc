#include "bonus/frame/ui_finish_shoot_button.h"

#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/multiplier_wheel.h"
#include "bonus/frame/rewarded_for.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

bool AdReady() {
    const Template::AdCalls* ads = Template::AdCalls::Installed();
    return ads && ads->RewardedIsReady();
}

}  // namespace

void UIFinishShootButton::Activate() {
    gameObject().SetActive(true);
    auto* saves = BonusLevel::Saves();
    const int tickets = saves ? saves->GetInt(Prefs::RewardSkips) : 0;
    if (tickets <= 0) {
        Show(_skipitIcon, false);
        Show(_adsIcon, true);
        if (_button) _button->SetInteractable(AdReady());
    } else {
        Show(_skipitIcon, true);
        Show(_adsIcon, false);
        _bySkipIts = true;
    }
}

void UIFinishShootButton::ButtonPressed() {
    if (adShowing_) return;
    BonusLevel::MultiplierWheel* wheel = _uiFinishMultiplier.get();
    if (wheel) wheel->Stop();
    gameObject().SetActive(false);
    Show(_noThanksButton, false);
    auto* saves = BonusLevel::Saves();
    if (_bySkipIts) {
        Show(_nextButton, true);
        // A ticket is spent only on a wheel that pays.
        if (!wheel || !wheel->CanPay()) return;
        if (saves) {
            (void)saves->AddToPref(Prefs::RewardSkips, PrefValue(-1));
            (void)saves->Save();
        }
        GetReward();
        return;
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!ads) {
        Show(_nextButton, true);
        return;
    }
    adShowing_ = true;
    _adsRewardOn = false;
    Keldrath_Game::Bonus::ShowRewardedFor(*ads, kPlacement, this);
}

void UIFinishShootButton::OnRewardRecieved() { _adsRewardOn = true; }

void UIFinishShootButton::OnRewardHidden() {
    if (!adShowing_) return;
    adShowing_ = false;
    if (_adsRewardOn) GetReward();
    _adsRewardOn = false;
    Show(_nextButton, true);
}

void UIFinishShootButton::GetReward() {
    if (BonusLevel::MultiplierWheel* wheel = _uiFinishMultiplier.get()) wheel->GrantReward();
}
