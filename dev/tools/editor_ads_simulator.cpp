/*
 * Imitates interstitial and rewarded ads with a timer and a UI overlay. A load call starts a
 * one-second timer whose callback sets the matching ready flag; a show call clears that flag and
 * builds the overlay through CreateNewCanvas. The overlay's buttons call back into the same
 * singleton, which destroys the objects it remembered while building. The singleton is made on
 * first use, and callbacks look it up again through Instance() instead of holding a pointer to it.
 */
#include "dev/tools/editor_ads_simulator.h"

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

std::unique_ptr<EditorAdsSimulator> EditorAdsSimulator::_instance;

// Drops the singleton; the next Instance() call starts again with both flags false and no canvas
// remembered.
void ResetEditorAdsSimulator() { EditorAdsSimulator::_instance.reset(); }

KELDRATH_STATIC_RESET(EditorAdsSimulator) { ResetEditorAdsSimulator(); }

namespace {

// Over every screen of the game.
constexpr int kOverlaySortingOrder = 9999;

// A second later on the physics step, whatever the time scale.
void ReadyLater(void (EditorAdsSimulator::*loaded)()) {
    // The lambda holds only the member pointer and asks for the singleton when the timer fires. A
    // reset during the wait therefore leaves no dangling pointer; the flag is then set on a newly
    // made simulator.
    platform::Tween::DelayedCall(1, [loaded] { (EditorAdsSimulator::Instance().*loaded)(); }, true)
        .SetUpdate(platform::TweenUpdate::Fixed, true);
}

platform::RectTransform& BottomCentre(const char* name, platform::RectTransform& parent, platform::Vector2 at,
                                      platform::Vector2 size) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent);
    // Both anchors sit on the middle of the parent's bottom edge, so the position is an offset
    // from there: {0, 200} lies 200 units above it.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

platform::Text& BlackLabel(platform::RectTransform& rect, const std::string& text) {
    auto* label = rect.gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->color = platform::Color::Black();
    label->alignment = platform::TextAnchor::MiddleCenter;
    return *label;
}

}  // namespace

EditorAdsSimulator& EditorAdsSimulator::Instance() {
    if (!_instance) _instance = std::make_unique<EditorAdsSimulator>();
    return *_instance;
}

void EditorAdsSimulator::LoadInterstitial() { ReadyLater(&EditorAdsSimulator::InterstitialLoaded); }

void EditorAdsSimulator::LoadRewardedVideo() { ReadyLater(&EditorAdsSimulator::RewardedLoaded); }

void EditorAdsSimulator::ShowInterstitial() {
    // Showing uses up the flag, so another load is needed before the next ad reports ready. The
    // flag is not tested here; asking first is up to the caller.
    _isInterstitialReady = false;
    CreateNewCanvas("Inter is showing", false);
}

void EditorAdsSimulator::ShowRewardedVideo() {
    _isRewardedReady = false;
    CreateNewCanvas("Rewarded is showing", true);
}

void EditorAdsSimulator::OnCloseButtonPressed() {
    // The title and buttons are descendants of the canvas object and go with it.
    if (_currentCanvas) platform::Destroy(_currentCanvas.get());
}

void EditorAdsSimulator::OnGrantRewardButtonPressed() {
    if (_rewardButton) platform::Destroy(_rewardButton.get());
}

void EditorAdsSimulator::CreateNewCanvas(const std::string& titleText, bool createRewardButton) {
    platform::Canvas& canvas = platform::ui::CreateCanvas("EditorAdsSimulator", kOverlaySortingOrder);
    canvas.renderMode = platform::Canvas::RenderMode::ScreenSpaceOverlay;
    _currentCanvas = &canvas.gameObject();
    platform::RectTransform& root = canvas.rectTransform();

    platform::RectTransform& back = platform::ui::CreateRect("Back", root);
    platform::ui::Stretch(back);
    back.gameObject().AddComponent<platform::Image>()->color = {0.5f, 0.5f, 0.5f, 1};

    platform::RectTransform& title = platform::ui::CreateRect("Title", root);
    title.SetAnchors({0.5f, 1}, {0.5f, 1});
    title.SetSizeDelta({200, 50});
    title.SetAnchoredPosition({0, -100});
    BlackLabel(title, titleText);

    platform::RectTransform& close = BottomCentre("Close Button", root, {0, 200}, {200, 100});
    close.gameObject().AddComponent<platform::Image>();
    close.gameObject().AddComponent<platform::Button>()->onClick.AddListener([] {
        EditorAdsSimulator::Instance().OnCloseButtonPressed();
    });
    BlackLabel(platform::ui::CreateRect("Close Button Text", close, {}, {150, 100}), "CLOSE");

    if (!createRewardButton) return;
    // An offset of 320 against the close button's 200, both 100 high, leaves a gap of 20 units
    // between the two.
    platform::RectTransform& grant = BottomCentre("Grant Reward Button", root, {0, 320}, {200, 100});
    _rewardButton = &grant.gameObject();
    grant.gameObject().AddComponent<platform::Image>();
    grant.gameObject().AddComponent<platform::Button>()->onClick.AddListener([] {
        EditorAdsSimulator::Instance().OnGrantRewardButtonPressed();
    });
    BlackLabel(platform::ui::CreateRect("Grant Reward Button Text", grant, {}, {150, 100}), "GRANT REWARD").fontSize =
        30;
}
