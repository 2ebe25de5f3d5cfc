#pragma once

#include "framework/config/arena_item_object.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// A card of an arena item won on the merge board, coloured by the item's slot.
class UIArcherUpgradeItem : public platform::Component {
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Text> nameText;
    // Dark enough for a light caption.
    platform::Color helmetColor{0.14f, 0.25f, 0.45f, 1};
    platform::Color bodyColor{0.13f, 0.34f, 0.22f, 1};
    platform::Color weaponColor{0.48f, 0.18f, 0.13f, 1};

    void Init(const Arena::ArenaItemObject& item);
};

}  // namespace UI
