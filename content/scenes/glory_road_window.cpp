/*
 * Builds the glory road window and the template for one step of its track. The window holds the
 * template's name, not a step, so RegisterGloryRoadStep has to run before steps are created from
 * it. Steps belong in the content object, which is anchored to the bottom of a clipped viewport
 * and grows upward. Both builders only create the parts and hand their pointers to the window or
 * step component, which fills in the texts and states later. The window is returned switched off.
 */
#include "content/scenes/glory_road_window.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using look::ButtonOn;
using look::Label;
using look::Mark;

using Lobby::Lobby_UIGloryRoadItem;

// The size of one step. Stacked edge to edge, a little under four steps fit in the window's
// viewport, which is 1180 high.
constexpr platform::Vector2 kStep{900, 300};

// A step: the bar segment on the left, the threshold, the reward card and its take button.
void BuildStep(platform::GameObject& root) {
    // The root comes as a plain object, so it needs a RectTransform before any interface child can
    // be attached.
    auto& rect = *root.AddComponent<platform::RectTransform>();
    // Stacked from the content's bottom: the track grows upward.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on the bottom edge, a step's position is that of its lower edge: a height of
    // 300 puts it directly on top of a step at 0.
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(kStep);
    auto* step = root.AddComponent<Lobby_UIGloryRoadItem>();
    step->itemRect = &rect;
    // Each step fetches the lobby data itself, since a template builder is given nothing but the
    // root.
    step->lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::RectTransform& track = platform::ui::CreateRect("Track", rect, {-380, 75}, {30, 150});
    look::Fill(track, Palette::panel).raycastTarget = false;
    platform::RectTransform& bar = platform::ui::CreateRect("Bar", track, {}, {30, 150});
    // The pivot is moved to the bottom and the bar set 75 below the track's centre, half the
    // track's 150. A change of height then fills or empties the bar from the bottom up.
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, -75});
    look::Fill(bar, Palette::playerSide).raycastTarget = false;
    step->bar = &bar;
    // Marks the top of the track: its centre at 75 plus half its height of 150.
    platform::RectTransform& end = platform::ui::CreateRect("EndPoint", rect, {-380, 150}, {10, 10});
    step->endPoint = &end;
    step->levelText = &Label(rect, "Threshold", "", {-250, 75}, {180, 70});
    platform::RectTransform& card = platform::ui::CreateRect("Card", rect, {120, 75}, {520, 140});
    step->background = &look::Fill(card, Palette::panelInset);
    step->background->raycastTarget = false;
    platform::RectTransform& icon = platform::ui::CreateRect("Icon", card, {-200, 0}, {100, 100});
    step->image = &look::Fill(icon, Palette::icon);
    step->image->raycastTarget = false;
    // Shares its place and size with the plain icon, so only one of the two should be visible at a
    // time.
    platform::RectTransform& heroIcon = platform::ui::CreateRect("HeroIcon", card, {-200, 0}, {100, 100});
    step->heroImage = &look::Fill(heroIcon, Palette::playerSide);
    step->heroImage->raycastTarget = false;
    platform::RectTransform& caption = platform::ui::CreateRect("CaptionStrip", card, {40, 0}, {360, 120});
    look::Fill(caption, Palette::panel).raycastTarget = false;
    step->underImageText = &Label(caption, "Caption", "", {}, {350, 116});
    step->count = &Label(card, "Count", "", {-140, -40}, {80, 50});
    // The lock and the taken mark occupy the same spot and stand for states that exclude each
    // other; the step component has to show one or neither.
    step->lockIcon = &Mark(card, "LockIcon", {230, 45}, {36, 36}, Palette::enemySide);
    step->takedIcon = &Mark(card, "TakenIcon", {230, 45}, {36, 36}, Palette::playerSide);
    step->canGrabOutline = &Mark(rect, "CanGrab", {120, 150}, {520, 8}, Palette::primaryButton);
    step->heroUpgradeArrow = &Mark(card, "HeroUpgrade", {-160, 40}, {30, 30}, Palette::primaryButton);
    // Covers the whole 520 by 140 card with 45% black. The take button belongs to the step, not to
    // the card, so it isn't among the parts this shade covers.
    step->darker = &Mark(card, "Darker", {}, {520, 140}, Hex(0x000000, 0.45f));
    const platform::Ref<Lobby_UIGloryRoadItem> ref(step);
    platform::Button& take = ButtonOn(rect, "TakeGloryStep", "Take", {300, -30}, {200, 80}, Palette::primaryButton);
    take.onClick.AddListener(step, [ref] {
        if (ref) ref->TakeButton();
    });
    step->takeButton = &take.gameObject();
    // Hidden until the step component offers the reward, so a fresh step can't be tapped for one.
    take.gameObject().SetActive(false);
    step->particles = &Mark(rect, "Sparkle", {380, 120}, {20, 20}, Palette::icon);
}

}  // namespace

