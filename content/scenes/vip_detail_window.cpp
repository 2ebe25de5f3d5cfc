/*
 * Builds the VIP pop-up once, hidden, over the shop window. It lays out the body, the three terms
 * and the links, and puts the parts that will change or be pressed into fields of the window
 * component. No click handler is attached here, and the prices and the terms text stay blank, so
 * filling and serving them is left to that component.
 */
#include "content/scenes/vip_detail_window.h"

#include <string>

#include "content/palette.h"
#include "content/scenes/shop_pack.h"
#include "content/ui_look.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"

namespace content {

namespace {

using platform::RectTransform;
using platform::Vector2;

// Over the counters and the tab bar, as the shop's other pop-ups.
constexpr int kPopupSorting = 30;
// Three of these, 330 apart, leave gaps of 30 and take 960 of the body's 1000.
constexpr Vector2 kTerm{300, 200};

// Returns the button and hands its price label out through the last argument. Every call
// overwrites that pointer, so the caller stores it before making the next term.
platform::Button& Term(RectTransform& body, const std::string& name, const std::string& caption, float x,
                       platform::Text*& price) {
    platform::Button& button = look::ButtonOn(body, name, caption, {x, -10}, kTerm, Palette::primaryButton);
    RectTransform& face = *button.gameObject().GetComponent<RectTransform>();
    // The caption above, the price below it.
    button.gameObject().GetComponentInChildren<platform::Text>(true)->GetComponent<RectTransform>()->SetAnchoredPosition({0, 40});
    // Added after the caption was looked up: that search takes a text among the children, and a
    // price made earlier could be found in its place.
    price = &look::Label(face, "Price", "", {0, -45}, {kTerm.x - 10, 70});
    look::KeepReadable(button, *price);
    return button;
}

}  // namespace

UI_Shop_VIPSubsriptionDetailWindow& BuildVipDetailWindow(RectTransform& shopWindow) {
    RectTransform& rect = platform::ui::CreateRect("VIPDetailWindow", shopWindow, {}, look::kReference);
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    // Without the override the nested canvas would sort with its parent, and the order set next
    // would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPopupSorting;
    // A canvas of its own needs its own raycaster for its buttons to be pressed.
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    look::Fill(rect, Palette::shade);
    auto* window = rect.gameObject().AddComponent<UI_Shop_VIPSubsriptionDetailWindow>();
    // Despite the name, this is the pop-up's root object and not the Canvas component.
    window->_canvas = &rect.gameObject();
    window->_lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");

    // Between the counters and the tab bar, which stay over the shade.
    RectTransform& body = platform::ui::CreateRect("Body", rect, {0, 40}, {1000, 1440});
    look::Fill(body, Palette::panel);
    look::Write(body, "Title", "VIP subscription", {-80, 640}, {760, 100}, look::kTitleSize);
    window->_closeButton = &look::ButtonOn(body, "Close", "Close", {390, 640}, {180, 100}, Palette::secondaryButton);
    look::Write(body, "Chest", "Every day, a VIP chest with", {0, 545}, {900, 70});
    window->_rewardsGridContainer = &BuildPackGrid(body, "Rewards", {0, 320}, {960, 392});

    platform::Text* price = nullptr;
    window->_vipWeekButton = &Term(body, "VIPWeekButton", "1 week", -330, price);
    window->_costWeekText = price;
    window->_vipMonthButton = &Term(body, "VIPMonthButton", "1 month", 0, price);
    window->_costMonthText = price;
    window->_vipYearButton = &Term(body, "VIPYearButton", "1 year", 330, price);
    window->_costYearText = price;

    platform::Text& terms = look::Write(body, "TermsText", "", {0, -340}, {940, 380});
    window->_termsText = &terms;
    window->_termsButton = &look::ButtonOn(body, "TermsButton", "Terms", {-230, -615}, {380, 110}, Palette::secondaryButton);
    window->_policyButton =
        &look::ButtonOn(body, "PolicyButton", "Privacy", {230, -615}, {380, 110}, Palette::secondaryButton);
    rect.gameObject().SetActive(false);
    return *window;
}

}  // namespace content
