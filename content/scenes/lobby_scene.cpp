/*
 * Registers the lobby scene and holds the code that builds it. The build creates the manager with
 * its camera and world, then a canvas whose hub component collects the main screen's buttons,
 * strip and windows, then one page for each other tab. Last, it ties main screen and pages to the
 * bottom bar's show and hide events. Widgets are made first and then written into component
 * fields, and click handlers hold weak references, so a handler does nothing once its target is
 * gone.
 */
#include "arena/match/arena_match_launch.h"
#include "content/scenes/lobby_scene.h"

#include <array>
#include <string>

#include "content/palette.h"
#include "content/scenes/hero_screens.h"
#include "content/scenes/income_chest_window.h"
#include "content/scenes/lobby_offer_buttons.h"
#include "content/scenes/lobby_progress_windows.h"
#include "content/scenes/lobby_world.h"
#include "content/scenes/nation_screens.h"
#include "content/scenes/skins_screens.h"
#include "content/ui_look.h"
#include "content/templates/weapon_page.h"
#include "framework/constants/constants.h"
#include "lobby/analytics/lobby_analytics_manager.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/lobby_links.h"
#include "lobby/lobby_manager.h"
#include "lobby/heroes/lobby_buy_hero_button.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/skins/skins_window.h"
#include "lobby/ui/lobby_ui_display_level_text.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "lobby/ui/ui_level_visual.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "lobby/world/lobby_selection_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Keldrath_Game::UI::UIBottomPanel;
using platform::RectTransform;

// Below the level canvas (10): its counters and tab bar stay over the lobby.
constexpr int kLobbySorting = 5;
// Ordinary steps only; the boss cell is added after them, so the strip shows ten cells.
constexpr int kStripItems = 9;

