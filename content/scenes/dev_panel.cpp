/*
 * Builds the developer canvas: a button that toggles a panel, the panel's controls, a frame-rate
 * read-out and an object that listens for the screenshot key. The panel carries a DevCanvas
 * component, which gets pointers to its drop-downs, cost field and text, while most buttons call
 * its methods through a checked Ref. Buttons are laid out by one running row and column shared by
 * every group, so their order in the code is their order on screen. The toggle button and the
 * read-out hang beside the panel and stay visible when it's closed.
 */
#include "content/scenes/dev_panel.h"

#include <functional>
#include <string>

#include "content/palette.h"
#include "content/ui_look.h"

#include "battle/bastion/player_bastion.h"
#include "dev/dev_canvas.h"
#include "dev/tools/dev_overlay.h"
#include "dev/tools/dev_probes.h"
#include "dev/tools/editor_ads_simulator.h"
#include "dev/tools/trajectory_draw_editor.h"
#include "framework/log/fps_show.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// Above the level's screens, below the fader.
constexpr int kDevSortingOrder = 500;

// Returns a pointer because the fields that receive these labels are pointers; the label belongs
// to its parent's object tree.
platform::Text* Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size = {300, 60}) {
    return &look::Write(parent, name, text, at, size);
}

// Builds a button with its caption and, if given one, its click action. The caption's object is
// named after the button with " Text" added.
platform::Button& ButtonOn(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                           platform::Vector2 at, std::function<void()> click) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {480, 66});
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    look::Paint(*button, Palette::secondaryButton);
    Label(rect, name + " Text", caption, {}, {476, 62});
    // An empty function adds no listener. The mediation button relies on this: its action needs a
    // component that can be added only once the button exists.
    if (click) button->onClick.AddListener(std::move(click));
    return *button;
}

// The list starts without options and with a blank caption; filling it is left to the owner of the
// returned pointer.
platform::Dropdown* DropOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 at) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {480, 66});
    look::Fill(rect, Palette::panelInset);
    auto* drop = rect.gameObject().AddComponent<platform::Dropdown>();
    drop->captionText = Label(rect, "Label", "", {}, {476, 60});
    return drop;
}

}  // namespace

