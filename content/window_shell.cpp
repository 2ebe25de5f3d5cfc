/*
 * Builds the frame of a pop-up under a parent: a shaded window of the reference size and a panel
 * inside it, both handed to the animation component that moves them. Callers put their content
 * into the returned body.
 */
#include "content/window_shell.h"

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace content {

WindowShell AddWindowShell(platform::RectTransform& parent, const char* name, platform::Vector2 bodyAt,
                           platform::Vector2 bodySize, int sortingOrder) {
    platform::RectTransform& windowRect = platform::ui::CreateRect(name, parent, {}, look::kReference);
    platform::GameObject& windowObject = windowRect.gameObject();
    auto* canvas = windowObject.AddComponent<platform::Canvas>();
    // Without the override a nested canvas would sort with its parent and the order below would
    // have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    windowObject.AddComponent<platform::GraphicRaycaster>();
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    // The shade sits on the window itself and the body is its child, so the panel is drawn over
    // it.
    animations->background = &look::Fill(windowRect, Palette::shade);
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, bodyAt, bodySize);
    look::Fill(body, Palette::panel);
    animations->window = &body.transform();
    // The shell holds references and owns nothing, so it must not be used after the window is
    // destroyed.
    return {windowRect, *animations, body};
}

}  // namespace content
