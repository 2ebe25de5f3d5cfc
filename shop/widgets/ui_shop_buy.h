#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/services/purchase_failure_reason.h"

namespace platform {
class GameObject;
class Image;
class Text;
struct StoreProduct;
}  // namespace platform

namespace Lobby {
class Lobby_LobbyDataSO;
}

namespace Localization {
class LocalizationManager;
}

namespace UI {
class UIGemsDisplay;
}

namespace UI::Shop {

class UIShopWindow;

enum class CurrencyType { Coins = 0, Tickets = 1 };

// A buy button placed on its own, outside the containers: its price, its
// amount and its icon. A screen that places one calls Init and binds OnClick.
class UIShopBuyBase : public platform::Component {
public:
    struct BuyData {
        CurrencyType currencyType = CurrencyType::Coins;
        float cost = 0;
        int count = 0;
        std::string icon;

        [[nodiscard]] CurrencyType Type() const noexcept { return currencyType; }
        [[nodiscard]] float Cost() const noexcept { return cost; }
        [[nodiscard]] int Count() const noexcept { return count; }
        [[nodiscard]] const std::string& Icon() const noexcept { return icon; }
        void SetIcon(std::string sprite) { icon = std::move(sprite); }
    };

    platform::Ref<UIShopWindow> shop;
    platform::Ref<platform::Text> costText, countText;
    platform::Ref<platform::Image> image;
    BuyData buyData;

    virtual void Init(UIShopWindow* window);
    virtual void OnClick() {}

    // The cost in the default number text and " $": 0.99 gives "0.99 $".
    [[nodiscard]] static std::string MoneyCostText(float cost);
};

// Sold by the store; the two callbacks are shaped as the store button's.
class UIShopBuy : public UIShopBuyBase {
public:
    platform::Event<std::string> OnInit;
    platform::Event<float> OnInitBeforePriceComplete;

    void Init(UIShopWindow* window) override;
    void OnPurchaseComplete(const platform::StoreProduct&) {}
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
};

// Paid in gems: darkened while the player holds fewer than it costs.
class UIShopBuyByGems : public UIShopBuyBase {
public:
    platform::Ref<platform::GameObject> darker;

    void Init(UIShopWindow* window) override;
    void UpdateState();
    // Gems are whole: a fractional authored cost is rounded up, never paid short.
    [[nodiscard]] int GemsCost() const;
    void OnDestroy() override;

protected:
    [[nodiscard]] static int HeldGems();

private:
    platform::Ref<::UI::UIGemsDisplay> gemsDisplay_;
};

// A chest for gems: the gems and the chest's cards go into one save before
// the reveal shows them, so a kill in between loses neither.
class UIShopBuyByGemsChest : public UIShopBuyByGems {
public:
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> lobbyData;
    // The chest's name in the lobby data.
    std::string reward;

    void Init(UIShopWindow* window) override;
    void OnClick() override;
    void UpdateName(int language);
    void OnDestroy() override;

private:
    platform::Ref<Localization::LocalizationManager> language_;
};

}  // namespace UI::Shop
