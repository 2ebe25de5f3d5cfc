/*
 * Builds a row for each of the day's missions, pays the reached ones while the window shows and
 * flies their rows into the chest. Init rebuilds everything from the current set, and UpdateVisual
 * is the single place here that pays. It starts a FlyToChest routine for each paid row, which
 * updates the chest on arrival and so can set off the bonus. flying_ counts the routines under way
 * and keeps the close button off until the last one lands.
 */
#include "lobby/missions/ui_daily_missions.h"

#include <algorithm>
#include <string>

#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_buy_button.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/missions/ui_chest.h"
#include "lobby/missions/ui_mission_item.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace Keldrath_Game::UI {

// A flight may have switched off the close button and the layout, and its row is destroyed here,
// so both are restored by hand.
void UIDailyMissions::Clear() {
    for (auto& row : items)
        if (row) platform::Destroy(&row->gameObject());
    items.clear();
    flying_ = 0;
    if (closeBtn) closeBtn->SetInteractable(true);
    if (verticalGroup) verticalGroup->SetEnabled(true);
    if (timer) timer->SetActive(false);
    LockState(false);
}

// Clears before any check, so old rows go away even when there is no set or no row template to
// build from.
void UIDailyMissions::Init() {
    Clear();
    DailyMissions* m = missions.get();
    const platform::ObjectTemplate* tmpl = item.empty() ? nullptr : world().templates().Find(item);
    if (!m || !m->hasSet || !tmpl) return;
    int completed = 0;
    for (std::size_t i = 0; i < m->quests.quests.size(); ++i) {
        platform::GameObject& copy = world().Instantiate(*tmpl, holder ? &holder->transform() : &transform());
        copy.name = "Mission" + std::to_string(i);
        auto* row = copy.GetComponent<UIMissionItem>();
        if (!row) continue;
        row->Init(*m, i, datas, *this);
        const bool done = m->quests.quests[i].completed;
        completed += done ? 1 : 0;
        // A completed mission still gets a row, only inactive. That keeps items.size() equal to
        // the number of missions the chest counts, which the comparisons here and in FlyToChest
        // rely on.
        copy.SetActive(!done);
        items.emplace_back(row);
    }
    if (completed == static_cast<int>(items.size())) {
        if (timer) timer->SetActive(true);
        if (rewardChestText) {
            rewardChestText->SetText("");
            rewardChestText->gameObject().SetActive(false);
        }
        LockState(false);
        // The lid opens without the sound, because this is a state found on building and not an
        // event.
        if (uiChest) uiChest->OpenWithoutAnimation();
    } else {
        if (timer) timer->SetActive(false);
        if (rewardChestText) {
            rewardChestText->gameObject().SetActive(true);
            rewardChestText->SetText(std::to_string(m->quests.reward) + " <sprite=15>");
        }
        LockState(true);
        if (uiChest) uiChest->ResetAnimation();
    }
}

// Does at once what the end of the flights would have done: hides the paid rows, frees the close
// button and gives the list its layout back. With no flight under way there is nothing to restore.
void UIDailyMissions::OnDisable() {
    if (flying_ == 0) return;
    flying_ = 0;
    for (auto& row : items)
        if (row && row->IsRewarded()) row->gameObject().SetActive(false);
    if (closeBtn) closeBtn->SetInteractable(true);
    if (verticalGroup) verticalGroup->SetEnabled(true);
}

void UIDailyMissions::UpdateButtons() {
    for (auto& row : items)
        if (row) row->UpdateButton();
}

bool UIDailyMissions::IsShowing() const { return window && window->isShowed; }

void UIDailyMissions::Show() {
    if (!window) return;
    // The window opens first because both calls below look at isShowed and pay nothing while it is
    // false. The chest comes before the rows, so it shows the state before the new payments, and
    // each flight then moves it on.
    if (!window->isShowed) window->ShowWindow();
    if (DailyMissions* m = missions.get(); m && uiChest) (void)uiChest->UpdateBar(*m);
    UpdateVisual(true);
}

void UIDailyMissions::Hide() {
    if (window && window->isShowed) window->HideWindow(true);
}

void UIDailyMissions::LockState(bool locked) {
    platform::RectTransform* lock = lockIcon.get();
    if (!lock) return;
    // Locking and unlocking drive the same scale and rotation in opposite directions, so the
    // earlier tweens must stop first.
    lockScale_.Kill();
    lockRotate_.Kill();
    platform::Transform& t = lock->transform();
    if (locked) {
        lock->gameObject().SetActive(true);
        // Locking grows the icon from nothing to full size while it turns upright; unlocking
        // shrinks it to zero while it turns to 90 degrees.
        t.SetLocalScale(platform::Vector3::Zero());
        lockScale_ = platform::Tween::Scale(t, 1.0f, 1.0f).SetLink(gameObject());
        lockRotate_ = platform::Tween::LocalRotate(t, platform::Vector3{0, 0, 0}, 1.0f).SetLink(gameObject());
        return;
    }
    lockScale_ = platform::Tween::Scale(t, 0.0f, 1.0f).SetLink(gameObject());
    lockRotate_ = platform::Tween::LocalRotate(t, platform::Vector3{0, 0, 90}, 1.0f).SetLink(gameObject());
}

