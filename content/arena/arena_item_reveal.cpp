/*
 * Builds the window that shows a won item and registers its builder in the world's template list.
 * An instance carries its own canvas, scaler and raycaster, and the window component gets pointers
 * to the shade, icon and text made here. Icon and text start without content.
 */
#include "content/arena/arena_item_reveal.h"

#include "arena/view/get_arena_item_chest_animate_window.h"
#include "content/palette.h"
#include "content/ui_look.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// Over the profile window (30) and everything under it.
constexpr int kRevealSorting = 40;

void BuildReveal(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    look::FitWindow(*root.AddComponent<platform::CanvasScaler>());
    root.AddComponent<platform::Canvas>()->sortingOrder = kRevealSorting;
    root.AddComponent<platform::GraphicRaycaster>();
    auto* window = root.AddComponent<UI::GetArenaItemChestAnimateWindow>();
    // The shade takes the taps while the item is shown.
    window->background = &look::Fill(rect, Palette::shade);
    platform::RectTransform& icon = platform::ui::CreateRect("ItemRevealIcon", rect, {0, 80}, {320, 320});
    window->icon = &look::Fill(icon, Palette::icon);
    // Taps on the icon pass through it, so the shade behind receives them there too.
    window->icon->raycastTarget = false;
    window->text = &look::Label(rect, "ItemRevealText", "", {0, -220}, {900, 110}, 64);
    // The template is built inactive, so an instance stays unseen until something activates it.
    root.SetActive(false);
}

}  // namespace

void RegisterArenaItemReveal(platform::World& world) {
    world.templates().Register(kArenaItemRevealTemplate, BuildReveal);
}

}  // namespace content
