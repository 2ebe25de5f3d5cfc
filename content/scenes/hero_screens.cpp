/*
 * Builds the lobby's heroes page and a separate scene in which one hero is viewed on a 3D stage
 * under its own screen. RegisterHeroScreens stores the button's and the scene's builders by name,
 * and BuildHeroesPage gives its window the button's template name, not an object. In the preview
 * scene the viewer and its screen point at each other: the viewer is added first, passed to
 * BuildViewerScreen, and then receives the finished screen. The page and the viewer are wired
 * while their objects are inactive. Taps reach the components through listeners that hold Refs.
 */
#include "content/scenes/hero_screens.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/heroes/lobby_hero_viewer_ui.h"
#include "lobby/heroes/ui_hero_button.h"
#include "lobby/heroes/ui_heroes_window.h"
#include "lobby/income/lobby_coins_manager.h"
#include "lobby/income/lobby_ui_chest_window.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using platform::RectTransform;

// Far from the level and the other stages: the viewer's camera sees its hero alone.
constexpr platform::Vector3 kStage{0, -600, 0};
// Over the lobby (5) and the level canvas with its tab bar (10).
constexpr int kViewerSorting = 30;

// A fill bar with its text over it.
Lobby::Lobby_UIChestWindow::Bar MakeBar(RectTransform& parent, platform::Vector2 at, platform::Vector2 size) {
    // The returned struct only points at objects that live under `parent`. Siblings draw in the
    // order they are made, so the text has to come after the fill to stay visible on it.
    Lobby::Lobby_UIChestWindow::Bar bar;
    RectTransform& body = platform::ui::CreateRect("Bar", parent, at, size);
    // Bars also sit on the hero button, where a bar that caught taps would leave a dead patch.
    look::Fill(body, Palette::panel).raycastTarget = false;
    RectTransform& fill = platform::ui::CreateRect("Fill", body, {}, size);
    look::Fill(fill, Palette::secondaryButton).raycastTarget = false;
    bar.bar = &body;
    bar.value = &fill;
    bar.text = &look::Label(body, "Text", "", {}, size, look::kTextSize);
    bar.text->color = Palette::textOnDark;
    return bar;
}

void BuildHeroButton(platform::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta({300, 400});
    look::Fill(rect, Palette::panelInset);
    auto* button = root.AddComponent<platform::Button>();
    auto* hero = root.AddComponent<UI::UIHeroButton>();
    hero->button = button;
    RectTransform& icon = platform::ui::CreateRect("Icon", rect, {0, 60}, {170, 170});
    hero->icon = &look::Fill(icon, Palette::icon);
    // The icon lies over the button's face, so it lets taps through to it.
    hero->icon->raycastTarget = false;
    hero->heroName = &look::Label(rect, "HeroName", "", {0, -60}, {280, 60});
    hero->heroName->color = Palette::textOnDark;
    platform::GameObject& plate = look::Mark(rect, "LevelPlate", {-105, 160}, {70, 70}, Palette::panel);
    hero->levelText = &look::Label(*plate.GetComponent<RectTransform>(), "Level", "", {}, {70, 70});
    hero->bar = MakeBar(rect, {0, -140}, {260, 56});
    // The level plate and the bar are listed together so they can be switched off as one. The name
    // and the icon are left out and stay visible.
    hero->toDisable = {&plate, &hero->bar.bar->gameObject()};
    platform::GameObject& mark = look::Mark(rect, "Selected", {105, 160}, {60, 60}, Palette::dropTarget);
    hero->isActive = &mark;
    // Over the silhouette only: the name stays readable.
    platform::GameObject& darker = look::Mark(rect, "Darker", {0, 60}, {170, 170}, Palette::shade);
    // The position counts from the darker's centre, which is at y 60 in the button: 60 - 200 =
    // -140, exactly where the bar is. The word takes the bar's place when the bar is disabled. As
    // a child of the darker it also shows and hides with it.
    look::Label(*darker.GetComponent<RectTransform>(), "Locked", "Locked", {0, -200}, {260, 60}).color =
        Palette::textOnDark;
    hero->darker = &darker;
    const platform::Ref<UI::UIHeroButton> ref(hero);
    // The Ref is tested on each tap, so a button destroyed by then is not called.
    button->onClick.AddListener(hero, [ref] {
        if (ref) ref->Click();
    });
}