void UIDailyMissions::UpdateVisual(bool checkComplete) {
    DailyMissions* m = missions.get();
    if (!m) return;
    const bool showing = IsShowing();
    // A copy: paying a row starts its flight, which may end the list's rows.
    const std::vector<platform::Ref<UIMissionItem>> rows = items;
    for (const auto& ref : rows) {
        UIMissionItem* row = ref.get();
        if (!row) continue;
        // Comes before the test below because it can mark the mission completed, so one reached
        // just now is paid in the same pass.
        row->UpdateBar(showing);
        if (!checkComplete || !showing || !row->IsCompleted() || row->IsRewarded() ||
            !row->gameObject().activeSelf())
            continue;
        // PayMission refuses what is already paid, and then neither burst nor flight starts.
        if (!m->PayMission(row->Index())) continue;
        Burst(*row, row->GetReward());
        if (auto* buy = UIBuyButton::Instance.get()) buy->UpdateButton();
        StartCoroutine(FlyToChest(ref));
    }
}

void UIDailyMissions::Burst(UIMissionItem& row, int coins) {
    Lobby::Lobby_UIRewardCoinsDrawer* drawer = coinsDrawer.get();
    // The coins are already in the save, so without a drawer the counter only has to show the new
    // balance.
    if (!drawer) {
        if (auto* counter = ::UI::UIMoneyDisplay::Instance.get()) counter->UpdateText();
        return;
    }
    drawer->SetTarget(::UI::UIMoneyDisplay::Instance.get());
    drawer->SetSpawnPoint(row.transform().position());
    // Paid already: the counter counts up from the balance before.
    (void)drawer->SpawnCoins(coins, true);
}

platform::Routine UIDailyMissions::FlyToChest(platform::Ref<UIMissionItem> row) {
    ++flying_;
    if (closeBtn) closeBtn->SetInteractable(false);
    co_await platform::WaitRealSeconds(2.0f);
    // The row may have been destroyed during the wait, by a rebuild for example. The count must
    // still go down or the close button would stay off; the test above zero covers a count that
    // Clear has already reset.
    if (!row) {
        if (flying_ > 0 && --flying_ == 0 && closeBtn) closeBtn->SetInteractable(true);
        co_return;
    }
    // The layout would go on placing the rows, so it is off during the flight. The row moves one
    // parent up and keeps its place on the screen.
    if (verticalGroup) verticalGroup->SetEnabled(false);
    platform::Transform& t = row->transform();
    if (platform::Transform* parent = t.parent())
        if (platform::Transform* grand = parent->parent()) t.SetParent(grand, true);
    t.SetLocalScale(platform::Vector3::One());
    // Without a chest the row shrinks where it is.
    const platform::Vector3 target = chest ? chest->transform().position() : t.position();
    (void)platform::Tween::Move(t, target, 0.5f).SetLink(row->gameObject());
    (void)platform::Tween::Scale(t, 0.001f, 0.6f).SetLink(row->gameObject());
    (void)platform::Tween::LocalRotate(t, platform::Vector3{0, 0, -90}, 0.8f).SetLink(row->gameObject());
    // As long as the move takes. The scale and the turn run a little longer and are still
    // unfinished when the row is hidden.
    co_await platform::WaitRealSeconds(0.5f);
    if (row) row->gameObject().SetActive(false);
    DailyMissions* m = missions.get();
    // Returns the paid count only while the bonus is unpaid, and pays it when all are done. If two
    // last rows fly together, the first to land gets the full count and the second gets 0, so the
    // ending below runs once.
    const int done = m && uiChest ? uiChest->UpdateBar(*m) : 0;
    if (verticalGroup) verticalGroup->SetEnabled(true);
    const bool all = !items.empty() && done == static_cast<int>(items.size());
    if (all) {
        if (timer) timer->SetActive(true);
        if (rewardChestText) rewardChestText->SetText("");
        LockState(false);
        // Holds this flight's share of the count one second more, so the close button stays off
        // while the chest opens.
        co_await platform::WaitRealSeconds(1.0f);
    }
    if (flying_ > 0 && --flying_ == 0 && closeBtn) closeBtn->SetInteractable(true);
}

}  // namespace Keldrath_Game::UI
