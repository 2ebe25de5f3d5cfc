/*
 * Lists the items of one equipment slot, splits them into pages and draws the current page into a
 * fixed set of cells. Redraw runs the whole chain: collect the items, lay out the pages, choose
 * the page, draw it and update the arrows. Turning a page repeats only the drawing, from the
 * stored items_ and pages_. Those two are rebuilt together, because the page cells hold positions
 * in items_. A pressed cell comes back through SelectItem to the builder, which does the
 * equipping.
 */
#include "arena/view/ui_equipment_drawer.h"

#include <string>

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/items/arena_item_choice.h"
#include "arena/items/arena_items_collection_object.h"
#include "arena/view/arena_view_character_builder.h"
#include "arena/view/arena_view_get_random_button.h"
#include "arena/view/ui_equipment_button.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace UI {

using Arena::ArenaPickerPages;
using EItemType = Arena::ArenaItemObject::EItemType;

void UIEquipmentDrawer::Init(Arena::Arena_DataController& record, ArenaView::ArenaViewCharacterBuilder& builder) {
    record_ = &record;
    builder_ = &builder;
}

bool UIEquipmentDrawer::Owned(const Item& item) const {
    return item && record_ && record_->HasItem(item->guid);
}

// Owned items come first and each group keeps the collection's order: A owned, B locked, C owned
// gives A, C, B. Without a config the list is left empty.
void UIEquipmentDrawer::RecalculateItems(EItemType slot) {
    items_.clear();
    const auto* config = record_ ? record_->arenaDataObject.get() : nullptr;
    if (!config || !config->ArenaItems()) return;
    std::vector<Item> locked;
    for (const Item& item : Arena::ArenaItemChoice::All(*config->ArenaItems())) {
        if (!item || item->itemType != slot || Arena::ArenaItemChoice::IsUnfinished(*item)) continue;
        (Owned(item) ? items_ : locked).push_back(item);
    }
    items_.insert(items_.end(), locked.begin(), locked.end());
}

void UIEquipmentDrawer::Redraw(EItemType slot) {
    // Compared before type_ is overwritten, as the page choice below depends on it.
    const bool changed = slot != type_;
    type_ = slot;
    // The button gets the new slot before it is asked below what it can still give, or the layout
    // would follow the previous slot.
    if (rewardButton && record_ && builder_) rewardButton->Init(*record_, *builder_, slot);
    RecalculateItems(slot);
    const bool givable = rewardButton && !rewardButton->IsHaveAvailableItems().empty();
    pages_ = ArenaPickerPages::Layout(static_cast<std::int32_t>(items_.size()), givable);
    // Drawing the same slot again keeps the page, unless there are now fewer: at index 2 with two
    // pages left it returns to 0.
    if (changed || page_ >= static_cast<std::int32_t>(pages_.size())) page_ = 0;
    DrawPage();
    UpdateButtons();
}

void UIEquipmentDrawer::DrawPage() {
    const Item equipped = builder_ ? builder_->GetPlayerItem(type_) : nullptr;
    const std::vector<ArenaPickerPages::Cell> none;
    // With no pages at all an empty one is used, so pages_ is not indexed out of range.
    const auto& page = page_ < static_cast<std::int32_t>(pages_.size()) ? pages_[static_cast<std::size_t>(page_)] : none;
    bool getItemShown = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        UIEquipmentButton* cell = cells[i].get();
        if (!cell) continue;
        const ArenaPickerPages::Cell c = i < page.size() ? page[i] : ArenaPickerPages::Cell{};
        // The cell at the get-item place is hidden, and the reward button is moved over it.
        cell->gameObject().SetActive(c.kind != ArenaPickerPages::Kind::GetItem);
        if (c.kind == ArenaPickerPages::Kind::GetItem) {
            getItemShown = true;
            if (rewardButton) {
                auto* at = cell->gameObject().GetComponent<platform::RectTransform>();
                auto* button = rewardButton->gameObject().GetComponent<platform::RectTransform>();
                // An anchored position is relative to the parent and anchors, so the button has to
                // share those of the cells to land in the right place.
                if (at && button) button->SetAnchoredPosition(at->anchoredPosition());
            }
        } else if (c.kind == ArenaPickerPages::Kind::Item) {
            const Item& item = items_[static_cast<std::size_t>(c.item)];
            // Items are matched by guid, so a different object for the same item still shows as
            // selected.
            cell->Init(item, equipped && item && equipped->guid == item->guid, *this, type_, Owned(item));
        } else {
            cell->ActivateComingSoon();
        }
    }
    if (rewardButton) rewardButton->gameObject().SetActive(getItemShown);
}

void UIEquipmentDrawer::OpenPage(std::int32_t page) {
    // This check lets Next and Prev step without looking: on the last page Next asks for one too
    // many and nothing changes.
    if (page < 0 || page >= static_cast<std::int32_t>(pages_.size())) return;
    page_ = page;
    DrawPage();
    UpdateButtons();
}

void UIEquipmentDrawer::Next() { OpenPage(page_ + 1); }

void UIEquipmentDrawer::Prev() { OpenPage(page_ - 1); }

void UIEquipmentDrawer::UpdateButtons() {
    const auto count = static_cast<std::int32_t>(pages_.size());
    if (prevButton) prevButton->SetActive(page_ > 0);
    if (nextButton) nextButton->SetActive(page_ + 1 < count);
    // Pages are counted from one on screen, and an empty picker reads 1/1, not 1/0.
    if (pageText) pageText->SetText(std::to_string(page_ + 1) + "/" + std::to_string(count < 1 ? 1 : count));
}

void UIEquipmentDrawer::SelectItem(const Arena::ArenaItemObject* item, EItemType slot) {
    if (builder_) builder_->EquipItem(item, slot);
}

// Rebuilds the list and pages first, as ownership may have changed since the last draw, and
// returns a page without opening it. A null item, or one not in this slot, goes to PageOf as -1
// together with the current page.
std::int32_t UIEquipmentDrawer::FindPageWithItem(const Arena::ArenaItemObject* item) {
    RecalculateItems(type_);
    const bool givable = rewardButton && !rewardButton->IsHaveAvailableItems().empty();
    pages_ = ArenaPickerPages::Layout(static_cast<std::int32_t>(items_.size()), givable);
    std::int32_t index = -1;
    for (std::size_t i = 0; item && i < items_.size(); ++i)
        if (items_[i] && items_[i]->guid == item->guid) index = static_cast<std::int32_t>(i);
    return ArenaPickerPages::PageOf(pages_, index, page_);
}

std::int32_t UIEquipmentDrawer::GetFirstItem() const {
    std::vector<float> strengths;
    std::vector<bool> owned;
    for (const Item& item : items_) {
        // An empty entry still gets a strength, so both lists stay in step with items_ and the
        // positions held in pages_ fit them. The answer reflects the latest layout, so the drawer
        // must have been drawn before.
        strengths.push_back(item ? item->Strength() : 0);
        owned.push_back(Owned(item));
    }
    return ArenaPickerPages::FirstItem(pages_, strengths, owned);
}

}  // namespace UI
