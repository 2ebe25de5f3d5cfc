/*
 * Lays out a vertical track of reward steps, measures the player's score against their thresholds,
 * and plays the marker, scroll and claim visuals. Init stores the shared references and reads the
 * score, Draw then builds the step objects and fills their bars, and each Show refreshes the score
 * before the list. The derived window supplies the steps through GetRewards, the score through
 * GetCurrentScores and the saving through AfterTake and TakeChestStep. The index ties it together:
 * items[i] is read against entry i of the reward list, so the order of both must stay the same.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "level_ui/counters/ui_gems_display.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/tracks/lobby_progression_item.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "lobby/ui/lobby_ui_reward_magic_drawer.h"
#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/math/vector2.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace Lobby {

// The common base of the battle pass and the glory road: a vertical track
// of reward steps growing upward, each with a threshold and a bar segment,
// a marker where the player stands, the scroll to the step that matters and
// the visuals of taking a step. What a score is, which steps exist and what
// a take changes in the save belong to the window type T.
template <class T>
class Lobby_UIProgression : public Lobby_UIWindow {
public:
    using Item = Lobby_ProgressionItem<T>;
    static constexpr float kMarkerDelay = 0.5f;  // real seconds

    // Authored: the step is an object template made under `content`.
    platform::Ref<Lobby_UIRewardCoinsDrawer> rewardCoinsDrawer, rewardGemsDrawer;
    platform::Ref<Lobby_UIRewardMagicDrawer> rewardMagicDrawer;
    std::string item;
    platform::Ref<platform::RectTransform> content, targetPoint;

    // Filled by DrawItems and held as Refs; the code here tests an entry before using it.
    std::vector<platform::Ref<Item>> items;
    platform::Ref<Lobby_UIManager> uiManager;
    platform::Ref<Lobby_DataController> dataController;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
    // Borrowed from gameData, which is kept alongside it; Init sets both together.
    Template::Scriptable::AbstractSavesDataObject* savesDataObject = nullptr;
    // A snapshot, taken in Init and again by CalculateScores. Changes to the real score between
    // those calls do not show in it.
    int currentScores = 0;
    // The one pending marker placement; a new PlaceMarker cancels it first.
    platform::DelayHandle waitTween;

    bool Show() override {
        const bool shown = Lobby_UIWindow::Show();
        // Must come before UpdateList, which draws from currentScores and would otherwise show the
        // score of the last reading.
        CalculateScores();
        UpdateList();
        return shown;
    }
    virtual void Init(Lobby_UIManager& hub, Lobby_DataController& controller,
                      std::shared_ptr<Template::Scriptable::GameDataObject> data) {
        uiManager = &hub;
        dataController = &controller;
        gameData = std::move(data);
        if (gameData) {
            savesDataObject = gameData->main.saves.get();
            lobbyData = Lobby_LobbyDataSO::Get(gameData->main.lobbyData.empty() ? "LobbyData" : gameData->main.lobbyData);
        }
        // Last, because the default GetCurrentScores reads savesDataObject, which is set just
        // above.
        currentScores = GetCurrentScores();
    }
    [[nodiscard]] virtual std::vector<ProgressionReward> GetRewards() { return {}; }
    virtual void Draw() {
        // Steps are built once: a later Draw returns here. If no step could be made, items stays
        // empty and the next Draw tries again.
        if (!items.empty()) return;
        DrawItems();
        InitItems();
    }
    virtual void UpdateList() {}
    virtual void PlaceMarker(int i) {
        // Cancelled before the checks below, so even a call with an invalid index drops the
        // pending placement, while the marker's scale is left alone.
        waitTween.Kill();
        platform::RectTransform* marker = targetPoint.get();
        if (!marker || i < 0 || i >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(i)]) return;
        platform::Tween::Kill(&marker->transform());
        // Hidden at scale zero during the delay, so the jump to the new step is not seen; the
        // tween at the end grows it back to 1.
        marker->transform().SetLocalScale(platform::Vector3::Zero());
        platform::DelayOptions real;
        real.realTime = true;
        real.link = &gameObject();
        // The delayed call holds Refs rather than raw pointers and tests them when it fires, since
        // the marker or the step may be gone by then.
        const platform::Ref<platform::RectTransform> markerRef(marker);
        const platform::Ref<Item> step = items[static_cast<std::size_t>(i)];
        waitTween = world().Delay(kMarkerDelay, [markerRef, step] {
            if (!markerRef || !step) return;
            // Placed in its parent's space, so a window resized later keeps it on its step.
            if (platform::RectTransform* end = step->EndPoint()) {
                platform::Transform& t = markerRef->transform();
                t.SetLocalPosition(t.parent() ? t.parent()->InverseTransformPoint(end->transform().position())
                                              : end->transform().position());
            }
            platform::Tween::Scale(markerRef->transform(), 1.0f, 0.25f)
                .SetTarget(&markerRef->transform())
                .SetLink(markerRef->gameObject());
        }, real);
    }
    virtual void DrawItems() {
        const platform::ObjectTemplate* tmpl = item.empty() ? nullptr : world().templates().Find(item);
        if (!tmpl || !content) {
            world().log().Warning("Progression: no step template '" + item + "'");
            return;
        }
        // A single copy is used for the whole layout, so positions and the content's height agree
        // on the number of steps.
        const std::vector<ProgressionReward> list = GetRewards();
        float h = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            platform::GameObject& made = world().Instantiate(*tmpl, &content->transform());
            auto* step = made.GetComponent<Item>();
            if (!step) step = made.GetComponentInChildren<Item>(true);
            if (!step) continue;
            if (platform::RectTransform* rect = step->ItemRect()) {
                h = rect->sizeDelta().y;
                // Steps are spaced by half their own height: with a height of 200 they sit at 0,
                // 100 and 200.
                rect->SetAnchoredPosition({0, h * 0.5f * static_cast<float>(i)});
            }
            items.emplace_back(step);
        }
        // Uses the height of the last step that had a rect. Three steps of 200 give 3 * 100 + 250
        // = 550.
        content->SetSizeDelta({content->sizeDelta().x, h * 0.5f * static_cast<float>(list.size()) + 250.0f});
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        // The new steps were added as children of content; moving the marker to the end keeps it
        // after them in sibling order if it shares that parent.
        if (targetPoint) targetPoint->transform().SetAsLastSibling();
    }
    // By default the score is the number of completed levels; a track measured by something else
    // overrides this.
    [[nodiscard]] virtual int GetCurrentScores() {
        return savesDataObject ? savesDataObject->GetInt(Prefs::CompletedLevels) : 0;
    }
    virtual void InitItems() {
        // Reads the score afresh for the first fill, while the closing UpdateList is free to work
        // from the stored currentScores.
        const int s = GetCurrentScores();
        const std::vector<ProgressionReward> list = GetRewards();
        for (std::size_t i = 0; i < items.size() && i < list.size(); ++i) {
            int clamped = 0;
            if (items[i]) items[i]->SetPercent(CalculatePercent(static_cast<int>(i), s, list, clamped));
        }
        UpdateList();
    }
    // Does nothing by default, so a window that leaves it as it is plays the visuals of Take
    // without granting or marking the step.
    virtual void AfterTake(const ProgressionReward& /*reward*/) {}

    [[nodiscard]] int CurrentScores() const noexcept { return currentScores; }
    [[nodiscard]] Lobby_DataController* DataController() const noexcept { return dataController.get(); }
    void CalculateScores() { currentScores = GetCurrentScores(); }

    // Step i's fill at `current`: from the previous threshold (0 before the
    // first) to its own; full when both are equal.
    [[nodiscard]] static float CalculatePercent(int i, int current, const std::vector<ProgressionReward>& rewards,
                                                int& clampedScores) {
        // An index outside the list gives 0 and leaves clampedScores as the caller set it;
        // otherwise clampedScores receives the length of the segment.
        if (i < 0 || i >= static_cast<int>(rewards.size())) return 0;
        const int prev = i == 0 ? 0 : rewards[static_cast<std::size_t>(i - 1)].scores;
        const int step = rewards[static_cast<std::size_t>(i)].scores;
        clampedScores = step - prev;
        // Also avoids a division by zero; a first step with threshold 0 is full through this line.
        if (step == prev) return 1;
        // From 100 to 300 a score of 150 gives 50 / 200 = 0.25. A score below the previous
        // threshold goes negative and is clamped to 0, so later segments stay empty.
        const float p = static_cast<float>(current - prev) / static_cast<float>(step - prev);
        return std::clamp(p, 0.0f, 1.0f);
    }
    // Where `content` goes to show step i a third up the viewport; the top for i below `count`.
    [[nodiscard]] platform::Vector2 GetScrollPos(int i, int count) const {
        // The glory road passes a count of 3, so its steps 0 to 2 scroll to {0, 0} and step 3 is
        // the first to move the view further.
        if (i < count || i < 0 || i >= static_cast<int>(items.size()) || !items[static_cast<std::size_t>(i)] || !content)
            return {0, 0};
        const platform::Vector3 local =
            content->transform().InverseTransformPoint(items[static_cast<std::size_t>(i)]->transform().position());
        const auto* viewport = content->transform().parent()
                                   ? content->transform().parent()->gameObject().template GetComponent<platform::RectTransform>()
                                   : nullptr;
        const float height = viewport ? viewport->rect().height : 0.0f;
        // With a viewport 900 high and the step at 500 in content space, y is 300 - 500 = -200:
        // the content moves down until the step stands at a third of the height.
        return {0, height / 3.0f - local.y};
    }
    platform::Routine FrameSkipToScroll(int i, int count) {
        // Waits at least a frame, then until the window's animation is over. GetScrollPos is
        // evaluated only after that, so it measures the positions as they are then.
        co_await platform::NextFrame();
        while (Window() && Window()->isAnimated) co_await platform::NextFrame();
        platform::RectTransform* rect = content.get();
        if (!rect) co_return;
        // The tween's getter and setter run over later frames, so they hold a Ref and do nothing
        // once the content is gone.
        const platform::Ref<platform::RectTransform> ref(rect);
        platform::Tween::To([ref] { return ref ? ref->anchoredPosition() : platform::Vector2{}; },
                            [ref](platform::Vector2 v) {
                                if (ref) ref->SetAnchoredPosition(v);
                            },
                            GetScrollPos(i, count), 0.4f)
            .SetDelay(0.2f)
            .SetTarget(&rect->transform())
            .SetLink(rect->gameObject());
    }
    // The take visuals, then AfterTake. A chest is granted with the step's
    // mark in one save before its reveal; steps of kinds without a visual
    // (tickets, arena items) are granted as they are.
    void Take(const ProgressionReward& reward) {
        using K = ProgressionReward::ERewardType;
        // Each listed kind reaches AfterTake or TakeChestStep exactly once, so one call hands the
        // step over once. A new kind needs its own case here, because without a default it would
        // pass through with no effect.
        switch (reward.rewardType) {
            case K::Coins:
                // The drawer's result is discarded: the grant below does not wait for the coins to
                // land, and it goes ahead without a drawer too.
                if (rewardCoinsDrawer) (void)rewardCoinsDrawer->SpawnCoins(reward.coinsCount, false);
                AfterTake(reward);
                return;
            case K::Chest: TakeChestStep(reward); return;
            case K::Archer:
            case K::Hero:
                // The grant comes before the reveal, so the step is handed to the save even when
                // there is no uiManager to show the card.
                AfterTake(reward);
                if (uiManager) uiManager->OpenChest(reward, this, true);
                return;
            case K::Magic:
                if (rewardMagicDrawer) rewardMagicDrawer->Show(reward);
                AfterTake(reward);
                return;
            case K::Gems:
                if (rewardGemsDrawer) {
                    // The target is looked up at each take and set before spawning, so the gems
                    // head for the display that exists at that moment.
                    rewardGemsDrawer->SetTarget(::UI::UIGemsDisplay::Instance.get());
                    (void)rewardGemsDrawer->SpawnCoins(reward.gemsCount, false);
                }
                AfterTake(reward);
                return;
            case K::Skipits:
            case K::ArenaItem: AfterTake(reward); return;
        }
    }
    void SetParticlesSpawnPoint(platform::Vector3 position) {
        // Both drawers get the point because the reward's kind is not known here; Take later uses
        // at most one of them.
        if (rewardCoinsDrawer) rewardCoinsDrawer->SetSpawnPoint(position);
        if (rewardGemsDrawer) rewardGemsDrawer->SetSpawnPoint(position);
    }

protected:
    // A chest step: its cards and the step's mark in one save, then the reveal.
    virtual void TakeChestStep(const ProgressionReward& reward) = 0;
};

}  // namespace Lobby
