#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arena/items/arena_picker_pages.h"
#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}
namespace ArenaView {
class ArenaViewCharacterBuilder;
class ArenaViewGetRandomButton;
}  // namespace ArenaView

namespace UI {

class UIEquipmentButton;

// The builder's paged item picker of one slot: the slot's items, owned ones
// first, ten cells a page, the last cell the get-item button while the slot
// has an item to give.
class UIEquipmentDrawer : public platform::Component {
public:
    using Item = std::shared_ptr<const Arena::ArenaItemObject>;

    // The cells of the shown page, in reading order; the get-item button
    // takes the last cell's place.
    std::vector<platform::Ref<UIEquipmentButton>> cells;
    platform::Ref<ArenaView::ArenaViewGetRandomButton> rewardButton;
    platform::Ref<platform::GameObject> prevButton;
    platform::Ref<platform::GameObject> nextButton;
    platform::Ref<platform::Text> pageText;

    void Init(Arena::Arena_DataController& record, ArenaView::ArenaViewCharacterBuilder& builder);
    void Redraw(Arena::ArenaItemObject::EItemType slot);
    // The slot's items that are finished, owned ones first, each group in collection order.
    void RecalculateItems(Arena::ArenaItemObject::EItemType slot);
    void OpenPage(std::int32_t page);
    void Next();
    void Prev();
    void UpdateButtons();
    void SelectItem(const Arena::ArenaItemObject* item, Arena::ArenaItemObject::EItemType slot);
    [[nodiscard]] std::int32_t FindPageWithItem(const Arena::ArenaItemObject* item);
    // The cell of the strongest owned item on the first page; -1 when it has none.
    [[nodiscard]] std::int32_t GetFirstItem() const;

    [[nodiscard]] const std::vector<Item>& Items() const noexcept { return items_; }
    [[nodiscard]] const std::vector<std::vector<Arena::ArenaPickerPages::Cell>>& Pages() const noexcept {
        return pages_;
    }
    [[nodiscard]] std::int32_t Page() const noexcept { return page_; }
    [[nodiscard]] Arena::ArenaItemObject::EItemType Slot() const noexcept { return type_; }

private:
    void DrawPage();
    [[nodiscard]] bool Owned(const Item& item) const;

    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaView::ArenaViewCharacterBuilder> builder_;
    std::vector<Item> items_;
    std::vector<std::vector<Arena::ArenaPickerPages::Cell>> pages_;
    std::int32_t page_ = 0;
    Arena::ArenaItemObject::EItemType type_ = Arena::ArenaItemObject::EItemType::None;
};

}  // namespace UI
