#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace UI::Shop {

// One slot of a pack's reward grid: an icon, an amount and a separator line
// drawn beside it.
class UI_Shop_SpecialPackItem : public platform::Component {
public:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _rewardText;
    platform::Ref<platform::GameObject> _separateLine;

    [[nodiscard]] platform::RectTransform* GetRectTransform();
    // An empty icon or text leaves the authored one.
    void Show(const std::string& icon, const std::string& reward);
    void Disable();
    void EnableSeparateLine();
    void DisableSeparateLine();
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] float GetAnchorXPosition();
    [[nodiscard]] platform::Vector2 GetAnchorPosition();

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

// The authored slots of a grid, one per kind of reward it can show.
class UI_Shop_RewardsGridContainer : public platform::Component {
public:
    using RewardType = ShopSettingsSO::ShopSet::SpecialOfferSettings::Reward::RewardType;
    struct Item {
        platform::Ref<UI_Shop_SpecialPackItem> _item;
        RewardType _rewardType = RewardType::Gold;
        [[nodiscard]] UI_Shop_SpecialPackItem* GetItem() const { return _item.get(); }
        [[nodiscard]] RewardType GetRewardType() const { return _rewardType; }
    };
    std::vector<Item> _rewardsItems;

    [[nodiscard]] const std::vector<Item>& GetRewardsItems() const noexcept { return _rewardsItems; }
};

}  // namespace UI::Shop
