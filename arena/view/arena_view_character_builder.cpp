/*
 * Runs the equipment screen by reading the equipped items from the arena record and pushing them
 * to the figure, the stats, the slot holders, the item picker and the player's row. A pressed
 * holder calls SelectEquipment, which opens or closes the picker for its slot. EquipItem writes a
 * choice to the record, and Redraw then brings every part in line with it. Init must run first, as
 * it hands the record and this builder to the parts.
 */
#include "arena/view/arena_view_character_builder.h"

#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/legue_data_object.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/match/arena_match_launch.h"
#include "arena/view/arena_view_analytics.h"
#include "arena/view/arena_view_equpment_holder.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/arena_view_stats.h"
#include "arena/view/arena_view_ui_manager.h"
#include "arena/view/get_arena_item_chest_animate_window.h"
#include "arena/view/ui_equipment_drawer.h"
#include "framework/log/print.h"
#include "framework/utils/extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"

namespace ArenaView {

using Slot = Arena::ArenaItemObject::EItemType;

void ArenaViewCharacterBuilder::Init(Arena::Arena_DataController& record, ArenaViewUIManager& ui,
                                     ArenaViewAnalytics* analytics) {
    record_ = &record;
    ui_ = &ui;
    analytics_ = analytics;
    // Holders, drawer and stats get their references before RedrawCharacter, which already redraws
    // the stats.
    for (const auto& holder : equpmentHolders)
        if (holder) holder->Init(*this);
    if (drawer) drawer->Init(record, *this);
    if (arenaViewStats) arenaViewStats->Init(record, arrowmanbuilder.get());
    RedrawCharacter();
    Hide();
    if (arrowmanbuilder) arrowmanbuilder->gameObject().SetActive(false);
}

void ArenaViewCharacterBuilder::Show() {
    if (screen) screen->SetActive(true);
    // A full redraw first, then every holder is deselected and the picker closed, so the screen
    // opens with no slot selected whatever was selected when it was hidden.
    Redraw();
    if (record_) record_->Data().RemoveNotification();
    for (const auto& holder : equpmentHolders)
        if (holder) {
            holder->Redraw();
            holder->Deselect();
        }
    if (pickerParent) pickerParent->SetActive(false);
}

void ArenaViewCharacterBuilder::Hide() {
    if (screen) screen->SetActive(false);
    if (pickerParent) pickerParent->SetActive(false);
}

bool ArenaViewCharacterBuilder::IsShowed() const { return screen && screen->activeSelf(); }

void ArenaViewCharacterBuilder::RedrawCharacter() {
    // The figure needs both the record and its item data; the stats below are redrawn even without
    // them.
    if (Arena::ArenaArrowmanBuilder* figure = arrowmanbuilder.get(); figure && record_ && record_->arenaDataObject) {
        figure->Init(*record_->arenaDataObject, record_->PlayerData());
        // Applied after the figure's Init and to all its children, so the parts it wears by then
        // share the layer.
        Content::Scripts::Extensions::ChangeLayerWithChilds(figure->gameObject(),
                                                            platform::LayerMask::NameToLayer("bossDragonBall"));
    }
    if (arenaViewStats) arenaViewStats->Redraw();
}

void ArenaViewCharacterBuilder::Redraw() {
    RedrawCharacter();
    for (const auto& holder : equpmentHolders) {
        if (!holder) continue;
        holder->Redraw();
        // Only the selected slot has its picker refreshed, since the drawer shows one slot at a
        // time.
        if (holder->IsSelected() && drawer) drawer->Redraw(holder->Type());
    }
    UpdatePlayerLegue();
}

void ArenaViewCharacterBuilder::UpdatePlayerLegue() {
    if (!leaderboardItem || !record_) return;
    const auto& data = record_->Data();
    // The row is built anew on each call, so a change of equipment shows at once in the player's
    // power.
    const Template::Scriptable::LegueDataObject::LeguePlayer row(data.playerCountry, data.nickname, data.ratingScores,
                                                                 record_->CalculatePlayerPower(), "avatar_player");
    leaderboardItem->Init(0, row, true);
}

// The holders themselves hold the selection, and SelectEquipment keeps it to one at most; null
// means no slot is selected.
ArenaViewEqupmentHolder* ArenaViewCharacterBuilder::SelectedHolder() const {
    for (const auto& holder : equpmentHolders)
        if (holder && holder->IsSelected()) return holder.get();
    return nullptr;
}

// Three cases: with nothing selected the camera moves by 1 and the picker opens; pressing the
// selected holder closes the picker and moves the camera by -1; pressing another holder switches
// slots and leaves the camera where it is.
void ArenaViewCharacterBuilder::SelectEquipment(ArenaViewEqupmentHolder& clicked) {
    // Read before any holder changes, because both the camera move and the closing case depend on
    // the earlier selection.
    ArenaViewEqupmentHolder* selected = SelectedHolder();
    // The camera backs away while a picker is open, to show the figure beside it.
    if (!selected && ui_) ui_->AnimateCamera(1);
    if (selected == &clicked) {
        clicked.Deselect();
        if (pickerParent) pickerParent->SetActive(false);
        if (ui_) ui_->AnimateCamera(-1);
        return;
    }
    for (const auto& holder : equpmentHolders)
        if (holder && holder.get() != &clicked) holder->Deselect();
    clicked.Select();
    if (pickerParent) pickerParent->SetActive(true);
    if (drawer) drawer->Redraw(clicked.Type());
}

ArenaViewCharacterBuilder::Item ArenaViewCharacterBuilder::GetPlayerItem(Slot slot) const {
    if (!record_ || !record_->arenaDataObject) return nullptr;
    auto& player = record_->Data().playerData;
    // There is no default case, so a value outside those listed falls through to the error log
    // below.
    switch (slot) {
        case Slot::None: return nullptr;
        case Slot::Weapon: return record_->arenaDataObject->GetItem(player.itemHandID);
        case Slot::Helmet: return record_->arenaDataObject->GetItem(player.itemHelmetID);
        case Slot::Body: return record_->arenaDataObject->GetItem(player.itemBodyID);
    }
    Print::LogError("ArenaView: no equipment slot " + std::to_string(static_cast<int>(slot)) + " (itemType)");
    return nullptr;
}

void ArenaViewCharacterBuilder::EquipItem(const Arena::ArenaItemObject* item, Slot slot) {
    if (!record_) return;
    // The record changes first because Redraw reads the equipped items back from it through
    // GetPlayerItem. The save comes last.
    record_->Data().playerData.SetItem(item, slot);
    if (analytics_) analytics_->ArenaEquipChangedReport(item ? item->ItemName() : std::string("empty"));
    Redraw();
    record_->Save();
}

void ArenaViewCharacterBuilder::ScrollToItem(const Arena::ArenaItemObject* item) {
    if (drawer) drawer->OpenPage(drawer->FindPageWithItem(item));
}

void ArenaViewCharacterBuilder::ShowItemReveal(const Arena::ArenaItemObject& item) {
    // Without a template name, or with one that is not found, the item is simply not revealed; it
    // has no effect on ownership.
    const platform::ObjectTemplate* tmpl =
        itemRevealTemplate.empty() ? nullptr : world().templates().Find(itemRevealTemplate);
    if (!tmpl) return;
    if (auto* reveal = world().Instantiate(*tmpl).GetComponent<UI::GetArenaItemChestAnimateWindow>())
        reveal->Init(item);
}

bool ArenaViewCharacterBuilder::OpenArena() { return Arena::ArenaMatchLaunch::Open(world()); }

}  // namespace ArenaView
