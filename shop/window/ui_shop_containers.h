#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class DateTime;
class RectTransform;
class Text;
}  // namespace platform

namespace UI::Shop {

class UIShopWindow;
class UI_Shop_PurchaseItem;

using Items = std::vector<platform::Ref<UI_Shop_PurchaseItem>>;

// A block of lots on the shop's scroll page with its balance counter.
class UI_Shop_Container : public platform::Component {
public:
    platform::Ref<UIShopWindow> _uiShopWindow;
    platform::Ref<platform::Text> _counterText;
    // The icon the reward pop-up shows for this container's lots.
    std::string _rewardSprite;

    virtual void Initialize(UIShopWindow& window);
    virtual void UpdateContainer() = 0;
    // The content's anchored y that brings this container's top into view.
    [[nodiscard]] float AnchorYPosition() const;

protected:
    int _rewardAmount = 0;
};

// Coins for money and coins for gems.
class UI_Shop_GoldContainer : public UI_Shop_Container {
public:
    Items _goldItems, _goldByGemsItems;

    void UpdateContainer() override;
    void OnGoldItemButtonPressed(std::size_t index);
    void OnGoldByGemsButtonPressed(std::size_t index);
    void OnPurchaseComplete(bool purchased);
};

// Gems for money, chests for gems and the daily free chest.
class UI_Shop_GemsContainer : public UI_Shop_Container {
public:
    Items _gemsItems, _chestItems;

    void UpdateContainer() override;
    void OnGemsItemButtonPressed(std::size_t index);
    void OnChestByGemsButtonPressed(std::size_t index);
    void OnPurchaseComplete(bool purchased);
    // The free chest's price caption in the localization table.
    static constexpr const char* kFreeChestKey = "free_chest";
    // No claim today (UTC) in Prefs::FreeChestClaimedTime.
    [[nodiscard]] static bool FirstChestIsFree(const platform::DateTime& utcNow);
};

// Ad-skip tickets for money.
class UI_Shop_SkipitsContainer : public UI_Shop_Container {
public:
    Items _skipitsItems;

    void UpdateContainer() override;
    void OnSkipitItemButtonPressed(std::size_t index);
    void OnPurchaseComplete(bool purchased);
};

}  // namespace UI::Shop
