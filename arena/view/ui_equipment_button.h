#pragma once

#include <memory>

#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace UI {

class UIEquipmentDrawer;

// One cell of the item picker: an owned item to equip (or, when it is the
// equipped one, to take off), a locked item, or "coming soon".
class UIEquipmentButton : public platform::Component {
public:
    using Item = std::shared_ptr<const Arena::ArenaItemObject>;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> lockIcon;
    platform::Ref<platform::GameObject> comingSoonText;
    platform::Ref<platform::GameObject> selection;
    platform::Ref<platform::Button> button;

    void Init(Item item, bool isSelected, UIEquipmentDrawer& drawer, Arena::ArenaItemObject::EItemType slot,
              bool isOpened);
    void ActivateComingSoon();
    // The button's press.
    void Select();
    [[nodiscard]] const Item& GetItem() const noexcept { return item_; }
    [[nodiscard]] bool IsSelected() const noexcept { return isSelected_; }

private:
    Item item_;
    platform::Ref<UIEquipmentDrawer> drawer_;
    Arena::ArenaItemObject::EItemType type_ = Arena::ArenaItemObject::EItemType::None;
    bool isSelected_ = false;
};

}  // namespace UI