// The viewer's screen: name, level and bar at the top, the stats, and the
// choose, upgrade and back buttons at the bottom.
HeroesView::Lobby_HeroViewerUI& BuildViewerScreen(RectTransform& ui, HeroesView::Lobby_HeroViewer& viewer) {
    auto* screen = ui.gameObject().AddComponent<HeroesView::Lobby_HeroViewerUI>();
    screen->lobbyHeroViewer = &viewer;
    // Below the lobby's currency counters, which stay in view over it.
    RectTransform& top = platform::ui::CreateRect("Header", ui, {0, 690}, {900, 260});
    look::Fill(top, Palette::panel);
    screen->nameText = &look::Label(top, "Name", "", {0, 70}, {800, 90}, look::kTitleSize);
    platform::GameObject& plate = look::Mark(top, "LevelPlate", {-380, -50}, {90, 90}, Palette::panelInset);
    screen->levelText = &look::Label(*plate.GetComponent<RectTransform>(), "Level", "", {}, {90, 90});
    screen->bar = MakeBar(top, {60, -50}, {700, 70});

    RectTransform& stats = platform::ui::CreateRect("Stats", ui, {0, -420}, {900, 220});
    look::Fill(stats, Palette::panel);
    const char* names[] = {"Power", "Health", "Arrows"};
    // These point at the screen's own fields, so the loop below fills them directly. Both arrays
    // must keep the same order, and the loop's bound must match their length.
    platform::Ref<platform::Text>* values[] = {&screen->powerText, &screen->healthText, &screen->projectilesText};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -300, 0 and 300. Labels 280 wide then leave 20 between columns, and the outer
        // ones end at 440 from the centre, inside the panel's half width of 450.
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        look::Label(stats, std::string(names[i]) + "Name", names[i], {x, 50}, {280, 60});
        *values[i] = &look::Label(stats, std::string(names[i]) + "Value", "", {x, -40}, {280, 70}, look::kTitleSize);
    }

    platform::Button& choose = look::ButtonOn(ui, "ChooseButton", "Choose", {-220, -640}, {400, 130}, Palette::primaryButton);
    screen->chooseButton = &choose;
    // Passing true makes the search include inactive objects, so the caption is found whatever its
    // state.
    screen->chooseText = choose.gameObject().GetComponentInChildren<platform::Text>(true);
    screen->checkMark = &look::Mark(*choose.GetComponent<RectTransform>(), "Check", {170, 35}, {44, 44}, Palette::dropTarget);
    platform::Button& upgrade = look::ButtonOn(ui, "UpgradeButton", "Upgrade", {220, -640}, {400, 130}, Palette::secondaryButton);
    screen->upgradeButton = &upgrade;
    platform::Button& back = look::ButtonOn(ui, "BackButton", "Back", {0, -820}, {400, 110}, Palette::secondaryButton);
    screen->backButton = &back;

    const platform::Ref<HeroesView::Lobby_HeroViewerUI> ref(screen);
    choose.onClick.AddListener(screen, [ref] {
        if (ref) ref->ChooseButton();
    });
    upgrade.onClick.AddListener(screen, [ref] {
        if (ref) ref->UpgradeButton();
    });
    // Back closes the whole viewer and not just the screen, so it needs a Ref of its own to the
    // viewer.
    const platform::Ref<HeroesView::Lobby_HeroViewer> viewerRef(&viewer);
    back.onClick.AddListener(screen, [viewerRef] {
        if (viewerRef) viewerRef->Hide();
    });
    return *screen;
}

