#pragma once

#include "shop/window/ui_shop_containers.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI::Shop {

// Ad removal for money, shown while ads show and the set offers it.
class UI_Shop_NoAdsContainer : public UI_Shop_Container {
public:
    platform::Ref<platform::Button> _mainButton;
    platform::Ref<platform::Text> _costText;

    void Initialize(UIShopWindow& window) override;
    void UpdateContainer() override;
    void OnMainButtonPressed();
    void OnPurchaseComplete(bool purchased);

    // A player who bought the old ad removal or a pack that removed ads
    // before the flag existed has it set (written with the next save); true
    // when it was set now.
    static bool UpgradeNoAdsFlag(Template::Scriptable::AbstractSavesDataObject& saves);
};

}  // namespace UI::Shop
