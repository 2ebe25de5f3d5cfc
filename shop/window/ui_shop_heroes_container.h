#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shop/window/ui_shop_containers.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UI::Shop {

// One hero of the heroes container: its picture and name, its price (with
// the old price on sale), and Buy, or a "purchased" mark once owned.
class UI_Shop_HeroItem : public platform::Component {
public:
    // The registered template the container grows its list from.
    static constexpr const char* kTemplate = "ShopHeroItem";

    platform::Ref<platform::Image> _heroIcon;
    platform::Ref<platform::Text> _nameText, _costText, _saleText;
    platform::Ref<platform::Button> _purchaseButton;
    platform::Ref<platform::GameObject> _saleObject, _purchasedObject;

    void Show(const std::string& icon, const std::string& heroName, bool sale, bool purchasedAlready,
              const std::string& inappID, std::function<void()> onPurchaseButtonPressed);
    void Disable();
};

// The heroes the current set sells in the shop, hidden when the set sells
// none or the player owns them all.
class UI_Shop_HeroesContainer : public UI_Shop_Container {
public:
    std::vector<platform::Ref<UI_Shop_HeroItem>> _heroesItems;

    void UpdateContainer() override;
    void OnPurchaseHeroButtonPressed(const std::string& inappID, int heroId);
    void OnPurchaseComplete(bool purchased);

private:
    // The hero of the purchase under way; a later press overwrites it.
    int _purchaseHeroData = -1;
};

}  // namespace UI::Shop
