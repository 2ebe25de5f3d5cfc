/*
 * Declares a slot view that holds its widgets, its slot type and its selected flag, and leaves the
 * item itself to the builder. Init must come before Redraw or Click can do anything useful.
 */
#pragma once

#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace ArenaView {

class ArenaViewCharacterBuilder;

// One slot of the builder: the equipped item with its damage and health, or the empty mark.
class ArenaViewEqupmentHolder : public platform::Component {
public:
    platform::Ref<platform::Image> itemIcon;
    // Shown exactly when itemIcon's object is hidden.
    platform::Ref<platform::GameObject> emptyIcon;
    platform::Ref<platform::GameObject> selectedBackground;
    platform::Ref<platform::GameObject> normalBackground;
    // Decides which item the builder returns; left at None, the slot stays empty.
    Arena::ArenaItemObject::EItemType itemType = Arena::ArenaItemObject::EItemType::None;
    platform::Ref<platform::GameObject> damageHolder;
    platform::Ref<platform::Text> damageText;
    platform::Ref<platform::GameObject> healthHolder;
    platform::Ref<platform::Text> healthText;
    platform::Ref<platform::Text> nameText;

    // Only stores the builder; nothing is drawn until Redraw.
    void Init(ArenaViewCharacterBuilder& builder) { window_ = &builder; }
    void Redraw();
    void Select();
    void Deselect();
    // The holder's press.
    void Click();
    [[nodiscard]] Arena::ArenaItemObject::EItemType Type() const noexcept { return itemType; }
    [[nodiscard]] bool IsSelected() const noexcept { return isSelected_; }

private:
    platform::Ref<ArenaViewCharacterBuilder> window_;
    // Read by the builder to find the open slot.
    bool isSelected_ = false;
};

}  // namespace ArenaView
