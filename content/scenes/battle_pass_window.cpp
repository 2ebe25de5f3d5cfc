/*
 * Builds the lobby's battle pass screens out of rectangles, labels and marks, and hands pointers
 * to the parts to the `Lobby` components that run them. The builders fill the components' fields
 * once; later the button listeners call back into the components through a `Ref` that is tested
 * first. No step is made here: the window only holds the template's name, so
 * `RegisterBattlePassStep` has to have run in the world before a step is created from it. The
 * window and the buy window inside it are both left inactive for other code to open.
 */
#include "content/scenes/battle_pass_window.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/tracks/lobby_buy_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "lobby/ui/ui_tabs_controller.h"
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

using Lobby::Lobby_BattlepassSubItem;
using Lobby::Lobby_UIBattlePassItem;

// Seven steps fit the viewport: each shows 140 of its 280.
constexpr platform::Vector2 kStep{900, 280};

// Makes one reward cell of 330 by 136 and fills its component's fields. Children made later draw
// over earlier ones, so the order below is the layering: icons and caption, then the marks, then
// the darkening sheet, and the Take button on top. The button's name comes from the caller, which
// keeps the free and the premium button of one step apart.
Lobby_BattlepassSubItem& Cell(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                              const char* takeName) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {330, 136});
    auto* cell = rect.gameObject().AddComponent<Lobby_BattlepassSubItem>();
    cell->background = &look::Fill(rect, Palette::panelInset);
    cell->background->raycastTarget = false;
    platform::RectTransform& icon = platform::ui::CreateRect("Icon", rect, {-110, 15}, {90, 90});
    cell->image = &look::Fill(icon, Palette::icon);
    cell->image->raycastTarget = false;
    // The hero icon has the same place and size as the plain icon, so it covers that one when both
    // are on.
    platform::RectTransform& heroIcon = platform::ui::CreateRect("HeroIcon", rect, {-110, 15}, {90, 90});
    cell->heroImage = &look::Fill(heroIcon, Palette::playerSide);
    cell->heroImage->raycastTarget = false;
    platform::RectTransform& strip = platform::ui::CreateRect("CaptionStrip", rect, {50, 8}, {220, 108});
    look::Fill(strip, Palette::panel).raycastTarget = false;
    cell->underImageText = &Label(strip, "Caption", "", {}, {214, 104});
    cell->count = &Label(rect, "Count", "", {-110, -50}, {90, 50});
    // The lock and the taken mark share one corner, so the two cannot be read side by side;
    // showing one means hiding the other.
    cell->lockImage = &Mark(rect, "Lock", {145, 55}, {30, 30}, Palette::enemySide);
    cell->okImage = &Mark(rect, "Taken", {145, 55}, {30, 30}, Palette::playerSide);
    cell->canTakeSelection = &Mark(rect, "CanTake", {0, -72}, {330, 6}, Palette::primaryButton);
    cell->heroUpgradeArrow = &Mark(rect, "HeroUpgrade", {-70, 55}, {26, 26}, Palette::primaryButton);
    cell->particles = &Mark(rect, "Sparkle", {145, -55}, {18, 18}, Palette::icon);
    cell->darker = &Mark(rect, "Darker", {}, {330, 136}, Hex(0x000000, 0.45f));
    // While the reward can be taken its button covers the caption; the icon still tells the kind.
    platform::Button& take = ButtonOn(rect, takeName, "Take", {50, 8}, {226, 114}, Palette::primaryButton);
    // The field takes the button's object rather than the button, so that caption and background
    // go on and off with it. At 226 by 114 it covers the 220 by 108 caption strip with 3 to spare
    // on each side.
    cell->takeButton = &take.gameObject();
    take.gameObject().SetActive(false);
    return *cell;
}

