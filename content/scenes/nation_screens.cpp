/*
 * Builds the nations page and the nation window that its buttons share. The window comes first
 * because each button keeps a pointer to it, and the buttons then register themselves with the
 * page component. The window draws on its own canvas, while a separate camera looks at a far-off
 * stage with a holder for the unit figure. Components are wired while their objects are inactive,
 * so they do not go live with empty fields.
 */
#include "content/scenes/nation_screens.h"

#include <array>
#include <string>

#include "content/palette.h"
#include "content/ui_look.h"
#include "framework/config/e_unit_nation.h"
#include "framework/popups/window_animations.h"
#include "lobby/nations/ui_character_button.h"
#include "lobby/nations/ui_characters_window.h"
#include "lobby/nations/ui_nation_info_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using platform::RectTransform;

// Apart from the level, the lobby's world and the hero viewer's stage.
constexpr platform::Vector3 kStage{60, -600, 0};
// Over the lobby's screens (5), under the level canvas with its counters and tab bar (10).
constexpr int kWindowSorting = 6;
// Over the lobby's and the level's cameras, under the hero viewer's (20).
constexpr float kCameraDepth = 15;

// The nations of the world map's regions, in the map's order.
constexpr std::array<EUnitNation, 5> kNations{EUnitNation::Barbarian, EUnitNation::Viking, EUnitNation::Amazon,
                                              EUnitNation::Georgia, EUnitNation::Egipt};

// Binds a button to a method of the owner. The owner is passed to AddListener and also held as a
// Ref, which is tested before the call, so a press after the owner is gone is ignored.
template <class T, class F>
void OnPress(platform::Button& button, T& owner, F call) {
    const platform::Ref<T> ref(&owner);
    button.onClick.AddListener(&owner, [ref, call] {
        if (T* o = ref.get()) (o->*call)();
    });
}

// Builds the stage, the camera and the window canvas under one root object, then returns the
// window still inactive. Text fields start empty, and the window component receives pointers to
// everything it has to fill or move.
UI::UINationInfoWindow& BuildNationWindow(platform::Scene& scene) {
    platform::World& world = scene.world();
    platform::GameObject& root = scene.CreateObject("NationInfo");
    platform::Transform& stage = world.CreateObject("NationStage", &root.transform()).transform();
    // Set as a world position; the camera and the unit holder are children with local offsets, so
    // moving kStage moves the whole set. The camera ends up at (60, -600.7, -10), ten units from
    // the holder along z.
    stage.SetPosition(kStage);
    platform::GameObject& lens = world.CreateObject("NationCamera", &stage);
    lens.transform().SetLocalPosition({0, -0.7f, -10});
    auto* camera = lens.AddComponent<platform::Camera>();
    camera->depth = kCameraDepth;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = Palette::panelInset;
    camera->fieldOfView = 45;
    // The camera starts switched off, so the stage costs no rendering and covers nothing until it
    // is enabled through previewCamera.
    camera->SetEnabled(false);
    platform::Transform& holder = world.CreateObject("UnitHolder", &stage).transform();

    platform::Canvas& canvas = platform::ui::CreateCanvas("NationInfoCanvas", kWindowSorting, &root.transform());
    // CreateCanvas has to supply the CanvasScaler, because the lookup result is dereferenced at
    // once.
    look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    platform::GameObject& windowObject = canvas.gameObject();
    // Switched off before the window component is added, so that component cannot become active
    // until its fields below are set. Nothing here switches it back on.
    windowObject.SetActive(false);
    RectTransform& ui = canvas.rectTransform();
    auto* window = windowObject.AddComponent<UI::UINationInfoWindow>();
    window->unitHolder = &holder;
    window->previewCamera = camera;
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    // Clear: the stage shows through; it only keeps presses off the lobby's world.
    animations->background = &look::Fill(ui, Hex(0x000000, 0.0f));
    animations->alpha = 0;
    window->animations = animations;

    // The animated part is this body, not the canvas: header, stats and buttons are its children
    // and move together, while the background stays outside it.
    RectTransform& body = platform::ui::CreateRect("NationBody", ui, {}, look::kReference);
    animations->window = &body.transform();
    // Below the currency counters: the name, the nation's line and its projectiles.
    RectTransform& header = platform::ui::CreateRect("NationHeader", body, {0, 640}, {980, 300});
    look::Fill(header, Palette::panel);
    RectTransform& iconRect = platform::ui::CreateRect("UnitIcon", header, {-400, 60}, {120, 120});
    window->icon = &look::Fill(iconRect, Palette::icon);
    window->icon->raycastTarget = false;
    window->nationText = &look::Label(header, "NationName", "", {40, 80}, {760, 90}, look::kTitleSize);
    window->descText = &look::Label(header, "NationDescription", "", {0, -30}, {940, 70});
    window->weaponText = &look::Label(header, "NationWeapon", "", {0, -105}, {940, 60});

    // The figure stands between the header and the stats; the level arrows beside it. The arrows say
    // ahead and behind: a control named next is the level end's way on.
    platform::Button& prevLevel = look::ButtonOn(body, "LevelBehind", "<", {-420, 120}, {130, 130}, Palette::secondaryButton);
    platform::Button& nextLevel = look::ButtonOn(body, "LevelAhead", ">", {420, 120}, {130, 130}, Palette::secondaryButton);
    OnPress(prevLevel, *window, &UI::UINationInfoWindow::Prev);
    OnPress(nextLevel, *window, &UI::UINationInfoWindow::Next);

    // Spans -530 to -230 in height, and the header's lower edge is at 490, which leaves 720 units
    // for the figure. The bottom row of buttons starts 30 units lower, at -560.
    RectTransform& stats = platform::ui::CreateRect("NationStats", body, {0, -380}, {980, 300});
    look::Fill(stats, Palette::panel);
    platform::GameObject& badge = look::Mark(stats, "LevelBadge", {0, 95}, {260, 90}, Palette::panelInset);
    RectTransform& badgeRect = *badge.GetComponent<RectTransform>();
    // The caption covers -125 to 25 and the value 30 to 120, so both fit the badge's half width of
    // 130 with a gap of 5 between them.
    look::Label(badgeRect, "LevelName", "Level", {-50, 0}, {150, 80});
    window->levelText = &look::Label(badgeRect, "LevelValue", "", {75, 0}, {90, 80}, look::kTitleSize);
    window->levelBadge = &badge.transform();
    const char* names[] = {"Power", "Health", "Arrows"};
    // Paired with names by index, so both arrays must keep the same order: index 2 puts the
    // "Arrows" caption over projectilesText. The entries are addresses of the window's fields, and
    // the loop writes each new label straight into its field.
    platform::Ref<platform::Text>* values[] = {&window->powerText, &window->healthText, &window->projectilesText};
    for (int i = 0; i < 3; ++i) {
        // Gives columns at -320, 0 and 320; labels 300 wide leave 20 between columns.
        const float x = -320.0f + 320.0f * static_cast<float>(i);
        look::Label(stats, std::string(names[i]) + "Name", names[i], {x, -5}, {300, 60});
        *values[i] = &look::Label(stats, std::string(names[i]) + "Value", "", {x, -85}, {300, 80}, look::kTitleSize);
    }

    platform::Button& prevNation =
        look::ButtonOn(body, "NationBehind", "< Nation", {-340, -620}, {300, 120}, Palette::secondaryButton);
    platform::Button& close = look::ButtonOn(body, "NationClose", "Close", {0, -620}, {300, 120}, Palette::primaryButton);
    platform::Button& nextNation =
        look::ButtonOn(body, "NationAhead", "Nation >", {340, -620}, {300, 120}, Palette::secondaryButton);
    OnPress(prevNation, *window, &UI::UINationInfoWindow::PrevNation);
    OnPress(nextNation, *window, &UI::UINationInfoWindow::NextNation);
    OnPress(close, *window, &UI::UINationInfoWindow::Hide);
    // Only the two nation arrows go in this list; the level arrows and the close button are left
    // out.
    window->buttons = {&prevNation.gameObject(), &nextNation.gameObject()};
    return *window;
}

