/*
 * Builds the income chest's window on top of the common window shell: two titled bars, a take
 * button and a close button. MakeBar makes each row and returns pointers to its parts, which the
 * window component keeps as its gold and gems bars. The texts and fills start empty, and the
 * window is returned hidden for its owner to initialise. Taps go to GrabCoins and Hide on that
 * component.
 */
#include "content/scenes/income_chest_window.h"

#include "content/palette.h"
#include "content/ui_look.h"
#include "content/window_shell.h"
#include "framework/popups/window_animations.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using look::ButtonOn;
using look::Label;

// The width of the empty track, and so the width at which the fill covers it completely.
constexpr float kBarWidth = 700;

// A titled bar whose fill grows from the left edge, its read-out over it.
Lobby::Lobby_UIChestWindow::Bar MakeBar(platform::RectTransform& body, const char* name, const char* title,
                                        const char* glyph, float y) {
    Lobby::Lobby_UIChestWindow::Bar out;
    platform::RectTransform& row = platform::ui::CreateRect(name, body, {0, y}, {900, 220});
    look::Fill(row, Palette::panelInset).raycastTarget = false;
    Label(row, "Title", title, {-220, 60}, {400, 70}).alignment = platform::TextAnchor::MiddleLeft;
    Label(row, "Glyph", glyph, {-400, -30}, {70, 70});
    platform::RectTransform& bar = platform::ui::CreateRect("Bar", row, {50, -30}, {kBarWidth, 70});
    look::Fill(bar, Palette::panel).raycastTarget = false;
    // The fill starts with no width. Anchor and pivot both sit on the track's left edge, so
    // widening it moves only the right end: a width of 350 covers the left half of the 700. With a
    // centred pivot it would spread both ways.
    platform::RectTransform& fill = platform::ui::CreateRect("Fill", bar, {}, {0, 70});
    fill.SetAnchors({0, 0.5f}, {0, 0.5f});
    fill.SetPivot({0, 0.5f});
    fill.SetAnchoredPosition({0, 0});
    look::Fill(fill, Palette::stepPassed).raycastTarget = false;
    out.bar = &bar;
    out.value = &fill;
    // Beside the title, clear of the fill.
    out.text = &Label(row, "Value", "", {300, 60}, {260, 70});
    // The bursts start at the bar and fly over the window.
    auto* drawer = bar.gameObject().AddComponent<Lobby::Lobby_UIRewardCoinsDrawer>();
    drawer->content = &body.transform();
    drawer->burstTemplate = "CoinBurst";
    out.rewardDrawer = drawer;
    return out;
}

}  // namespace

Lobby::Lobby_UIChestWindow& AddIncomeChestWindow(platform::RectTransform& parent) {
    const WindowShell shell = AddWindowShell(parent, kIncomeChestWindowName, {0, 40}, {1000, 900});
    platform::GameObject& windowObject = shell.window.gameObject();
    platform::RectTransform& body = shell.body;
    auto* window = windowObject.AddComponent<Lobby::Lobby_UIChestWindow>();
    window->windowAnimations = &shell.animations;
    Label(body, "Title", "Income chest", {-120, 360}, {640, 100}, look::kTitleSize);
    Label(body, "Hint", "Fills while you are away", {0, 260}, {900, 70});
    // Rows are 220 high, so this one spans y 0 to 220 and the gems row -250 to -30, with 30
    // between them. The take button's top is at -285, clear of both.
    window->goldBar = MakeBar(body, "CoinsBar", "Coins", "<sprite=4>", 110);
    window->gemsBar = MakeBar(body, "GemsBar", "Gems", "<sprite=5>", -140);
    platform::Button& take = ButtonOn(body, "TakeIncome", "Take", {0, -350}, {420, 130}, Palette::primaryButton);
    window->button = &take;
    // Both listeners copy this Ref and test it, so neither touches a window that is gone.
    const platform::Ref<Lobby::Lobby_UIChestWindow> ref(window);
    take.onClick.AddListener(window, [ref] {
        if (ref) ref->GrabCoins();
    });
    platform::Button& close = ButtonOn(body, "CloseIncome", "Close", {380, 360}, {200, 90}, Palette::secondaryButton);
    close.onClick.AddListener(window, [ref] {
        if (ref) ref->Hide();
    });
    windowObject.SetActive(false);
    return *window;
}

}  // namespace content
