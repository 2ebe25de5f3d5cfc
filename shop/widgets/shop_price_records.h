#pragma once

#include <string>

#include "platform/core/ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace UI::Shop {

// The ad removal's price label.
struct NoAds {
    float cost = 0;
    platform::Ref<platform::Text> costText;

    // Ads removed (Prefs::IsBuyedInApp).
    [[nodiscard]] bool Have() const;
    [[nodiscard]] float Cost() const noexcept { return cost; }
    // The authored cost now, the store's price once it has started.
    void UpdateCostText();
};

// The bundle's price label and buttons: after ad removal it sells the
// bundle without ad removal; once bought it reads "purchased", dimmed.
struct BundleBuy {
    float cost = 0;
    platform::Ref<platform::Text> costText, unlockText;
    platform::Ref<platform::Image> bottom, main;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> noAdsLogo;
    platform::Ref<platform::Image> offerButton, offerWOAdsButton;

    [[nodiscard]] float Cost() const noexcept { return cost; }
    void UpdateCostText(const NoAds& noAds);
};

// "{0} <b>$</b>" filled with the cost.
[[nodiscard]] std::string DollarPriceText(float cost);

}  // namespace UI::Shop
