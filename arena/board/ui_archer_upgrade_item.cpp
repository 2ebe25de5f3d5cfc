/*
 * Fills a card's picture, name and background colour from an item, skipping the parts that are not
 * set.
 */
#include "arena/board/ui_archer_upgrade_item.h"

#include "arena/view/arena_view_leaderboard_item.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UI {

void UIArcherUpgradeItem::Init(const Arena::ArenaItemObject& item) {
    using Slot = Arena::ArenaItemObject::EItemType;
    // The icon is tinted with a colour derived from the item's icon value.
    if (icon) icon->color = ArenaView::ArenaViewLeaderboardItem::PictureColor(item.Icon());
    if (nameText) nameText->SetText(item.ItemName());
    if (!background) return;
    switch (item.itemType) {
        case Slot::Weapon: background->color = weaponColor; break;
        case Slot::Helmet: background->color = helmetColor; break;
        case Slot::Body: background->color = bodyColor; break;
        // An item without a slot leaves the background as it was.
        case Slot::None: break;
    }
}

}  // namespace UI
