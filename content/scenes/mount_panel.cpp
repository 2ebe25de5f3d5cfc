/*
 * Builds two stacked button groups under one UIElephantsControl and stores their buttons, icons
 * and holder objects in its fields. Clicks go back to that control through member-function
 * pointers. The objects start under a root of their own, and AttachToLevelCanvas is given that
 * root as the target to move. Both the attach component and the control are queued in the initer's
 * startables, the attach one first.
 */
#include "content/scenes/mount_panel.h"

#include "content/scenes/level_canvas_attach.h"

#include <string>

#include "framework/flow/game_manager.h"
#include "framework/flow/initer.h"
#include "level_ui/controls/ui_elephants_control.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Keldrath_Game::UI::UIElephantsControl;

// Makes an image-backed button with an icon and a caption, and returns it for the caller to store.
// With centred rects the icon spans -30 to 50 in height and the caption -60 to -30, so they meet
// without overlapping. Pass a null icon when the panel has no use for the image.
platform::Button& PanelButton(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                              platform::Vector2 at, platform::Image** icon,
                              void (UIElephantsControl::*handler)(), UIElephantsControl& panel) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {180, 120});
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    platform::RectTransform& glyph = platform::ui::CreateRect("Icon", rect, {0, 10}, {80, 80});
    auto* image = glyph.gameObject().AddComponent<platform::Image>();
    image->raycastTarget = false;
    if (icon) *icon = image;
    auto* label = platform::ui::CreateRect("Caption", rect, {0, -45}, {180, 30}).gameObject().AddComponent<platform::Text>();
    label->SetText(caption);
    label->raycastTarget = false;
    // The listener holds a Ref and tests it on each click, so a click that arrives after the panel
    // is gone does nothing.
    button->onClick.AddListener([p = platform::Ref<UIElephantsControl>(&panel), handler] {
        if (auto* c = p.get()) (c->*handler)();
    });
    return *button;
}

}  // namespace

void AddMountPanel(platform::Scene& scene, Initer& initer) {
    platform::GameObject& root = scene.CreateObject("MountControls");
    auto& rect = *root.AddComponent<platform::RectTransform>();
    auto* attach = root.AddComponent<AttachToLevelCanvas>();
    attach->target = &root.transform();
    initer.startables.emplace_back(attach);

    platform::RectTransform& panelRect = platform::ui::CreateRect("MountPanel", rect, {-400, -250}, {240, 600});
    auto* panel = panelRect.gameObject().AddComponent<UIElephantsControl>();

    platform::RectTransform& buttons = platform::ui::CreateRect("TurnButtons", panelRect, {}, {240, 300});
    // Reused for both buttons: the second PanelButton call overwrites it, so each icon must be
    // stored before the next call.
    platform::Image* icon = nullptr;
    panel->elephantButton = &PanelButton(buttons, "MountButton", "Move", {0, 70}, &icon,
                                         &UIElephantsControl::ElephantButton, *panel);
    panel->elephantTurnIcon = icon;
    panel->nextTurnButton = &PanelButton(buttons, "EndTurnButton", "End turn", {0, -70}, &icon,
                                         &UIElephantsControl::NextTurnButton, *panel);
    panel->nextTurnIcon = icon;
    panel->buttonsHolder = &buttons.gameObject();

    // Steps of 140 between buttons 120 tall leave gaps of 20. The stay button is not kept in a
    // field, as its click handler is its only link to the panel.
    platform::RectTransform& controls = platform::ui::CreateRect("StepButtons", panelRect, {}, {240, 420});
    panel->moveForwardButton = &PanelButton(controls, "StepForwardButton", "Forward", {0, 140}, nullptr,
                                            &UIElephantsControl::MoveElephantForward, *panel);
    (void)PanelButton(controls, "StayButton", "Stay", {0, 0}, nullptr, &UIElephantsControl::CloseControlsButton,
                      *panel);
    panel->moveBackwardButton = &PanelButton(controls, "StepBackButton", "Back", {0, -140}, nullptr,
                                             &UIElephantsControl::MoveElephantBackward, *panel);
    panel->elephantsControlsHolder = &controls.gameObject();

    initer.startables.emplace_back(panel);
}

}  // namespace content
