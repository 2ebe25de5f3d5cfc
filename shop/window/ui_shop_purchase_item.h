#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UI::Shop {

// One lot of a container: its price, its amount, an optional lock overlay
// and icon, and the button that buys it.
class UI_Shop_PurchaseItem : public platform::Component {
public:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _priceText, _amountText, _saleText;
    platform::Ref<platform::GameObject> _locked;
    platform::Ref<platform::Image> _iconImage;

    // A lot sold by the store: the price is its local price once the store has started.
    void UpdateItem(const std::string& productID, const std::string& rewardText, std::function<void()> onPressed);
    // A lot paid in gems ("N <sprite=5>"); locked when not affordable, still pressable.
    void UpdateItemGems(bool available, int gemsCount, const std::string& rewardText,
                        std::function<void()> onPressed);
    void UpdateItemChest(bool available, const std::string& cost, const std::string& rewardText,
                         const std::string& chestIcon, std::function<void()> onPressed);
    void Disable();

    // The gem price's text: the count and the gem's inline sprite.
    [[nodiscard]] static std::string GemsPrice(int gemsCount);

private:
    void Bind(std::function<void()> onPressed);
    void Lock(bool available);
};

// Hides every item of a row, then fills item i from lot i while both last.
template <class Items, class Fill>
void FillLotRow(const Items& items, std::size_t lots, Fill fill) {
    for (const auto& item : items)
        if (item) item->Disable();
    for (std::size_t i = 0; i < lots && i < items.size(); ++i)
        if (items[i]) fill(i, *items[i]);
}

}  // namespace UI::Shop
