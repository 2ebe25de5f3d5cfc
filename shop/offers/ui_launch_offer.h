#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Keldrath_Game {
class WindowAnimations;
}

namespace Lobby {
class Lobby_LobbyDataSO;
}

namespace UI::Shop {

class UI_Shop_OfferPreviewWindow;
class UI_Shop_RewardsGridContainer;

// A pop-up over the lobby selling a pack or a hero. The shop window asks the
// templates whether they are available and starts the copy it makes.
class UI_LaunchOffer : public platform::Component {
public:
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> _lobbyData;
    platform::Ref<Keldrath_Game::WindowAnimations> _windowAnimations;

    virtual void Initialize(bool secondPackForced);
    [[nodiscard]] virtual bool IsAvailable() const { return false; }
    virtual void SendAnalitycsInternal() { SendAnalitycs("pack_ui"); }

    // The press of an offer's buy button, with the level's context.
    static void SendAnalitycs(const std::string& offerType);

protected:
    // The shop window brings the lobby's offer buttons back.
    static void OfferClosed();
};

}  // namespace UI::Shop

// A special pack: art, title, price with the old one, the reward grid and
// Buy, revealed in steps; a purchase leads to the congrats window.
class UI_LaunchOffer_PackUI : public UI::Shop::UI_LaunchOffer {
public:
    using Set = ShopSettingsSO::ShopSet;

    platform::Ref<platform::Button> _purchaseButton, _closeButton;
    platform::Ref<platform::Image> _backArtImage, _titleBackImage;
    platform::Ref<platform::Text> _titleText, _costText, _saleText;
    platform::Ref<platform::GameObject> _saleObject;
    platform::Ref<UI::Shop::UI_Shop_RewardsGridContainer> _rewardsGridContainer;
    // Hidden in the template, shown by the reveal.
    platform::Ref<platform::GameObject> _header, _purchaseButtonObject, _mainArt, _rewardsGrid;
    platform::Ref<platform::GameObject> _blinkParticles;
    // The laser tower's video, shown in place of the art.
    platform::Ref<UI::Shop::UI_Shop_OfferPreviewWindow> _offerPreviewWindow;

    void Initialize(bool secondPackForced) override;
    [[nodiscard]] bool IsAvailable() const override;
    virtual void FillInfo();
    [[nodiscard]] virtual float StartDelay() const { return 0.2f; }
    virtual void OnPurchaseButtonPressed();
    virtual void OnPurchaseComplete(bool purchased);
    void OnCloseButtonPressed();

    [[nodiscard]] const Set* SelectedShopSet() const noexcept { return _selectedShopSet; }
    [[nodiscard]] bool ShowsVideoOffer() const noexcept { return _showVideoOffer; }

    // The set whose pack is sold: the second set when forced and unbought;
    // else by the two packs' flags, a coin toss (`draw` in 0..1) when neither
    // is bought; none when both are.
    enum class Choice { None, Current, Second };
    [[nodiscard]] static Choice ChoosePack(bool currentBought, bool secondBought, bool secondPackForced, float draw);

protected:
    virtual platform::Routine Reveal();
    // The VIP offers sell no pack: a pack offer with nothing left to sell
    // closes, they do not.
    [[nodiscard]] virtual bool SellsPack() const { return true; }
    // The grid's shown slots, in grid order.
    [[nodiscard]] int ShownSlots() const;

    const Set* _selectedShopSet = nullptr;
    bool _showVideoOffer = false;
};

// Opens the hero offer window for the hero the lobby's hero button features.
class UI_LaunchOffer_Hero : public UI::Shop::UI_LaunchOffer {
public:
    void Initialize(bool secondPackForced) override;
    [[nodiscard]] bool IsAvailable() const override;
    void SendAnalitycsInternal() override { SendAnalitycs("hero"); }
    void OnPurchasePressed();
    void OnCloseButtonPressed();
};
