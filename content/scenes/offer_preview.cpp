/*
 * Builds the offer preview in two forms, a full window with close and buy buttons and a bare
 * picture set into an existing layout, and registers the scene that lists the video's frames. Both
 * forms share the helpers that make the sorted canvas and the picture, and both fill the
 * PreviewLoader held inside the window component. Each is returned inactive with its canvas
 * disabled, so showing one takes both switches.
 */
#include "content/scenes/offer_preview.h"

#include <cstdio>
#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/preview/preview_loader.h"
#include "shop/preview/ui_shop_offer_preview_window.h"
#include "shop/preview/video_frames_holder.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;

// Over the shop page and its pack block, beside the shop's other pop-ups.
constexpr int kPreviewSorting = 32;
constexpr const char* kFirstFrame = "offer_video_first";

// The picture, the fader over it and the loading read-out, in `panel`.
void BuildPicture(UI::Shop::UI_Shop_OfferPreviewWindow& window, RectTransform& panel, Vector2 at, Vector2 size) {
    UI::Shop::PreviewLoader& loader = window._offerPreview;
    RectTransform& picture = platform::ui::CreateRect("Video", panel, at, size);
    loader.image = picture.gameObject().AddComponent<platform::RawImage>();
    loader.image->color = Palette::panelInset;
    loader.image->raycastTarget = false;
    loader.firstFrame = kFirstFrame;
    // The fader matches the picture's size and starts fully transparent. It is created before the
    // loading text, so that later sibling is drawn over it and stays visible during a fade.
    RectTransform& fader = platform::ui::CreateRect("Fader", picture, {}, size);
    loader.fader = &look::Fill(fader, Palette::hardMark);
    loader.fader->SetAlpha(0);
    loader.fader->raycastTarget = false;
    loader.loading = &look::Write(picture, "Loading", "Loading", {}, {size.x - 20, 90}).gameObject();
    loader.speed = 0.05f;
}

// Adds the parts common to both forms. The nested canvas overrides its parent's sorting to draw
// above the shop, and needs a raycaster of its own for its buttons to receive presses.
UI::Shop::UI_Shop_OfferPreviewWindow& Window(RectTransform& rect) {
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPreviewSorting;
    canvas->SetEnabled(false);
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    auto* window = rect.gameObject().AddComponent<UI::Shop::UI_Shop_OfferPreviewWindow>();
    window->_offerPreview.canvas = canvas;
    return *window;
}

}  // namespace

// The background fills the whole reference area and, unlike the in-place form's, keeps its raycast
// setting. The loader gets the inner panel as its window, so the panel can move without the
// background.
UI::Shop::UI_Shop_OfferPreviewWindow& BuildOfferPreviewWindow(RectTransform& parent) {
    RectTransform& rect = platform::ui::CreateRect("OfferPreviewWindow", parent, {}, look::kReference);
    UI::Shop::UI_Shop_OfferPreviewWindow& window = Window(rect);
    UI::Shop::PreviewLoader& loader = window._offerPreview;
    loader.background = &look::Fill(rect, Palette::hardMark);
    loader.background->SetAlpha(0);
    RectTransform& panel = platform::ui::CreateRect("Body", rect, {0, 40}, {940, 1180});
    look::Fill(panel, Palette::panel);
    loader.window = &panel.transform();
    look::Write(panel, "Title", "Laser tower", {-90, 510}, {700, 100}, look::kTitleSize);
    BuildPicture(window, panel, {0, 80}, {860, 680});
    // Parented to the full rect rather than the panel, so it does not follow the panel's movement;
    // the loader gets its transform separately. It starts at x 290, clear of the title that ends
    // at 260.
    platform::Button& close = look::ButtonOn(rect, "PreviewClose", "Close", {380, 590}, {180, 100}, Palette::secondaryButton);
    window._closeButton = &close;
    loader.closeButton = &close.transform();
    platform::Button& buy = look::ButtonOn(panel, "PreviewBuyButton", "", {0, -440}, {420, 150}, Palette::primaryButton);
    window._buyButton = &buy;
    // Reuses the button's own caption as the price, looked up before OldPrice is added so the
    // search cannot return that one. The caption is then shrunk and lowered to leave the upper
    // part for the old price.
    platform::Text& cost = *buy.gameObject().GetComponentInChildren<platform::Text>(true);
    cost.GetComponent<RectTransform>()->SetSizeDelta({400, 70});
    cost.GetComponent<RectTransform>()->SetAnchoredPosition({0, -22});
    window._costText = &cost;
    window._saleText = &look::Label(*buy.GetComponent<RectTransform>(), "OldPrice", "", {0, 38}, {400, 60});
    look::KeepReadable(buy, *window._saleText);
    rect.gameObject().SetActive(false);
    return window;
}

// Sets no close button, buy button or price fields, so code using the window must allow for their
// absence. The background ignores presses, which reach whatever lies beneath.
UI::Shop::UI_Shop_OfferPreviewWindow& BuildInPlacePreview(RectTransform& parent, Vector2 at, Vector2 size) {
    RectTransform& rect = platform::ui::CreateRect("OfferPreview", parent, at, size);
    UI::Shop::UI_Shop_OfferPreviewWindow& window = Window(rect);
    UI::Shop::PreviewLoader& loader = window._offerPreview;
    loader.background = &look::Fill(rect, Palette::panelInset);
    loader.background->raycastTarget = false;
    loader.window = &rect.transform();
    // Leaves a border of 10 on each side: a 300 by 200 preview gets a 280 by 180 picture, with a
    // loading text 260 wide.
    BuildPicture(window, rect, {}, size - Vector2{20, 20});
    rect.gameObject().SetActive(false);
    return window;
}

// Creates no objects itself: the frame holder is made when the registered builder runs. The
// builder captures nothing, so it can outlive this call.
void RegisterOfferVideoFrames(platform::World& world) {
    world.scenes().Register(UI::Shop::PreviewLoader::kFramesScene, [](platform::Scene& scene) {
        auto* holder = scene.CreateObject("VideoFrames").AddComponent<UI::Shop::VideoFramesHolder>();
        // Placeholders of the pre-rendered frames, in playing order.
        for (int i = 0; i < kOfferVideoFrames; ++i) {
            char name[32];
            // Frame 7 becomes "offer_video_07". The padding keeps two digits up to 99, and even
            // the longest int fits the 32-character buffer.
            std::snprintf(name, sizeof name, "offer_video_%02d", i);
            holder->frames.emplace_back(name);
        }
    });
}

}  // namespace content
