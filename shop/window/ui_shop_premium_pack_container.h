#pragma once

#include <string>
#include <vector>

#include "shop/config/shop_settings_so.h"
#include "shop/window/ui_shop_containers.h"

namespace Lobby {
class Lobby_LobbyDataSO;
}

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UI::Shop {

class UI_Shop_OfferPreviewWindow;
class UI_Shop_RewardsGridContainer;

// The special pack of the current shop set at the top of the shop page, until
// it is bought; and the one display routine of a pack that the offers and the
// congrats window share.
class UI_Shop_PremiumPackContainer : public UI_Shop_Container {
public:
    using Pack = ShopSettingsSO::ShopSet::SpecialOfferSettings;
    using Reward = Pack::Reward;

    platform::Ref<platform::Button> _mainButton;
    platform::Ref<platform::Image> _backArtImage, _titleBackImage;
    platform::Ref<platform::Text> _titleText, _costText, _saleText;
    platform::Ref<platform::GameObject> _saleObject;
    platform::Ref<UI_Shop_RewardsGridContainer> _rewardsGridContainer;
    // The laser tower's pack is sold through its video; its Buy is bound here.
    platform::Ref<UI_Shop_OfferPreviewWindow> _offerPreviewWindow;

    void Initialize(UIShopWindow& window) override;
    void UpdateContainer() override;
    void OnMainButtonPressed();
    void OnPurchaseButtonFromOfferPressed();
    void OnPurchaseComplete(bool purchased);

    // The widgets a caller gives; any may be absent.
    struct Widgets {
        platform::Image* backArt = nullptr;
        platform::Image* titleBack = nullptr;
        platform::Text* title = nullptr;
        platform::Text* cost = nullptr;
        platform::GameObject* sale = nullptr;
        platform::Text* saleText = nullptr;
    };
    static void FillSpecialPackInfo(const Pack& pack, const Lobby::Lobby_LobbyDataSO* lobbyData, const Widgets& widgets,
                                    UI_Shop_RewardsGridContainer& grid, bool switchTextToUnlock,
                                    bool showGridSeparators, bool showNoAdsForced);
    [[nodiscard]] static bool RewardsHaveLaserTower(const std::vector<Reward>& rewards);
    // One frame later (the layout has placed the slots): the rightmost shown
    // slot loses its separator line.
    static void DisableLastGridItemSeparator(UI_Shop_RewardsGridContainer& grid);
    // The pack's product: the one without ad removal once ads are removed.
    [[nodiscard]] static std::string ProductId(const Pack& pack);
    // A pack's coins as its grant pays them: its own set's multiplier.
    [[nodiscard]] static int PackGold(const Pack& pack, int amount);

    // The price label's anchored y beside the old price, and alone.
    static constexpr float kCostYWithSale = -22.1f;

private:
    void Purchase();
    // The product of the purchase under way: its completion shows that pack.
    std::string _purchaseProductID;
};

}  // namespace UI::Shop
