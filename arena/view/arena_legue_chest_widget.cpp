/*
 * Shows a league's chest while it is unclaimed and pays it out. Redraw keeps the record and the
 * league, and ClaimChest hands both to the static Claim, which checks the claimed flag and passes
 * the grant on. Init and Redraw must both have run before a press does anything.
 */
#include "arena/view/arena_legue_chest_widget.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/legue_data_object.h"
#include "arena/view/arena_chest_grant.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_ui_manager.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/data/progression_reward.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ArenaView {

void ArenaLegueChestWidget::Redraw(Arena::Arena_DataController& record,
                                   const Template::Scriptable::LegueDataObject* legue) {
    record_ = &record;
    legue_ = legue;
    // A null league, a chest number of zero or less, or a chest already claimed hides the whole
    // object. The null test comes first because the other two read the league.
    const bool shown = legue && legue->Chest() > 0 && !record.Data().IsLegueChestClaimed(legue->LegueIndex());
    gameObject().SetActive(shown);
    if (!shown) return;
    if (caption) caption->SetText(legue->LegueName() + " chest");
    if (chestIcon) chestIcon->color = ArenaViewLeaderboardItem::PictureColor("chest" + std::to_string(legue->Chest()));
}

void ArenaLegueChestWidget::ClaimChest() {
    if (!record_ || !legue_ || !ui_) return;
    if (Claim(*record_, *legue_, *ui_)) Redraw(*record_, legue_);
}

bool ArenaLegueChestWidget::Claim(Arena::Arena_DataController& record,
                                  const Template::Scriptable::LegueDataObject& legue, ArenaViewUIManager& ui) {
    // Copied out so the callback below holds a plain number and does not need the league object to
    // live on.
    const std::int32_t id = legue.LegueIndex();
    if (legue.Chest() <= 0 || record.Data().IsLegueChestClaimed(id)) return false;
    auto chest = ArenaChestGrant::Chest(legue.Chest());
    if (!chest) return false;
    Lobby::ProgressionReward reward(chest);
    // Once the reveal has gone, the arena tab again.
    return ArenaChestGrant::Grant(
        record, reward, [&record, id] { record.Data().OpenLegueChest(id); }, false, ui,
        [ref = platform::Ref<ArenaViewUIManager>(&ui)] {
            // Runs after the reveal, so the manager is tested again before use.
            if (ref) ref->ChestOpenerOnOnHide();
        });
}

}  // namespace ArenaView
