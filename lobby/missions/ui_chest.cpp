/*
 * Draws the chest's bar as the share of missions still unpaid and hands out the set's bonus when
 * none is left. UpdateBar does the deciding: while the window shows it animates, pays through
 * DailyMissions::PayBonus and opens the lid; while the window is hidden it only places the bar.
 * The fill level is kept in fill_, from which each tween starts. The lid can also be opened
 * silently, and that state is remembered for the next OnEnable.
 */
#include "lobby/missions/ui_chest.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_buy_button.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace Keldrath_Game::UI {

namespace {

constexpr float kFillTime = 0.2f;

}  // namespace

// The level is stored even when the bar's parts are not set, so Fill and the tweens still work. A
// bar 200 wide at 0.25 gets a fill 50 wide.
void UIChest::SetFill(float f) {
    fill_ = std::clamp(f, 0.0f, 1.0f);
    if (bar && fill) fill->SetSizeDelta({bar->sizeDelta().x * fill_, fill->sizeDelta().y});
}

// Uses the chest's own missions when set, and the argument only in their place. With three
// missions and one paid, the bar goes to 1 - 1/3, about 0.67, and the result is 1.
int UIChest::UpdateBar(DailyMissions& m) {
    float target = 1;
    DailyMissions& own = missions ? *missions : m;
    if (!own.hasSet) {
        fillTween_.Kill();
        SetFill(target);
        return 0;
    }
    const auto& quests = own.quests.quests;
    const int count = static_cast<int>(quests.size());
    const int done = static_cast<int>(
        std::count_if(quests.begin(), quests.end(), [](const auto& q) { return q.completed && q.rewarded; }));
    // The set's own mission count, not a fixed three: a shorter preset still opens.
    target = count > 0 ? 1.0f - static_cast<float>(done) / static_cast<float>(count) : 1.0f;
    const bool showing = window && window->isShowed;
    if (!own.quests.moneyGetted && showing) {
        fillTween_.Kill();
        if (bar)
            if (platform::Transform* parent = bar->transform().parent()) parent->SetLocalScale(platform::Vector3::One());
        const auto tweenFill = [this](float to) {
            fillTween_ = platform::Tween::To([this] { return fill_; }, [this](float f) { SetFill(f); }, to, kFillTime)
                             .SetLink(gameObject());
        };
        // An empty set has done equal to count, so it needs its own test to stay out of the
        // opening branch.
        if (done < count || count == 0) {
            tweenFill(target);
            JumpAnimation();
            return done;
        }
        // Every mission done and paid: the bonus, once.
        if (own.PayBonus()) {
            if (Lobby::Lobby_UIRewardCoinsDrawer* burst = explode.get()) {
                burst->SetTarget(::UI::UIMoneyDisplay::Instance.get());
                burst->SetSpawnPoint(figure ? figure->transform().position() : transform().position());
                // Paid already: the counter counts up from the balance before.
                (void)burst->SpawnCoins(own.quests.reward, true);
            } else if (auto* coins = ::UI::UIMoneyDisplay::Instance.get()) {
                // Without a burst nothing else would bring the counter up to the new balance.
                coins->UpdateText();
            }
            if (auto* buy = UIBuyButton::Instance.get()) buy->UpdateButton();
        }
        JumpAnimation();
        OpenAnimation();
        tweenFill(0);
        return count;
    }
    // Here the bonus is already paid. The bar is left alone, so the emptying tween started by the
    // opening can finish.
    if (showing) return 0;
    fillTween_.Kill();
    SetFill(target);
    return 0;
}

void UIChest::JumpAnimation() {
    if (!figure) return;
    // A punch cut off midway leaves the figure at an odd scale; back at one, the next jump starts
    // from the true size.
    jumpTween_.Kill();
    figure->transform().SetLocalScale(platform::Vector3::One());
    jumpTween_ = platform::Tween::PunchScale(figure->transform(), platform::Vector3{0.25f, 0.25f, 0}, 0.4f)
                     .SetLink(gameObject());
    (void)::audioManager::PlayFxAudioStatic(::audioManager::FxType::coinChestJump);
}

void UIChest::OpenAnimation() {
    if (lid) lid->SetActive(true);
    (void)::audioManager::PlayFxAudioStatic(::audioManager::FxType::coinChestJump);
}

void UIChest::ResetAnimation() {
    openWithoutAnimation_ = false;
    if (lid) lid->SetActive(false);
}

void UIChest::OpenWithoutAnimation() {
    openWithoutAnimation_ = true;
    if (lid) lid->SetActive(true);
}

// Reapplies the open lid when the chest is enabled again, until ResetAnimation clears the flag.
void UIChest::OnEnable() {
    if (openWithoutAnimation_) OpenWithoutAnimation();
}

}  // namespace Keldrath_Game::UI
