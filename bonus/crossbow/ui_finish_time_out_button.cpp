#include "bonus/crossbow/ui_finish_time_out_button.h"

#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/rewarded_for.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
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
    auto* saves = Saves();
    const int tickets = saves ? saves->GetInt(Prefs::RewardSkips) : 0;
    if (tickets <= 0) {
        Show(_adsIcon, true);
        Show(_skipitIcon, false);
        const Template::AdCalls* ads = Template::AdCalls::Installed();
        if (_button) _button->SetInteractable(ads && ads->RewardedIsReady());
    } else {
        Show(_skipitIcon, true);
        Show(_adsIcon, false);
        _bySkipIts = true;
    }
}

void UIFinishTimeOutButton::ButtonPressed() {
    if (answered_ || adShowing_) return;
    if (_button) _button->gameObject().SetActive(false);
    Show(_noThanksButton, false);
    if (_bySkipIts) {
        answered_ = true;
        if (auto* saves = Saves()) {
            (void)saves->AddToPref(Prefs::RewardSkips, PrefValue(-1));
            (void)saves->Save();
        }
        GetReward();
        return;
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!ads) {
        OnRewardHidden();
        return;
    }
    adShowing_ = true;
    Keldrath_Game::Bonus::ShowRewardedFor(*ads, kPlacement, this);
}

void UIFinishTimeOutButton::OnRewardRecieved() { _adsRewardOn = true; }

void UIFinishTimeOutButton::OnRewardHidden() {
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
    if (adShowing_) return;
    answered_ = true;
    if (BonusLevelManager* manager = _bonusLevelManager.get()) manager->TimePlusNoThanksPressed();
    Show(_nextButton, false);
}

}  // namespace BonusLevel
