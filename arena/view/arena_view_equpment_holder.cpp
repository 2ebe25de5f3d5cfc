/*
 * Draws one equipment slot from what the builder says is equipped, and passes presses back to it.
 * Select and Deselect change only this holder's flag and backgrounds; the builder keeps the other
 * holders in step.
 */
#include "arena/view/arena_view_equpment_holder.h"

#include <cmath>
#include <string>

#include "arena/view/arena_view_character_builder.h"
#include "arena/view/arena_view_leaderboard_item.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ArenaView {

void ArenaViewEqupmentHolder::Redraw() {
    ArenaViewCharacterBuilder* builder = window_.get();
    // No builder and no item both give null, and the slot is drawn as empty.
    const auto item = builder ? builder->GetPlayerItem(itemType) : nullptr;
    if (emptyIcon) emptyIcon->SetActive(!item);
    if (itemIcon) {
        itemIcon->gameObject().SetActive(static_cast<bool>(item));
        if (item) itemIcon->color = ArenaViewLeaderboardItem::PictureColor(item->Icon());
    }
    if (nameText) nameText->SetText(item ? item->ItemName() : std::string("Empty"));
    // A zero value hides the group and leaves its old text alone. Others are rounded to a whole
    // number, so 12.6 reads "13".
    const auto show = [](platform::GameObject* group, platform::Text* text, float value) {
        if (group) group->SetActive(value != 0);
        if (text && value != 0) text->SetText(std::to_string(std::lround(value)));
    };
    show(damageHolder.get(), damageText.get(), item ? item->damage : 0);
    show(healthHolder.get(), healthText.get(), item ? item->health : 0);
}

void ArenaViewEqupmentHolder::Select() {
    isSelected_ = true;
    if (selectedBackground) selectedBackground->SetActive(true);
    if (normalBackground) normalBackground->SetActive(false);
}

void ArenaViewEqupmentHolder::Deselect() {
    isSelected_ = false;
    if (selectedBackground) selectedBackground->SetActive(false);
    if (normalBackground) normalBackground->SetActive(true);
}

// The press does not toggle the flag here, as the builder must first compare it with the current
// selection.
void ArenaViewEqupmentHolder::Click() {
    if (ArenaViewCharacterBuilder* builder = window_.get()) builder->SelectEquipment(*this);
}

}  // namespace ArenaView