void AddDevPanel(platform::Scene& scene) {
    (void)scene;
    platform::Canvas& canvas = platform::ui::CreateCanvas(kDevCanvasName, kDevSortingOrder);
    look::FitWindow(*canvas.GetComponent<platform::CanvasScaler>());
    platform::RectTransform& root = canvas.rectTransform();
    // A card between the level's top read-outs and its merge buttons, so the
    // HUD stays in sight and no HUD text shows through the panel's.
    platform::RectTransform& panel = platform::ui::CreateRect(kDevPanelName, root, {0, 55}, {1000, 870});
    look::Fill(panel, Palette::panel);
    auto* dev = panel.gameObject().AddComponent<Keldrath_Game::DevCanvas>();
    // The clicks below capture this Ref, not the raw pointer, and test it first, so a click after
    // the component is gone does nothing.
    platform::Ref<Keldrath_Game::DevCanvas> ref(dev);
    platform::Ref<platform::GameObject> panelObject(&panel.gameObject());

    // The developer button at the top right opens and closes the panel.
    // Under the key slots, right of the level's number: over no other control.
    platform::RectTransform& open = platform::ui::CreateRect(kDevButtonName, root, {440, 790}, {160, 70});
    open.gameObject().AddComponent<platform::Image>();
    auto* openButton = open.gameObject().AddComponent<platform::Button>();
    look::Paint(*openButton, Palette::secondaryButton);
    Label(open, "DevButton Text", "DEV", {}, {150, 66});
    openButton->onClick.AddListener([panelObject] {
        // Flips the panel's own flag. The button is a child of the root, not of the panel, so it
        // stays there to open the panel again.
        if (panelObject) panelObject->SetActive(!panelObject->activeSelf());
    });

    dev->locationDrop = DropOn(panel, "Region", {-245, 385});
    dev->levelDrop = DropOn(panel, "Level", {245, 385});
    dev->nationsDrop = DropOn(panel, "Nation", {-245, 305});
    dev->randomLevelsText = Label(panel, "RandomLevels", "", {245, 305}, {480, 66});
    // A new region calls for a new list of levels. The chosen index is dropped here, so
    // UpdateLevelList has to read the selection itself.
    dev->locationDrop->onValueChanged.AddListener([ref](int) {
        if (ref) ref->UpdateLevelList();
    });
    platform::RectTransform& costRect = platform::ui::CreateRect("Cost", panel, {-245, 225}, {480, 66});
    look::Fill(costRect, Palette::panelInset);
    auto* cost = costRect.gameObject().AddComponent<platform::InputField>();
    // The field shows its text through this label, so the label must be assigned for input to be
    // visible.
    cost->textComponent = Label(costRect, "Text", "", {}, {476, 60});
    dev->cost = cost;

    using Op = void (Keldrath_Game::DevCanvas::*)();
    // One row of the button table: the name serves as both object name and caption, and the member
    // pointer is the method to call. To add a command, add a row.
    struct Entry {
        const char* name;
        Op op;
    };
    const Entry entries[] = {
        {"Select Level", &Keldrath_Game::DevCanvas::SelectLevel},
        {"Switch Random", &Keldrath_Game::DevCanvas::SwitchRandom},
        {"Set Units Nations", &Keldrath_Game::DevCanvas::SetUnitsNations},
        {"Storage Scroll", &Keldrath_Game::DevCanvas::SetStorageScroll},
        {"Buy Hero", &Keldrath_Game::DevCanvas::BuyHero},
        {"Next Level", &Keldrath_Game::DevCanvas::NextLevel},
        {"Add Money", &Keldrath_Game::DevCanvas::AddMoney},
        {"Message", &Keldrath_Game::DevCanvas::Message},
        {"Buy All Skins", &Keldrath_Game::DevCanvas::BuyAllSkins},
        {"Open All Magics", &Keldrath_Game::DevCanvas::OpenAllMagics},
        {"Add Offer", &Keldrath_Game::DevCanvas::AddOffer},
    };
    // The grid starts at height 145 and drops 75 after every second button. The 11 commands, two
    // ad buttons, the debugger and the arcs make 15 cells in 8 rows, the last at -380. Its lower
    // edge is at -413, inside the panel's -435. One cell is free there; a ninth row would fall
    // outside.
    float y = 145;
    int column = 0;
    for (const Entry& e : entries) {
        // The member pointer is copied out and captured by value because the table is a local
        // array that is gone by the time of a click.
        const Op op = e.op;
        ButtonOn(panel, e.name, e.name, {column == 0 ? -245.0f : 245.0f, y}, [ref, op] {
            if (ref) (ref.get()->*op)();
        });
        if (++column == 2) {
            column = 0;
            y -= 75;
        }
    }
    // The ad stand-in's overlays and the mediation's debugger.
    const struct {
        const char* name;
        // A plain function pointer is enough, as these lambdas capture nothing. The simulator is
        // looked up at the click, not while the panel is built.
        void (*show)();
    } adButtons[] = {
        {"Show Inter", [] { EditorAdsSimulator::Instance().ShowInterstitial(); }},
        {"Show Rewarded", [] { EditorAdsSimulator::Instance().ShowRewardedVideo(); }},
    };
    for (const auto& b : adButtons) {
        ButtonOn(panel, b.name, b.name, {column == 0 ? -245.0f : 245.0f, y}, b.show);
        if (++column == 2) {
            column = 0;
            y -= 75;
        }
    }
    platform::Button& mediation =
        ButtonOn(panel, "Mediation Debugger", "Mediation Debugger", {column == 0 ? -245.0f : 245.0f, y}, {});
    // The component goes on the button's own object, so both live and die together. Its listener
    // can be added only now, which is why the call above passes no action.
    platform::Ref<MediationDebuggerButton> debugger(mediation.gameObject().AddComponent<MediationDebuggerButton>());
    mediation.onClick.AddListener([debugger] {
        if (debugger) debugger->OpenMediationDebugger();
    });
    if (++column == 2) {
        column = 0;
        y -= 75;
    }
    // The player's aim arcs at the bastion's strongest, weakest and scatter forces, on and off.
    ButtonOn(panel, "Aim Arcs", "Aim Arcs", {column == 0 ? -245.0f : 245.0f, y}, [] {
        // Whether the arcs are on is not stored: finding the component in the current world means
        // on. Switching off destroys the whole object, so that the next click finds none and makes
        // a new one.
        platform::World& world = platform::World::Current();
        if (auto* shown = world.FindObjectOfType<Keldrath_Game::TrajectoryDrawPlayerEditor>()) {
            platform::Destroy(&shown->gameObject());
            return;
        }
        auto* arcs = world.CreateObject("Aim Arcs").AddComponent<Keldrath_Game::TrajectoryDrawPlayerEditor>();
        // The bastion is looked up when the arcs are switched on, so turning them off and on again
        // picks up the current one.
        arcs->playerBastion = world.FindObjectOfType<Keldrath_Game::Gameplay::Player_Bastion>();
        arcs->DrawMaxForce = arcs->DrawMinForce = arcs->DrawScatter = true;
    });
    // Closed last, once its controls are wired, so the first press of the developer button opens
    // it.
    panel.gameObject().SetActive(false);

    // The debug overlay: the debug-draw list and the frame-rate read-out.
    look::Fill(platform::ui::CreateRect("DevOverlayPlate", root, {450, 710}, {170, 60}), Palette::panel)
        .raycastTarget = false;
    // The text has an object of its own over the plate, at the same place and size. It spans
    // heights 680 to 740, below the developer button's lower edge at 755.
    platform::RectTransform& overlay = platform::ui::CreateRect("DevOverlay", root, {450, 710}, {170, 60});
    auto* fps = overlay.gameObject().AddComponent<Keldrath_Game::FPSShow>();
    auto* fpsText = overlay.gameObject().AddComponent<platform::Text>();
    fpsText->fontSize = look::kTextSize;
    fpsText->color = Palette::textOnDark;
    fpsText->alignment = platform::TextAnchor::MiddleCenter;
    fpsText->raycastTarget = false;
    auto* dbg = overlay.gameObject().AddComponent<DevOverlay>();
    // The overlay gets both the frame counter and the text to write to; neither is linked to the
    // other here.
    dbg->fps = fps;
    dbg->fpsText = fpsText;

    // The C key asks the overlay for a picture of the screen. The first level's key lives on; later
    // levels' copies remove themselves.
    platform::World::Current().CreateObject("Screenshoter").AddComponent<ScreenshoterInput>();
}

}  // namespace content