void RegisterGloryRoadStep(platform::World& world) { world.templates().Register(kGloryRoadStepTemplate, BuildStep); }

// The caller gets a reference to the window component, while the object itself belongs to the
// parent's tree.
Lobby::Lobby_UIGloryRoadWindow& AddGloryRoadWindow(platform::RectTransform& parent) {
    platform::RectTransform& windowRect = platform::ui::CreateRect(kGloryRoadWindowName, parent, {}, look::kReference);
    platform::GameObject& windowObject = windowRect.gameObject();
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = &look::Fill(windowRect, Palette::shade);
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, {0, 20}, {1000, 1400});
    look::Fill(body, Palette::panel);
    animations->window = &body.transform();
    auto* window = windowObject.AddComponent<Lobby::Lobby_UIGloryRoadWindow>();
    window->windowAnimations = animations;
    window->item = kGloryRoadStepTemplate;
    Label(body, "Title", "Glory road", {0, 620}, {600, 100}, look::kTitleSize);
    platform::Button& close = ButtonOn(body, "CloseGloryRoad", "Close", {380, 620}, {200, 90}, Palette::secondaryButton);
    close.onClick.AddListener(window, [ref = platform::Ref<Lobby::Lobby_UIGloryRoadWindow>(window)] {
        if (ref) ref->Hide();
    });
    // A child of the body and not of the road, so this message can still show when the road holder
    // is switched off.
    window->reachToOpen = &Label(body, "ReachToOpen", "", {0, 0}, {800, 120});
    // Centred at -60 and 1180 high, the road spans -650 to 530 and so ends 40 below the title,
    // whose lower edge is at 570.
    platform::RectTransform& main = platform::ui::CreateRect("Road", body, {0, -60}, {960, 1180});
    window->mainWindowHolder = &main.gameObject();
    platform::RectTransform& viewport = platform::ui::CreateRect("Viewport", main, {}, {960, 1180});
    // Cuts off whatever part of the content lies outside the viewport; without it, a long track
    // would draw over the title and beyond the body.
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    platform::RectTransform& content = platform::ui::CreateRect("Content", viewport, {}, {940, 1180});
    content.SetAnchors({0.5f, 0}, {0.5f, 0});
    content.SetPivot({0.5f, 0});
    // Set again after the anchors and pivot have changed, so that the content's bottom edge sits
    // exactly on the viewport's.
    content.SetAnchoredPosition({0, 0});
    window->content = &content;
    // The marker is a child of the content, so it moves along with the steps when the content is
    // shifted.
    platform::RectTransform& marker = platform::ui::CreateRect("Marker", content, {}, {150, 64});
    look::Fill(marker, Palette::primaryButton).raycastTarget = false;
    Label(marker, "Power", "", {}, {146, 60});
    window->targetPoint = &marker;
    windowObject.SetActive(false);
    return *window;
}

}  // namespace content