// A step: its number, the bar segment, the free cell and the premium cell.
void BuildStep(platform::GameObject& root) {
    // Anchors and pivot are both at the bottom centre, so a step's anchored position is the place
    // of its lower edge, and steps stack upward from the foot of their parent.
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta(kStep);
    auto* step = root.AddComponent<Lobby_UIBattlePassItem>();
    step->itemRect = &rect;
    step->lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::RectTransform& track = platform::ui::CreateRect("Track", rect, {0, 75}, {24, 150});
    look::Fill(track, Palette::panel).raycastTarget = false;
    platform::RectTransform& bar = platform::ui::CreateRect("Bar", track, {}, {24, 150});
    // With the pivot at its lower end and y at -75, half of the track's 150, the bar stands on the
    // track's foot, and a change of its height moves only the upper end.
    bar.SetPivot({0.5f, 0});
    bar.SetAnchoredPosition({0, -75});
    look::Fill(bar, Palette::playerSide).raycastTarget = false;
    step->bar = &bar;
    step->endPoint = &platform::ui::CreateRect("EndPoint", rect, {0, 150}, {10, 10});
    step->levelBackgroundActive = &Mark(rect, "Reached", {0, 75}, {80, 80}, Palette::secondaryButton);
    step->levelBackgroundUnactive = &Mark(rect, "Unreached", {0, 75}, {80, 80}, Palette::disabled);
    step->levelText = &Label(rect, "Number", "", {0, 75}, {80, 80});
    step->point = &platform::ui::CreateRect("Point", rect, {0, 75}, {10, 10}).transform();
    // Both listeners below hold this `Ref` and test it, so a press that arrives after the step is
    // gone does nothing instead of following a dead pointer.
    const platform::Ref<Lobby_UIBattlePassItem> ref(step);
    step->normalItem = &Cell(rect, "FreeCell", {-270, 75}, "TakeFreeStep");
    step->passItem = &Cell(rect, "PremiumCell", {270, 75}, "TakePremiumStep");
    step->normalItem->takeButton->GetComponent<platform::Button>()->onClick.AddListener(step, [ref] {
        if (ref) ref->TakeNormal();
    });
    step->passItem->takeButton->GetComponent<platform::Button>()->onClick.AddListener(step, [ref] {
        if (ref) ref->TakePass();
    });
    // Made after the premium cell and all its children, so this sheet, as large as the cell, lies
    // over them, the Take button included.
    step->moveToBuyBattlePass = &Mark(*step->passItem->gameObject().GetComponent<platform::RectTransform>(),
                                      "PremiumLock", {}, {330, 136}, Hex(0x000000, 0.35f));
}

// A tab of the window's strip: its button, lit while its page shows.
void AddTab(UI::UITabsController& tabs, platform::RectTransform& page, platform::RectTransform& body,
            const std::string& name, const std::string& caption, float x) {
    // Each page is hidden as it becomes a tab, so none shows until `SelectTab` picks one.
    page.gameObject().SetActive(false);
    UI::UITabsController::Tab& tab = tabs.AddTab(page.gameObject());
    // Read after `AddTab` has grown the list: the first call gets 0, the second 1. The order of
    // the calls in `AddBattlePassWindow` therefore decides which page an index opens. The listener
    // copies the number, so it does not depend on the `tab` reference.
    const int index = static_cast<int>(tabs.tabs.size()) - 1;
    platform::Button& button = ButtonOn(body, name, caption, {x, -680}, {440, 100}, Palette::secondaryButton);
    auto* look = button.gameObject().AddComponent<UI::UITabButton>();
    look->activeImage = &Mark(*button.rectTransform(), "Active", {0, -44}, {440, 12}, Palette::primaryButton);
    look->unactiveImage = &Mark(*button.rectTransform(), "Inactive", {0, -44}, {440, 12}, Palette::panel);
    // Unlit to begin with; from here on the tab's selected and closed events switch the light.
    look->Active(false);
    const platform::Ref<UI::UITabButton> lookRef(look);
    tab.OnTabSelected.Add(look, [lookRef] {
        if (lookRef) lookRef->Active(true);
    });
    tab.OnTabClosed.Add(look, [lookRef] {
        if (lookRef) lookRef->Active(false);
    });
    button.onClick.AddListener(&tabs, [ref = platform::Ref<UI::UITabsController>(&tabs), index] {
        if (ref) ref->SelectTab(index);
    });
}

// How the pass pays, in a few lines.
void BuildInfoPage(platform::RectTransform& page) {
    Label(page, "InfoTitle", "How the pass works", {0, 560}, {900, 100}, look::kTitleSize);
    const char* lines[] = {
        "Every level won gives a point; boss levels and quests give more.",
        "Each step your points reach gives its free reward.",
        "The premium pass adds the second reward of every step.",
        "When the season ends, points and steps begin again.",
    };
    // Rows are 170 high and step down by 200, which leaves gaps of 30: the four lines stand at
    // 380, 180, -20 and -220. A fifth would stand at -420.
    float y = 380;
    for (const char* line : lines) {
        platform::RectTransform& row = platform::ui::CreateRect("InfoRow", page, {0, y}, {900, 170});
        look::Fill(row, Palette::panelInset).raycastTarget = false;
        Label(row, "Text", line, {}, {860, 160});
        y -= 200;
    }
}

}  // namespace

