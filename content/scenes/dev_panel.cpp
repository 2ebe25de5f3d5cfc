#include "content/scenes/dev_panel.h"

#include <functional>
#include <string>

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
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

// Above the level's screens, below the fader.
constexpr int kDevSortingOrder = 500;

platform::Text* Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size = {300, 60}) {
    auto* label = platform::ui::CreateRect(name, parent, at, size).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    return label;
}

platform::Button& ButtonOn(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                           platform::Vector2 at, std::function<void()> click) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {300, 80});
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    Label(rect, name + " Text", caption, {}, {280, 70});
    if (click) button->onClick.AddListener(std::move(click));
    return *button;
}

platform::Dropdown* DropOn(platform::RectTransform& parent, const std::string& name, platform::Vector2 at) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {300, 70});
    rect.gameObject().AddComponent<platform::Image>();
    auto* drop = rect.gameObject().AddComponent<platform::Dropdown>();
    drop->captionText = Label(rect, "Label", "", {}, {280, 60});
    return drop;
}

}  // namespace

void AddDevPanel(platform::Scene& scene) {
    (void)scene;
    platform::Canvas& canvas = platform::ui::CreateCanvas(kDevCanvasName, kDevSortingOrder);
    platform::RectTransform& root = canvas.rectTransform();
    platform::RectTransform& panel = platform::ui::CreateRect(kDevPanelName, root);
    platform::ui::Stretch(panel);
    panel.gameObject().AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
    auto* dev = panel.gameObject().AddComponent<Keldrath_Game::DevCanvas>();
    platform::Ref<Keldrath_Game::DevCanvas> ref(dev);
    platform::Ref<platform::GameObject> panelObject(&panel.gameObject());

    // The developer button at the top right opens and closes the panel.
    platform::RectTransform& open = platform::ui::CreateRect(kDevButtonName, root, {440, 900}, {160, 80});
    open.gameObject().AddComponent<platform::Image>();
    Label(open, "DevButton Text", "DEV", {}, {150, 70});
    open.gameObject().AddComponent<platform::Button>()->onClick.AddListener([panelObject] {
        if (panelObject) panelObject->SetActive(!panelObject->activeSelf());
    });

    dev->locationDrop = DropOn(panel, "Region", {-200, 700});
    dev->levelDrop = DropOn(panel, "Level", {200, 700});
    dev->nationsDrop = DropOn(panel, "Nation", {-200, 600});
    dev->randomLevelsText = Label(panel, "RandomLevels", "", {200, 600});
    dev->locationDrop->onValueChanged.AddListener([ref](int) {
        if (ref) ref->UpdateLevelList();
    });
    platform::RectTransform& costRect = platform::ui::CreateRect("Cost", panel, {-200, 500}, {300, 70});
    costRect.gameObject().AddComponent<platform::Image>();
    auto* cost = costRect.gameObject().AddComponent<platform::InputField>();
    cost->textComponent = Label(costRect, "Text", "", {}, {280, 60});
    dev->cost = cost;

    using Op = void (Keldrath_Game::DevCanvas::*)();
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
    float y = 400;
    int column = 0;
    for (const Entry& e : entries) {
        const Op op = e.op;
        ButtonOn(panel, e.name, e.name, {column == 0 ? -200.0f : 200.0f, y}, [ref, op] {
            if (ref) (ref.get()->*op)();
        });
        if (++column == 2) {
            column = 0;
            y -= 100;
        }
    }
    // The ad stand-in's overlays and the mediation's debugger.
    const struct {
        const char* name;
        void (*show)();
    } adButtons[] = {
        {"Show Inter", [] { EditorAdsSimulator::Instance().ShowInterstitial(); }},
        {"Show Rewarded", [] { EditorAdsSimulator::Instance().ShowRewardedVideo(); }},
    };
    for (const auto& b : adButtons) {
        ButtonOn(panel, b.name, b.name, {column == 0 ? -200.0f : 200.0f, y}, b.show);
        if (++column == 2) {
            column = 0;
            y -= 100;
        }
    }
    platform::Button& mediation =
        ButtonOn(panel, "Mediation Debugger", "Mediation Debugger", {column == 0 ? -200.0f : 200.0f, y}, {});
    platform::Ref<MediationDebuggerButton> debugger(mediation.gameObject().AddComponent<MediationDebuggerButton>());
    mediation.onClick.AddListener([debugger] {
        if (debugger) debugger->OpenMediationDebugger();
    });
    if (++column == 2) {
        column = 0;
        y -= 100;
    }
    // The player's aim arcs at the bastion's strongest, weakest and scatter forces, on and off.
    ButtonOn(panel, "Aim Arcs", "Aim Arcs", {column == 0 ? -200.0f : 200.0f, y}, [] {
        platform::World& world = platform::World::Current();
        if (auto* shown = world.FindObjectOfType<Keldrath_Game::TrajectoryDrawPlayerEditor>()) {
            platform::Destroy(&shown->gameObject());
            return;
        }
        auto* arcs = world.CreateObject("Aim Arcs").AddComponent<Keldrath_Game::TrajectoryDrawPlayerEditor>();
        arcs->playerBastion = world.FindObjectOfType<Keldrath_Game::Gameplay::Player_Bastion>();
        arcs->DrawMaxForce = arcs->DrawMinForce = arcs->DrawScatter = true;
    });
    panel.gameObject().SetActive(false);

    // The debug overlay: the debug-draw list and the frame-rate read-out.
    platform::RectTransform& overlay = platform::ui::CreateRect("DevOverlay", root, {-340, 920}, {400, 60});
    auto* fps = overlay.gameObject().AddComponent<Keldrath_Game::FPSShow>();
    auto* fpsText = overlay.gameObject().AddComponent<platform::Text>();
    auto* dbg = overlay.gameObject().AddComponent<DevOverlay>();
    dbg->fps = fps;
    dbg->fpsText = fpsText;

    // The C key asks the overlay for a picture of the screen. The first level's key lives on; later
    // levels' copies remove themselves.
    platform::World::Current().CreateObject("Screenshoter").AddComponent<ScreenshoterInput>();
}

}  // namespace content
