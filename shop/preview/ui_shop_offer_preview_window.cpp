#include "shop/preview/ui_shop_offer_preview_window.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"

namespace UI::Shop {

void UI_Shop_OfferPreviewWindow::Awake() {
    const platform::Ref<UI_Shop_OfferPreviewWindow> self(this);
    if (_closeButton) _closeButton->onClick.AddListener(this, [self] {
        if (self) self->CloseOffer();
    });
}

void UI_Shop_OfferPreviewWindow::ShowOffer(const std::string& productID) {
    // Hidden, the window's object is off as well as its canvas: a canvas
    // switched off still leaves its pictures to the raycast of the canvas
    // above, and its shade would take the page's presses.
    gameObject().SetActive(true);
    _offerPreview.ShowOfferWindow(*this);
    if (productID.empty()) return;
    if (auto* store = InAppManager::Instance.get()) {
        store->SetProductLocalPrice(_costText.get(), productID);
        store->SetProductLocalSalePrice(_saleText.get(), productID);
    }
}

void UI_Shop_OfferPreviewWindow::CloseOffer() { _offerPreview.CloseOfferWindow(); }

void UI_Shop_OfferPreviewWindow::FixedUpdate() { _offerPreview.NextFrame(world().time().fixedUnscaledDeltaTime); }

}  // namespace UI::Shop
