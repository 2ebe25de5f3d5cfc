/*
 * Pays out the level and plays the closing sequence. Show fixes the sum, saves it at once and
 * starts Reveal, which brings in the label, waits for CountUp and then offers either the wheel or
 * the next button. UpdateReward replaces the saved base sum with the multiplied one, and its paid
 * flag also steers the sequence still running.
 */
#include "bonus/crowd/bonus_level3_ui_final_screen.h"

#include <algorithm>
#include <string>

#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "bonus/crowd/bonus_level3_ui_bonus_roulette.h"
#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace Bonus_Level_3 {

namespace {
void SetShown(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}
}  // namespace

void BonusLevel3_UIFinalScreen::Init(BonusLevel3_CrowdManager& crowd, BonusLevel3_Manager& owner) {
    crowdManager = &crowd;
    manager = &owner;
}

int BonusLevel3_UIFinalScreen::GetMoney() const {
    const std::vector<float> none;
    const float k = BonusLevel::ScaledEntry(manager ? manager->RewardMultiplier() : none, BonusLevel::PlayedBonuses(), 1,
                                            "crowd rewardMultiplier");
    // Exact halves go to the even neighbour: 35 coins at 1.5 make 52.5, paid as 52.
    return BonusLevel::RoundHalfToEven(static_cast<double>(k) * collected_);
}

void BonusLevel3_UIFinalScreen::Show(bool state) {
    // A second call would pay and count the bonus again.
    if (shown_) return;
    shown_ = true;
    gameObject().SetActive(true);
    // Must be set before GetMoney, which multiplies it. The multiplier is also looked up before
    // this bonus is added to the number played.
    collected_ = crowdManager ? crowdManager->GetDeadMoney() : 0;
    money = GetMoney();
    // Whole-number halving drops the odd coin: 105 becomes 52.
    if (!state) money /= 2;
    if (auto* saves = BonusLevel::Saves()) {
        (void)saves->AddToPref(Prefs::Points, PrefValue(money));
        (void)saves->AddToPref(Prefs::PlayedBonusesCount, PrefValue(1));
        (void)saves->Save();
    }
    StartCoroutine(Reveal(state));
}

platform::Routine BonusLevel3_UIFinalScreen::Reveal(bool win) {
    co_await platform::WaitSeconds(0.5f);
    if (platform::Text* label = moneyCollectedText.get()) {
        label->gameObject().SetActive(true);
        label->SetText("<sprite=15>Collected " + std::to_string(collected_));
        label->transform().SetLocalScale(platform::Vector3::Zero());
        platform::Tween::Scale(label->transform(), 1, 0.5f).SetLink(label->gameObject());
    }
    co_await platform::WaitSeconds(0.5f);
    co_await CountUp();
    const Template::AdCalls* ads = Template::AdCalls::Installed();
    // A loss, or a win without a ready ad, goes straight to the next button.
    if (win && ads && ads->RewardedIsReady()) {
        co_await platform::WaitSeconds(1);
        if (roulette) roulette->Activate();
        co_await platform::WaitSeconds(0.5f);
        if (shootButton) shootButton->Activate();
        co_await platform::WaitSeconds(2);
        // By now the player may have acted: the way out of the offer is shown only if nothing is
        // paid, no ad is on screen and the button, if there is one, is still active.
        if (!paid_ && !(shootButton && (shootButton->AdShowing() || !shootButton->gameObject().activeSelf())))
            SetShown(notThanks, true);
    } else {
        SetShown(nextButton, true);
        if (!win) SetShown(defeat, true);
    }
}

platform::Routine BonusLevel3_UIFinalScreen::CountUp() {
    const float start = world().time().unscaledTime;
    while (true) {
        const float t = world().time().unscaledTime - start;
        // UpdateReward has already written the multiplied sum, which another step of the count
        // would overwrite.
        if (paid_) break;
        if (moneyAdded) {
            moneyAdded->gameObject().SetActive(true);
            // Counts for one second of unscaled time: at 0.5 s a sum of 105 shows 52. From 1 s on,
            // the exact sum is used.
            const int shown = t >= 1 ? money : static_cast<int>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(money));
            moneyAdded->SetText("+" + std::to_string(shown));
        }
        if (t >= 1) break;
        co_await platform::NextFrame();
    }
}

void BonusLevel3_UIFinalScreen::UpdateReward(int multiplierValue) {
    // The multiplier applies once; later calls are ignored.
    if (paid_) return;
    paid_ = true;
    if (moneyAdded) moneyAdded->SetText("+" + std::to_string(multiplierValue * money));
    // Show has already saved the base sum, so it is taken back first. A base of 100 at 3 books
    // -100 and +300, leaving 300 in total. The field money keeps the base.
    if (auto* saves = BonusLevel::Saves()) {
        (void)saves->AddToPref(Prefs::Points, PrefValue(-money));
        (void)saves->AddToPref(Prefs::Points, PrefValue(multiplierValue * money));
        (void)saves->Save();
    }
    SetShown(notThanks, false);
}

}  // namespace Bonus_Level_3
