/*
 * Draws the win-streak bar with its chest rewards and pays out a chest when its claim button is
 * pressed. Drawing and paying both read the record afresh and judge a reward by the same rule, so
 * a button left showing from an earlier draw cannot pay. Init has to come first, as it stores the
 * record and hooks the buttons; until then redrawing and claiming do nothing. A claim blocks
 * further claims from just before its grant until the reveal closes.
 */
#include "arena/view/arena_view_streak.h"

#include <algorithm>

#include "arena/data/arena_data_controller.h"
#include "arena/view/arena_chest_grant.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_analytics.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/progression_reward.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ArenaView {

using ArenaData = Arena::Arena_DataController::ArenaData;

// The step is checked before the claim, so a reward below its step is Idle even if it is marked
// claimed. For step 3, a streak of 2 gives Idle and a streak of 3 gives Claimable, or Claimed once
// it was taken.
ArenaViewStreak::RewardState ArenaViewStreak::StateOf(std::int32_t winStreak, bool claimed,
                                                      std::int32_t step) noexcept {
    if (winStreak < step) return RewardState::Idle;
    return claimed ? RewardState::Claimed : RewardState::Claimable;
}

std::string ArenaViewStreak::BarText(std::int32_t winStreak) {
    const std::int32_t s = std::clamp(winStreak, 0, ArenaData::MaxWinStreak);
    return "Win streak\n" + std::to_string(s) + "/" + std::to_string(ArenaData::MaxWinStreak);
}

// Both sides are cast before the division, since whole numbers would give 0 for anything short of
// a full bar; a streak of 4 out of 10 fills 0.4.
float ArenaViewStreak::BarFill(std::int32_t winStreak) noexcept {
    return static_cast<float>(std::clamp(winStreak, 0, ArenaData::MaxWinStreak)) /
           static_cast<float>(ArenaData::MaxWinStreak);
}

void ArenaViewStreak::Init(Arena::Arena_DataController& record, ArenaViewUIManager& ui) {
    record_ = &record;
    ui_ = &ui;
    for (StreakReward& reward : rewards)
        if (reward.claim) {
            // The listener keeps a copy of the id, not the loop's reference, and GetReward looks
            // the reward up again at each press.
            const std::int32_t id = reward.streakRewardID;
            reward.claim->onClick.AddListener(this, [this, id] { GetReward(id); });
        }
    Redraw();
}

void ArenaViewStreak::OnEnable() {
    if (record_) Redraw();
}

void ArenaViewStreak::Redraw() {
    if (!record_) return;
    const ArenaData& data = record_->Data();
    bar.UpdateBar(BarFill(data.winStreak), BarText(data.winStreak));
    for (StreakReward& reward : rewards) {
        const RewardState state = StateOf(data.winStreak, data.IsClaimed(reward.streakRewardID), reward.streak);
        if (reward.claim) reward.claim->gameObject().SetActive(state == RewardState::Claimable);
        if (reward.image) {
            reward.image->color = ArenaViewLeaderboardItem::PictureColor("chest" + std::to_string(reward.chestUid));
            // Dimmed after the colour is assigned, because that assignment overwrites the alpha
            // too.
            if (state != RewardState::Claimable) reward.image->color.a = 0.55f;
        }
    }
}

void ArenaViewStreak::Show() { gameObject().SetActive(true); }

void ArenaViewStreak::Hide() { gameObject().SetActive(false); }

void ArenaViewStreak::GetReward(std::int32_t id) {
    if (claiming_ || !record_ || !ui_) return;
    const auto it = std::find_if(rewards.begin(), rewards.end(),
                                 [id](const StreakReward& r) { return r.streakRewardID == id; });
    if (it == rewards.end()) return;
    Arena::Arena_DataController& record = *record_;
    if (StateOf(record.Data().winStreak, record.Data().IsClaimed(id), it->streak) != RewardState::Claimable) return;
    auto chest = ArenaChestGrant::Chest(it->chestUid);
    if (!chest) return;
    // The chest's contents grow with the player's progress.
    auto& game = Template::Managers::GameManager::GameData;
    const std::string lobbyName = game && !game->main.lobbyData.empty() ? game->main.lobbyData : "LobbyData";
    auto lobby = Lobby::Lobby_LobbyDataSO::Get(lobbyName);
    auto* saves = game ? game->main.saves.get() : nullptr;
    const int completed = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    Lobby::ProgressionReward reward(chest);
    if (lobby) {
        const auto row = lobby->Multipliers().GetMultiplyByLevel(completed);
        reward = reward.RecursiveCloning(&row);
    }
    if (auto* panel = Keldrath_Game::UI::UIBottomPanel::Instance.get()) panel->MoveUpPanel(0);
    const std::int32_t count = static_cast<std::int32_t>(rewards.size());
    // Read before the grant, whose claim step may break the streak; the report needs the streak
    // that earned the chest.
    const std::int32_t streak = record.Data().winStreak;
    // Raised before the call, so that a reveal closing during it can still lower the flag; raised
    // afterwards, it could stay up and block every later claim.
    claiming_ = true;
    const bool granted = ArenaChestGrant::Grant(
        record, reward,
        [&record, id, count] {
            // The claim goes in before the check, so that the last outstanding reward counts and
            // ends the streak.
            record.Data().AddStreakReward(id);
            if (record.Data().IsAllRewardsClaimed(count)) record.Data().BreakWinStreak();
        },
        true, *this,
        [self = platform::Ref<ArenaViewStreak>(this)] {
            // The panel may be gone by the time the reveal closes.
            if (!self) return;
            self->claiming_ = false;
            if (self->ui_) self->ui_->ChestOpenerOnOnHide();
        });
    // A refused grant does not wait for a reveal, so the block is lifted here.
    if (!granted) claiming_ = false;
    if (granted && ui_->Analytics()) ui_->Analytics()->ArenaWinstreakChestOpened(streak);
    Redraw();
}

}  // namespace ArenaView