RectTransform& Rect(RectTransform& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

platform::Image& Fill(RectTransform& rect, const platform::Color& colour) {
    auto* image = rect.gameObject().AddComponent<platform::Image>();
    image->color = colour;
    return *image;
}

// The text gets a child object of its own, so it can be moved or resized without touching the
// parent's rect.
platform::Text& Label(RectTransform& parent, const std::string& name, const std::string& text, platform::Vector2 at,
                      platform::Vector2 size, float fontSize, const platform::Color& colour) {
    auto* label = Rect(parent, name, at, size).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = platform::TextAnchor::MiddleCenter;
    return *label;
}

// The fill image goes on the button's own object and the caption on a child named "Label", which
// callers can look up to restyle.
platform::Button& ButtonOn(RectTransform& parent, const std::string& name, const std::string& caption,
                           platform::Vector2 at, platform::Vector2 size, const platform::Color& colour) {
    RectTransform& rect = Rect(parent, name, at, size);
    Fill(rect, colour);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    // The font follows the height: a button 170 high gets 76.5, one 110 high gets 49.5. TextOn
    // picks the text colour to suit the fill.
    Label(rect, "Label", caption, {}, size, size.y * 0.45f, Palette::TextOn(colour));
    return *button;
}

// The button for a hero whose offer was seen and not taken: a holder that
// stays on (its component waits and listens) and the face it shows with the
// hero's icon and name.
void AddBuyHeroButton(RectTransform& main) {
    RectTransform& holder = Rect(main, "SeenHero", {0, -180}, {300, 120});
    auto* buy = holder.gameObject().AddComponent<Lobby::Lobby_BuyHeroButton>();
    platform::Button& face = ButtonOn(holder, "SeenHeroButton", "", {}, {300, 120}, Palette::secondaryButton);
    auto& faceRect = *face.gameObject().GetComponent<RectTransform>();
    // This is the empty caption ButtonOn has just made, reused for the hero's name. It is moved
    // right to make room for the icon: 220 wide at x 35 it starts at -75, exactly where the
    // 60-wide icon at -105 ends.
    platform::Text* name = face.gameObject().GetComponentInChildren<platform::Text>();
    name->rectTransform()->SetAnchoredPosition({35, 0});
    name->rectTransform()->SetSizeDelta({220, 110});
    name->fontSize = look::kTextSize;
    buy->text = name;
    platform::Image& icon = Fill(Rect(faceRect, "Icon", {-105, 0}, {60, 60}), Palette::icon);
    // Taps on the icon must fall through to the face beneath it.
    icon.raycastTarget = false;
    buy->icon = &icon;
    buy->button = &face;
    const platform::Ref<Lobby::Lobby_BuyHeroButton> ref(buy);
    face.onClick.AddListener(buy, [ref] {
        if (auto* b = ref.get()) b->ShowHeroOffer();
    });
    // Init comes last, when the text, icon, button and click listener are all in place.
    buy->Init();
}

// A page of the tab bar: a full-screen panel with its title at the top.
RectTransform& Page(RectTransform& parent, const std::string& name, const std::string& title) {
    RectTransform& page = Rect(parent, name, {0, 0}, {1080, 1920});
    Fill(page, Palette::panel);
    Label(page, "Title", title, {0, 620}, {900, 120}, 64, Palette::textOnDark);
    // Pages start hidden; the bar's show event, bound through BindPage, turns them on.
    page.gameObject().SetActive(false);
    return page;
}

// Builds the level strip: nine step cells and a larger boss cell, each with a background and a
// mark, all handed to one visual component that the hub keeps as its level progress.
void BuildStrip(RectTransform& screen, Lobby::Lobby_UIManager& hub) {
    RectTransform& strip = Rect(screen, "Progress", {0, 380}, {1000, 110});
    auto* visual = strip.gameObject().AddComponent<UI::UILevelVisual>();
    visual->maxScale = {1.15f, 1.15f, 1};
    using S = UI::UILevelVisualItem::EVisualItemState;
    // Cells are 80 wide at a pitch of 96, so 16 stays free between them. Centres run from -440 to
    // 328 for the ninth cell.
    const float step = 96;
    for (int i = 0; i < kStripItems; ++i) {
        RectTransform& cell = Rect(strip, "Step " + std::to_string(i + 1), {-440 + step * i, 0}, {80, 80});
        auto* item = cell.gameObject().AddComponent<UI::UILevelVisualItem>();
        item->background = &Fill(cell, Palette::stepLocked);
        // Each row pairs a state with a sprite name and a colour. The background was filled with
        // the locked colour, so a cell looks locked until a state is applied.
        item->state = {{S::Completed, "StepDone", Palette::stepPassed},
                       {S::Current, "StepCurrent", Palette::stepCurrent},
                       {S::Future, "StepAhead", Palette::stepLocked}};
        RectTransform& mark = Rect(cell, "Mark", {0, 0}, {44, 44});
        item->icon = &Fill(mark, Palette::chestMark);
        item->icons = {{UI::UILevelVisualItem::IconKind::Chest, "ChestMark", Palette::chestMark},
                       {UI::UILevelVisualItem::IconKind::HardLevel, "HardMark", Palette::hardMark}};
        // A step's mark starts hidden, as not every step has a chest or a hard level; the boss's
        // mark below is left on.
        mark.gameObject().SetActive(false);
        visual->items.emplace_back(item);
    }
    // The extra 10 makes up for the boss being 20 wider than a step: its centre is -440 + 864 + 10
    // = 434, its left edge 384, and the ninth cell ends at 368, so the gap is again 16.
    RectTransform& boss = Rect(strip, "Boss", {-440 + step * kStripItems + 10, 0}, {100, 100});
    auto* bossItem = boss.gameObject().AddComponent<UI::UILevelVisualItem>();
    bossItem->background = &Fill(boss, Palette::stepBoss);
    RectTransform& bossMark = Rect(boss, "Mark", {0, 0}, {60, 60});
    bossItem->icon = &Fill(bossMark, Palette::hardMark);
    visual->bossItem = bossItem;
    // The boss item gets no state or icon tables; its sprite name is set on the visual instead.
    visual->bossSprite = "Boss";
    hub.levelProgress = visual;
}

// The magic tab: a strip of three pages, the weapons last.
void BuildMagicPage(RectTransform& page, platform::Scene& scene) {
    platform::World& world = scene.world();
    // A tab is known by its index, so the order of names, the AddTab calls and the buttons must
    // agree. To add a page, extend names and both arrays' sizes together, and fill the new body
    // below.
    auto* tabs = page.gameObject().AddComponent<UI::UITabsController>();
    const std::array<const char*, 3> names{"Heroes", "Nations", "Weapons"};
    std::array<RectTransform*, 3> pages{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        RectTransform& body = Rect(page, std::string(names[i]) + "Page", {0, -120}, {1000, 1500});
        pages[i] = &body;
        body.gameObject().SetActive(false);
        tabs->AddTab(body.gameObject());
    }
    // The 0 is the place of "Heroes" in names and has to change if that order does.
    BuildHeroesPage(*pages[0], *tabs, 0);
    BuildNationsPage(*pages[1], scene);
    // The weapons page comes from a registered template. If none is found, the body stays empty
    // but its tab button is still made.
    if (const platform::ObjectTemplate* weapons = world.templates().Find(kWeaponPageTemplate))
        world.Instantiate(*weapons, &pages[2]->transform());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centres fall at x -340, 0 and 340; with a width of 320 this leaves 20 between buttons.
        platform::Button& button = ButtonOn(page, std::string(names[i]) + "Tab", names[i],
                                            {-340 + 340.0f * static_cast<float>(i), 760}, {320, 110},
                                            Palette::secondaryButton);
        // The listener captures its own copy of the index, because it runs long after the loop
        // variable is gone.
        const int index = static_cast<int>(i);
        const platform::Ref<UI::UITabsController> ref(tabs);
        button.onClick.AddListener(tabs, [ref, index] {
            if (auto* t = ref.get()) t->SelectTab(index);
        });
    }
    // Selected only after all bodies are added and filled, so the magic page opens on the heroes.
    tabs->SelectTab(0);
}