void BuildHeroPreview(platform::Scene& scene) {
    platform::World& world = scene.world();
    platform::GameObject& root = scene.CreateObject("HeroViewer");
    // The viewer's fields are still empty when it is added. The root stays inactive until the
    // camera, the spawners, the screen and the fader are all set.
    root.SetActive(false);
    auto* viewer = root.AddComponent<HeroesView::Lobby_HeroViewer>();
    // The 3D stage stands apart; the screen's canvas stays at the root.
    platform::Transform& stage = world.CreateObject("Stage", &root.transform()).transform();
    // The stage takes a world position and its children take local ones. Moving kStage therefore
    // moves the camera, the light and both spawners together.
    stage.SetPosition(kStage);

    platform::GameObject& lens = world.CreateObject("HeroCamera", &stage);
    // The hero's spot is at the stage's origin, so the camera stands 11 back and 0.9 up from it,
    // at about (0, -599.1, -11) in the world.
    lens.transform().SetLocalPosition({0, 0.9f, -11});
    auto* camera = lens.AddComponent<platform::Camera>();
    // A camera with a higher depth draws later. With the solid clear below, it paints over what
    // cameras of lower depth have drawn instead of mixing with it.
    camera->depth = 20;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = Palette::panelInset;
    camera->fieldOfView = 45;
    viewer->camera = camera;
    world.CreateObject("HeroLight", &stage).AddComponent<platform::Light>()->intensity = 1.1f;
    viewer->environmentSpawner = &world.CreateObject("EnvironmentSpawner", &stage).transform();
    platform::GameObject& spot = world.CreateObject("CharacterSpawner", &stage);
    spot.transform().SetLocalPosition({0, 0, 0});
    viewer->characterSpawner = &spot.transform();

    platform::Canvas& canvas = platform::ui::CreateCanvas("HeroViewerCanvas", kViewerSorting, &root.transform());
    look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    RectTransform& ui = canvas.rectTransform();
    viewer->ui = &BuildViewerScreen(ui, *viewer);
    // Made last so that it lies over the rest of the screen. It starts fully transparent and
    // inactive and ignores taps, so it can't block the buttons beneath it.
    RectTransform& fade = platform::ui::CreateRect("Fader", ui, {}, look::kReference);
    viewer->fader = &look::Fill(fade, Hex(0x000000, 0.0f));
    viewer->fader->raycastTarget = false;
    fade.gameObject().SetActive(false);
    // The lobby's hub hides it once it has started, until a hero is shown.
    root.SetActive(true);
}

}  // namespace

void RegisterHeroScreens(platform::World& world) {
    world.templates().Register(kHeroButtonTemplate, BuildHeroButton);
    world.scenes().Register(kHeroPreviewScene, BuildHeroPreview);
}

void BuildHeroesPage(RectTransform& page, UI::UITabsController& tabs, int pageIndex) {
    RectTransform& grid = platform::ui::CreateRect("HeroesGrid", page, {0, 250}, {960, 840});
    auto* layout = grid.gameObject().AddComponent<platform::GridLayoutGroup>();
    // Three columns fill the grid's width exactly: 3 * 300 + 2 * 30 = 960. Two rows take 2 * 400 +
    // 30 = 830 of its 840 height. A change to the cell or the spacing has to be matched in the
    // rect above.
    layout->cellSize = {300, 400};
    layout->spacing = {30, 30};
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    platform::GameObject& holder = page.gameObject();
    // The page's state is saved and put back, not forced on, so a page that was hidden stays
    // hidden after the window is added.
    const bool active = holder.activeSelf();
    holder.SetActive(false);
    auto* window = holder.AddComponent<SuperWeapons::UIHeroesWindow>();
    // Only the name is stored, so the template has to be registered by the time the window makes
    // its buttons.
    window->heroButton = kHeroButtonTemplate;
    window->content = &grid.transform();
    window->heroesList = HeroesListObject::Get(HeroesListObject::kAssetName);
    window->tabs = &tabs;
    window->pageIndex = pageIndex;
    holder.SetActive(active);
}

}  // namespace content
