#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "shop/preview/preview_loader.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI::Shop {

// The laser tower pack's video: the frames in a loop, the pack's price and
// old price, Buy and Close. The shop's pack block opens it in place of a
// direct purchase; the pack offer shows it in place of its art.
class UI_Shop_OfferPreviewWindow : public platform::Component {
public:
    platform::Ref<platform::Text> _costText, _saleText;
    // Buy is bound by the pack block that opens the window; Close closes it.
    platform::Ref<platform::Button> _buyButton, _closeButton;
    PreviewLoader _offerPreview;

    // An empty id leaves the price labels as they are.
    void ShowOffer(const std::string& productID);
    void CloseOffer();
    [[nodiscard]] bool IsShowed() const noexcept { return _offerPreview.isShowed; }

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace UI::Shop