// The name registered here is the one `AddBattlePassWindow` stores in `window->item`, so both have
// to use the same constant.
void RegisterBattlePassStep(platform::World& world) { world.templates().Register(kBattlePassStepTemplate, BuildStep); }

// The pass window uses this widget too and keeps the result as its `battlePassFinalChest`. Both
// texts start blank and the bar at width 0; the component holds pointers to them to fill in.
Lobby::Lobby_BattlePassFinalChest& AddNextRewardWidget(platform::RectTransform& parent, float x, float y) {
    platform::RectTransform& rect = platform::ui::CreateRect("NextReward", parent, {x, y}, {600, 130});
    look::Fill(rect, Palette::panelInset).raycastTarget = false;
    auto* widget = rect.gameObject().AddComponent<Lobby::Lobby_BattlePassFinalChest>();
    widget->lobbyData = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    platform::RectTransform& level = platform::ui::CreateRect("Level", rect, {-240, 0}, {110, 110});
    look::Fill(level, Palette::panel).raycastTarget = false;
    widget->levelText = &Label(level, "Text", "", {}, {106, 106});
    platform::RectTransform& track = platform::ui::CreateRect("Bar", rect, {30, -30}, {380, 36});
    look::Fill(track, Palette::panel).raycastTarget = false;
    platform::RectTransform& fill = platform::ui::CreateRect("Fill", track, {-190, 0}, {0, 36});
    // The pivot is on the left edge and x is -190, half of the track's 380, so the fill starts at
    // the track's left end and grows to the right: a width of 190 reaches the middle.
    fill.SetPivot({0, 0.5f});
    look::Fill(fill, Palette::playerSide).raycastTarget = false;
    widget->value = &fill;
    widget->text = &Label(rect, "Progress", "", {30, 25}, {380, 56});
    platform::RectTransform& icon = platform::ui::CreateRect("Icon", rect, {250, 0}, {90, 90});
    widget->icon = &look::Fill(icon, Palette::icon);
    widget->icon->raycastTarget = false;
    widget->particles = &Mark(rect, "Ready", {290, 50}, {20, 20}, Palette::primaryButton);
    return *widget;
}