// Builds one grid cell and appends its item to the page's buttons, so the list follows the order
// of the calls. The position is left at zero because the grid layout places the cell.
void BuildNationButton(RectTransform& grid, EUnitNation nation, UI::UINationInfoWindow& window,
                       SuperWeapons::UICharactersWindow& page) {
    // The enum's number makes the object name distinct for each nation.
    const std::string id = std::to_string(static_cast<int>(nation));
    RectTransform& rect = platform::ui::CreateRect("NationButton " + id, grid, {}, {460, 200});
    platform::Image& back = look::Fill(rect, Palette::panelInset);
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    auto* item = rect.gameObject().AddComponent<UI::UICharacterButton>();
    item->nation = nation;
    item->button = button;
    item->backgrounds = {&back};
    item->disabledColor = Palette::disabled;
    item->uiNationInfoWindow = &window;
    RectTransform& icon = platform::ui::CreateRect("Icon", rect, {-150, 0}, {130, 130});
    item->icon = &look::Fill(icon, Palette::icon);
    item->icon->raycastTarget = false;
    item->text = &look::Label(rect, "NationName", "", {70, 0}, {290, 80});
    item->text->color = Palette::textOnDark;
    // Over the icon only: the name stays readable.
    platform::GameObject& darker = look::Mark(rect, "Darker", {-150, 0}, {130, 130}, Palette::shade);
    // A child of the shade, so it appears and disappears with it. Its offset counts from the
    // shade's centre at -150: 210 puts it at x 60 in the cell, and its height range of -90 to -40
    // starts right below the nation name.
    look::Label(*darker.GetComponent<RectTransform>(), "Locked", "Locked", {210, -65}, {290, 50}).color =
        Palette::textOnDark;
    item->darker = &darker;
    OnPress(*button, *item, &UI::UICharacterButton::Click);
    page.buttons.emplace_back(item);
}

}  // namespace

// Expects a page object that has no UICharactersWindow yet, and adds one after the window and the
// grid exist.
void BuildNationsPage(RectTransform& page, platform::Scene& scene) {
    UI::UINationInfoWindow& window = BuildNationWindow(scene);
    RectTransform& grid = platform::ui::CreateRect("NationsGrid", page, {0, 250}, {960, 840});
    auto* layout = grid.gameObject().AddComponent<platform::GridLayoutGroup>();
    // Two columns need 460 + 30 + 460 = 950 of the 960 width. Five nations make three rows, 3 *
    // 200 + 2 * 30 = 660 of the 840 height, so a fourth row of 200 plus its spacing would not fit.
    layout->cellSize = {460, 200};
    layout->spacing = {30, 30};
    layout->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    platform::GameObject& holder = page.gameObject();
    // Keeps the page's own active flag so the last line can restore it: a page that arrives hidden
    // stays hidden. In between, the component is added to an inactive object and cannot start with
    // a null nationWindow or an empty button list.
    const bool active = holder.activeSelf();
    holder.SetActive(false);
    auto* nations = holder.AddComponent<SuperWeapons::UICharactersWindow>();
    nations->nationWindow = &window;
    for (EUnitNation nation : kNations) BuildNationButton(grid, nation, window, *nations);
    holder.SetActive(active);
}

}  // namespace content
