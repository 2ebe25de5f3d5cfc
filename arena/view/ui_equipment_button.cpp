/*
 * Draws one picker cell and passes its press on to the drawer. The drawer sets the cell's state on
 * each draw, and Select then acts on the item, slot and selection stored by that draw.
 */
#include "arena/view/ui_equipment_button.h"

#include "arena/view/arena_view_leaderboard_item.h"
#include "arena/view/ui_equipment_drawer.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace UI {

void UIEquipmentButton::Init(Item item, bool isSelected, UIEquipmentDrawer& drawer,
                             Arena::ArenaItemObject::EItemType slot, bool isOpened) {
    item_ = std::move(item);
    drawer_ = &drawer;
    type_ = slot;
    isSelected_ = isSelected;
    // A locked item shows only its lock and cannot be pressed; an opened cell with a null item
    // shows neither picture nor lock.
    const bool shown = isOpened && item_;
    if (icon) {
        icon->gameObject().SetActive(shown);
        if (item_) icon->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(item_->Icon());
    }
    if (lockIcon) lockIcon->SetActive(!isOpened);
    if (comingSoonText) comingSoonText->SetActive(false);
    if (selection) selection->SetActive(shown && isSelected);
    if (button) button->SetInteractable(shown);
}

void UIEquipmentButton::ActivateComingSoon() {
    // The item is dropped, not just hidden, so a cell reused from an earlier page has nothing left
    // for Select to equip.
    item_ = nullptr;
    isSelected_ = false;
    if (icon) icon->gameObject().SetActive(false);
    if (lockIcon) lockIcon->SetActive(false);
    if (selection) selection->SetActive(false);
    if (comingSoonText) comingSoonText->SetActive(true);
    if (button) button->SetInteractable(false);
}

void UIEquipmentButton::Select() {
    UIEquipmentDrawer* drawer = drawer_.get();
    if (!drawer || !item_) return;
    // The equipped item pressed again is taken off (a weapon stays).
    drawer->SelectItem(isSelected_ ? nullptr : item_.get(), type_);
}

}  // namespace UI