// Built from the back to the front: shade, body, pages, track and last the buy window, each
// drawing over what came before. The window's fields are filled as the parts appear, so it is
// complete only on return.
Lobby::Lobby_UIBattlePassWindow& AddBattlePassWindow(platform::RectTransform& parent) {
    platform::RectTransform& windowRect = platform::ui::CreateRect(kBattlePassWindowName, parent, {}, look::kReference);
    platform::GameObject& windowObject = windowRect.gameObject();
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = &look::Fill(windowRect, Palette::shade);
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, {0, 20}, {1000, 1500});
    look::Fill(body, Palette::panel);
    animations->window = &body.transform();
    auto* window = windowObject.AddComponent<Lobby::Lobby_UIBattlePassWindow>();
    window->windowAnimations = animations;
    window->item = kBattlePassStepTemplate;
    window->seasonNameText = &Label(body, "Season", "", {-150, 680}, {500, 90}, look::kTitleSize);
    platform::Button& close = ButtonOn(body, "CloseBattlePass", "Close", {380, 680}, {200, 90}, Palette::secondaryButton);
    const platform::Ref<Lobby::Lobby_UIBattlePassWindow> ref(window);
    close.onClick.AddListener(window, [ref] {
        if (ref) ref->Hide();
    });
    // Two pages on a strip at the foot of the window: the track, and how the pass pays.
    auto* tabs = windowObject.AddComponent<UI::UITabsController>();
    platform::RectTransform& passPage = platform::ui::CreateRect("PassPage", body, {}, {1000, 1500});
    platform::RectTransform& infoPage = platform::ui::CreateRect("InfoPage", body, {}, {1000, 1500});
    AddTab(*tabs, passPage, body, "PassTab", "Rewards", -250);
    AddTab(*tabs, infoPage, body, "InfoTab", "How it works", 250);
    BuildInfoPage(infoPage);
    // Comes after both `AddTab` calls: they hide the pages and connect the buttons' lights, so a
    // selection made earlier would be undone or leave its button dark.
    tabs->SelectTab(0);
    // Lies on the page beside the track, not inside it: the track's object goes into
    // `mainWindowHolder`, so it can be switched off while this text stays visible.
    window->reachToOpen = &Label(passPage, "ReachToOpen", "", {0, 0}, {800, 120});
    platform::RectTransform& main = platform::ui::CreateRect("Track", passPage, {0, -40}, {960, 1300});
    window->mainWindowHolder.emplace_back(&main.gameObject());
    window->battlePassFinalChest = &AddNextRewardWidget(main, -160, 570);
    platform::Button& buy = ButtonOn(main, "BuyBattlePass", "Premium", {330, 570}, {260, 110}, Palette::primaryButton);
    window->buyBattlePassButton = &buy;
    // Relies on `ButtonOn` making the caption the button's first child. The marks put on the
    // button below come after it and do not shift it. The price text of the buy window is found
    // the same way.
    window->battlepassText = buy.transform().GetChild(0).gameObject().GetComponent<platform::Text>();
    buy.onClick.AddListener(window, [ref] {
        if (ref) ref->OpenBuyBattlePassWindow();
    });
    window->isHaveBattlepassCheckIcon = &Mark(*buy.rectTransform(), "Owned", {110, 40}, {30, 30}, Palette::playerSide);
    window->battlepassBlink = &Mark(*buy.rectTransform(), "Blink", {-110, 40}, {20, 20}, Palette::textOnLight);
    Label(main, "FreeLane", "Free", {-270, 478}, {330, 60});
    Label(main, "PremiumLane", "Premium", {270, 478}, {330, 60});
    platform::RectTransform& viewport = platform::ui::CreateRect("Viewport", main, {0, -70}, {960, 1030});
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    platform::RectTransform& content = platform::ui::CreateRect("Content", viewport, {}, {940, 1030});
    // The content stands on the viewport's foot with its pivot there: made taller, it grows upward
    // beyond the mask while its lower end stays where it was.
    content.SetAnchors({0.5f, 0}, {0.5f, 0});
    content.SetPivot({0.5f, 0});
    content.SetAnchoredPosition({0, 0});
    window->content = &content;
    // A child of the content, so it moves along with the steps when the track scrolls.
    platform::RectTransform& marker = platform::ui::CreateRect("Marker", content, {}, {110, 40});
    look::Fill(marker, Palette::primaryButton).raycastTarget = false;
    window->targetPoint = &marker;

    // The premium pass's buy window, over the track.
    platform::RectTransform& buyRect = platform::ui::CreateRect("BuyBattlePassWindow", windowRect, {}, look::kReference);
    // The buy window is a child of the pass window, so it disappears with it, and it is made last,
    // so it draws over the track.
    platform::GameObject& buyObject = buyRect.gameObject();
    auto* buyAnimations = buyObject.AddComponent<Keldrath_Game::WindowAnimations>();
    buyAnimations->background = &look::Fill(buyRect, Palette::shade);
    platform::RectTransform& buyBody = platform::ui::CreateRect("Body", buyRect, {}, {800, 600});
    look::Fill(buyBody, Palette::panel);
    buyAnimations->window = &buyBody.transform();
    auto* buyWindow = buyObject.AddComponent<Lobby::Lobby_BuyBattlePassWindow>();
    buyWindow->windowAnimations = buyAnimations;
    // The two windows point at each other: this one back to the pass window, and
    // `buyBattlePassWindow` below at this one.
    buyWindow->window = window;
    Label(buyBody, "Title", "Premium pass", {0, 200}, {700, 100}, look::kTitleSize);
    Label(buyBody, "Text", "Every premium reward of the season", {0, 80}, {700, 100});
    // "Buy" until the store tells the local price.
    platform::Button& pay = ButtonOn(buyBody, "BuyPremiumPass", "Buy", {0, -80}, {320, 120}, Palette::primaryButton);
    buyWindow->_costText = pay.transform().GetChild(0).gameObject().GetComponent<platform::Text>();
    pay.onClick.AddListener(buyWindow, [b = platform::Ref<Lobby::Lobby_BuyBattlePassWindow>(buyWindow)] {
        if (b) b->OnPremiumBattlePassPressed();
    });
    platform::Button& back = ButtonOn(buyBody, "CloseBuyPass", "Close", {0, -220}, {240, 90}, Palette::secondaryButton);
    back.onClick.AddListener(buyWindow, [b = platform::Ref<Lobby::Lobby_BuyBattlePassWindow>(buyWindow)] {
        if (b) b->Hide();
    });
    // A switch of its own, apart from the outer window's: opening the pass window does not bring
    // the buy window up with it.
    buyObject.SetActive(false);
    window->buyBattlePassWindow = buyWindow;
    windowObject.SetActive(false);
    return *window;
}

}  // namespace content