// Each page shows with its tab; the listeners go with the lobby's objects.
void BindPage(platform::Event<>& show, platform::Event<>& hide, platform::GameObject& page) {
    // Subscribing does not apply the bar's present state: a tab opened earlier sends no event to
    // this page. BuildLobby therefore sets the main screen and the skins page by hand at its end.
    const platform::Ref<platform::GameObject> ref(&page);
    show.Add(&page, [ref] {
        if (ref) ref->SetActive(true);
    });
    hide.Add(&page, [ref] {
        if (ref) ref->SetActive(false);
    });
}

// Order matters here. The manager exists before the world that is built around it, and the hub
// before the widgets that register with it. The raycasters are gathered only after the windows and
// pages are made, with inactive ones included, so hidden screens also count as covering the world.
// The bar is bound last, when each page it switches exists.
void BuildLobby(platform::Scene& scene) {
    platform::World& world = scene.world();
    platform::GameObject& root = scene.CreateObject("Lobby");
    auto* manager = root.AddComponent<Lobby::Lobby_Manager>();
    manager->analyticsManager = root.AddComponent<Lobby::Lobby_AnalyticsManager>();
    manager->dataController = root.AddComponent<Lobby::Lobby_DataController>();

    platform::GameObject& cameraObject = scene.CreateObject("LobbyCamera");
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = Palette::panel;
    // Built switched off, so the lobby camera draws nothing until it is enabled; the manager holds
    // the reference.
    camera->SetEnabled(false);
    manager->lobbyCamera = camera;
    manager->sun = scene.CreateObject("Sun").AddComponent<platform::Light>();
    BuildLobbyWorld(scene, *manager, *camera);

    platform::GameObject& canvasObject = scene.CreateObject("LobbyCanvas");
    auto& canvasRect = *canvasObject.AddComponent<RectTransform>();
    look::FitWindow(*canvasObject.AddComponent<platform::CanvasScaler>());
    auto* canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas->sortingOrder = kLobbySorting;
    canvasObject.AddComponent<platform::GraphicRaycaster>();
    auto* hub = canvasObject.AddComponent<Lobby::Lobby_UIManager>();
    hub->canvases.emplace_back(canvas);
    hub->baseGameUIElementsCanvas = canvas;
    manager->lobbyUIManager = hub;

    // No backdrop: the lobby's world shows through the battle tab (the camera clears to the panel colour).
    RectTransform& main = Rect(canvasRect, kLobbyMainScreen, {0, 0}, {1080, 1920});
    // The label starts empty. The display component sits on the same object as the text, which is
    // why it can fetch it from there on the next line.
    auto* caption = Label(main, "Caption", "", {0, 540}, {700, 130}, 84, Palette::textOnDark)
                        .gameObject()
                        .AddComponent<Lobby::Lobby_UIDisplayLevelText>();
    caption->levelCount = caption->gameObject().GetComponent<platform::Text>();
    hub->levelDisplayText = caption;
    BuildStrip(main, *hub);
    platform::Button& play = ButtonOn(main, kLobbyPlayButton, "Play", {0, -560}, {520, 170}, Palette::primaryButton);
    const platform::Ref<Lobby::Lobby_UIManager> hubRef(hub);
    play.onClick.AddListener(hub, [hubRef] {
        if (auto* h = hubRef.get()) h->StartBattle();
    });
    // The play button is an entry of its own in the holders, beside the groups that the progress
    // and offer builders add.
    hub->buttonsHolder.emplace_back(&play.gameObject());
    // The timed chests, the battle pass and the glory road: their buttons, badges and windows.
    (void)AddProgressWindows(canvasRect, main, *hub);
    AddLobbyOfferButtons(main, *hub);
    AddBuyHeroButton(main);
    Lobby::Lobby_UIChestWindow& income = AddIncomeChestWindow(canvasRect);
    // The income window is registered three times: as the hub's named window, in the hub's common
    // window list, and with the manager. A replacement window has to be set in all three.
    hub->incomeChestWindow = &income;
    hub->windows.emplace_back(&income);
    manager->incomeChestWindow = &income;

    RectTransform& shop = Page(canvasRect, "ShopPage", "Shop");
    RectTransform& magic = Page(canvasRect, "MagicPage", "Magic");
    BuildMagicPage(magic, scene);
    RectTransform& skins = Page(canvasRect, "SkinsPage", "Skins");
    Keldrath_Game::UI::Skins::SkinsWindow& skinsWindow = BuildSkinsWindow(skins);
    RectTransform& map = Page(canvasRect, "MapPage", "Map");
    RectTransform& arena = Page(canvasRect, "ArenaPage", "Arena");
    // The arena page's match button (the tab opens from thirteen completed levels).
    ButtonOn(arena, "OpenArena", "Fight", {0, -200}, {520, 170}, Palette::primaryButton)
        .onClick.AddListener(&arena.gameObject(), [&world] { (void)Arena::ArenaMatchLaunch::Open(world); });
    // The links are optional hooks. Without buildShopPage the shop tab shows just the titled
    // panel.
    const auto& links = Lobby::LobbyLinks::Get();
    if (links.buildShopPage) links.buildShopPage(shop.gameObject());
    // The lobby's screens and windows take the taps that fall on them before the world does.
    if (Lobby::Lobby_SelectionManager* selection = manager->selectionManager.get())
        for (platform::GraphicRaycaster* r : canvasObject.GetComponentsInChildren<platform::GraphicRaycaster>(true))
            selection->AddRaycaster(r);

    // Without a bar the lobby is still complete, but no tab events are bound: the main screen
    // stays active as built and the other pages stay hidden.
    UIBottomPanel* bar = UIBottomPanel::Instance.get();
    if (!bar) return;
    BindPage(bar->_onBattleShow, bar->_onBattleHide, main.gameObject());
    BindPage(bar->_onShopShow, bar->_onShopHide, shop.gameObject());
    BindPage(bar->_onMagicShow, bar->_onMagicHide, magic.gameObject());
    BindPage(bar->_onSkinsWindowShow, bar->_onSkinsWindowHide, skins.gameObject());
    const platform::Ref<Keldrath_Game::UI::Skins::SkinsWindow> skinsRef(&skinsWindow);
    // A second listener on the same event, added after BindPage's: that one switches the page
    // object, this one tells the window. The window needs both, as the block at the end of this
    // function shows.
    bar->_onSkinsWindowShow.Add(&skinsWindow, [skinsRef] {
        if (skinsRef) skinsRef->OnShow();
    });
    bar->_onSkinsWindowHide.Add(&skinsWindow, [skinsRef] {
        if (skinsRef) skinsRef->OnHide();
    });
    // The map and the arena bring their own scenes; until then a titled page.
    if (!links.showMap) BindPage(bar->_onMapWindowShow, bar->_onMapWindowHide, map.gameObject());
    // When that scene is registered, the arena page built above is left unbound and stays hidden,
    // its match button with it.
    if (!world.scenes().Exists(std::string(Constants::ArenaViewSceneName)))
        BindPage(bar->_onArenaShow, bar->_onArenaHide, arena.gameObject());
    // The hook is checked twice. Here it decides whether to listen at all, so it must be set
    // before the lobby is built; inside the listeners it is fetched afresh, so one cleared later
    // is simply not called.
    if (links.shopPageShown) {
        bar->_onShopShow.Add(&shop.gameObject(), [] {
            if (const auto& shown = Lobby::LobbyLinks::Get().shopPageShown) shown(true);
        });
        bar->_onShopHide.Add(&shop.gameObject(), [] {
            if (const auto& shown = Lobby::LobbyLinks::Get().shopPageShown) shown(false);
        });
    }
    // The main screen was built active, so this is what hides it when another tab is already open.
    // A negative index counts as no tab chosen yet: -1 shows the battle screen, just as
    // BATTLE_INDEX does.
    main.gameObject().SetActive(bar->ActiveTabIndex() == UIBottomPanel::BATTLE_INDEX || bar->ActiveTabIndex() < 0);
    // The bar may have opened the skins tab before this scene was built.
    if (bar->ActiveTabIndex() == UIBottomPanel::SKINS_INDEX) {
        // Repeats by hand what the two show listeners would have done, activating the page before
        // calling OnShow.
        skins.gameObject().SetActive(true);
        skinsWindow.OnShow();
    }
}

}  // namespace

// Only hands over the builder under the lobby's scene name; this has to happen before that scene
// is loaded by name.
void RegisterLobbyScene(platform::World& world) {
    world.scenes().Register(std::string(Constants::LobbySceneName), BuildLobby);
}

}  // namespace content
