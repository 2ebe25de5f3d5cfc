/*
 * Builds the windows that a level canvas carries for the end of a level, and two services for the
 * scene. AddLevelEndExtras is the entry for the canvas: the builders it calls lay out panels, a
 * card and buttons, add the component that runs the window, and hand it the objects it drives.
 * Button listeners hold a Ref to that component and test it before calling. The chest opener and
 * reset window are built only when the UIManager already has its chest room. AddLevelEndServices
 * works on the scene instead, creating each service only while it has no instance.
 */
#include "content/level_end_screens.h"

#include <string>

#include "content/palette.h"
#include "content/ui_look.h"

#include "framework/level_end/ui_manager.h"
#include "framework/particles/global_particles_pool.h"
#include "framework/popups/window_animations.h"
#include "framework/reset/reset_check.h"
#include "framework/reset/reset_window.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "framework/flow/initer.h"
#include "services/windows/internet_cheker.h"
#include "services/windows/privacy_window_animations.h"
#include "services/windows/rate_us_window.h"

namespace content {

namespace {

using Template::Managers::UIManager;

// Each name serves both as the template's key and as the pool's effect name, so the two must stay
// the same string.
constexpr const char* kWaterSplash = "WaterSplash";
constexpr const char* kBloodSplash = "BloodSplash";
constexpr const char* kBloodCritSplash = "BloodCritSplash";
// Covers the effect's one-second duration plus the 0.5 second life of a particle: 1 + 0.5 = 1.5.
// Raise it if either grows, or a splash may be hidden early.
constexpr float kHitEffectLifetime = 1.5f;

// The hit effects: short bursts that stop by themselves.
void RegisterHitEffects(platform::World& world) {
    for (const char* name : {kWaterSplash, kBloodSplash, kBloodCritSplash}) {
        // A template that is already registered is kept, so a repeated call adds nothing.
        if (world.templates().Find(name)) continue;
        world.templates().Register(name, [](platform::GameObject& root) {
            auto* ps = root.AddComponent<platform::ParticleSystem>();
            ps->main.loop = false;
            ps->main.duration = 1;
            ps->main.startLifetime = 0.5f;
            // The effect stays still until something plays it; then one burst at time 0 gives all
            // 20 particles, since the steady rate is zero.
            ps->main.playOnAwake = false;
            ps->emission.rateOverTime = 0;
            ps->emission.bursts = {{0, 20}};
        });
    }
}

// Returns the object's rect, adding one when it is missing, so callers can pass any object as a UI
// parent.
platform::RectTransform& RectOf(platform::GameObject& o) {
    if (auto* rect = o.GetComponent<platform::RectTransform>()) return *rect;
    return *o.AddComponent<platform::RectTransform>();
}

// With `stretch` the panel fills its parent; callers that set their own size pass false.
platform::GameObject& Panel(platform::GameObject& parent, const std::string& name, bool stretch = true) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, RectOf(parent));
    if (stretch) platform::ui::Stretch(rect);
    return rect.gameObject();
}

// A button at `at` with a caption from the localization table (or a plain text when `key` is no key).
platform::Button& MakeButton(platform::GameObject& parent, const std::string& name, const std::string& key,
                             platform::Vector2 at, platform::Vector2 size,
                             const platform::Color& role = Palette::secondaryButton, bool localized = true) {
    platform::GameObject& o = Panel(parent, name, false);
    platform::RectTransform& rect = RectOf(o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto* image = o.AddComponent<platform::Image>();
    auto* button = o.AddComponent<platform::Button>();
    button->targetGraphic = image;
    look::Paint(*button, role);
    // An unlocalized key is drawn as it stands: the stars pass their digit here.
    if (localized)
        look::Caption(rect, "Text", key, {}, size);
    else
        look::Write(rect, "Text", key, {}, size);
    return *button;
}

// A window's card in the middle of the screen.
platform::GameObject& Card(platform::GameObject& parent, const std::string& name, platform::Vector2 size) {
    platform::GameObject& o = Panel(parent, name, false);
    RectOf(o).SetSizeDelta(size);
    look::Fill(RectOf(o), Palette::panel);
    return o;
}

}  // namespace

// The root stays active and only the inner card is hidden at the end, so the RateUsWindow
// component lives on an active object while its window is closed.
platform::GameObject& BuildRateUsWindow(platform::GameObject& canvas) {
    platform::GameObject& root = Panel(canvas, "RateUs");
    auto* rate = root.AddComponent<Keldrath_Game::UI::RateUsWindow>();
    platform::GameObject& blocker = Panel(root, "RaycastBlocker");
    // Zero alpha makes this full-size graphic invisible; it starts inactive and is handed to the
    // component.
    blocker.AddComponent<platform::Image>()->SetAlpha(0);
    blocker.SetActive(false);
    rate->raycastBlocker = &blocker;
    platform::GameObject& window = Card(root, "Window", {800, 700});
    look::Caption(RectOf(window), "Title", "rate_us_text", {0, 230}, {720, 160});
    rate->window = &window;
    for (int i = 0; i < 5; ++i) {
        // Five stars centred on the card: x runs -260, -130, 0, 130, 260, and a width of 110
        // leaves gaps of 20.
        platform::Button& star = MakeButton(window, "Star " + std::to_string(i + 1), std::to_string(i + 1),
                                            {-260.0f + 130.0f * static_cast<float>(i), 40}, {110, 110},
                                            Palette::icon, false);
        platform::GameObject& mark = Panel(star.gameObject(), "Selected", false);
        mark.SetActive(false);
        rate->starsImages.emplace_back(star.image());
        platform::Ref<Keldrath_Game::UI::RateUsWindow> rateRef(rate);
        // The listener captures `i` by value, and ratings count from one, so the first star
        // reports 1 and the last 5.
        star.onClick.AddListener([rateRef, i] {
            if (rateRef) rateRef->StarWasPressed(i + 1);
        });
    }
    platform::GameObject& tip = Panel(window, "Tip", false);
    tip.SetActive(false);
    rate->tipGM = &tip;
    platform::Button& rateButton = MakeButton(window, "RateButton", "rate_us", {0, -130}, {400, 100},
                                              Palette::primaryButton);
    rate->rateButton = &rateButton;
    rate->rateButtonImage = rateButton.image();
    platform::Button& close = MakeButton(window, "CloseButton", "later", {0, -260}, {300, 90});
    rate->closeButton = &close;
    platform::Ref<Keldrath_Game::UI::RateUsWindow> rateRef(rate);
    rateButton.onClick.AddListener([rateRef] {
        if (rateRef) rateRef->RateUsButtonPressed();
    });
    close.onClick.AddListener([rateRef] {
        if (rateRef) rateRef->CloseRateUsWindow();
    });
    window.SetActive(false);
    return root;
}

// Returns the inner window, not its holder. The window is deactivated once wired, while the holder
// stays active.
platform::GameObject& BuildResetWindow(platform::GameObject& canvas, platform::GameObject& chestRoom) {
    platform::GameObject& holder = Panel(canvas, "ResetWindowHolder");
    platform::GameObject& windowObject = Panel(holder, "ResetWindow");
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = &look::Fill(RectOf(windowObject), Palette::shade);
    platform::GameObject& body = Card(windowObject, "Body", {800, 500});
    animations->window = &body.transform();
    auto* logic = windowObject.AddComponent<Keldrath_Game::UI::ResetWindow>();
    logic->chestWindow = &chestRoom;
    logic->resetWindow = animations;
    logic->holder = &holder;
    platform::Button& take = MakeButton(body, "ShowChests", "open", {0, -120}, {360, 100}, Palette::primaryButton);
    platform::Ref<Keldrath_Game::UI::ResetWindow> logicRef(logic);
    take.onClick.AddListener([logicRef] {
        if (logicRef) logicRef->ShowChests();
    });
    windowObject.SetActive(false);

    // The check sits on the canvas rather than on the window, so deactivating the window does not
    // deactivate it too. Both it and ResetWindow point at the same animations component.
    auto* check = canvas.AddComponent<Keldrath_Game::UI::Reset::ResetCheck>();
    check->resetWindow = animations;
    return windowObject;
}

void AddChestOpener(platform::GameObject& chestRoom) {
    // The search includes inactive children, so an opener in a hidden part of the room is reused
    // instead of doubled. The room's UIChestsOpener, when there is one, is then pointed at
    // whichever opener was found or added.
    auto* opener = chestRoom.GetComponentInChildren<Keldrath_Game::UI::Chests::ChestOpener>(true);
    if (!opener) opener = chestRoom.AddComponent<Keldrath_Game::UI::Chests::ChestOpener>();
    if (auto* room = chestRoom.GetComponentInChildren<Keldrath_Game::UI::UIChestsOpener>(true))
        room->opener = opener;
}

// A popup window with its background and body, hidden at start.
template <class W>
W& BuildPopup(platform::GameObject& canvas, const std::string& name) {
    // W needs the `background` and `window` members of WindowAnimations. The object is returned
    // active, so a caller that wants it off must deactivate it.
    platform::GameObject& windowObject = Panel(canvas, name);
    auto* animations = windowObject.AddComponent<W>();
    animations->background = &look::Fill(RectOf(windowObject), Palette::shade);
    platform::GameObject& body = Card(windowObject, "Body", {800, 600});
    animations->window = &body.transform();
    return *animations;
}

void BuildPrivacyWindow(platform::GameObject& canvas) {
    auto& privacy = BuildPopup<Keldrath_Game::PrivacyWindowAnimations>(canvas, "PrivacyWindow");
    // BuildPopup has set `window` to the card's transform, so the buttons become children of the
    // card and not of the shade behind it.
    platform::GameObject& body = privacy.window->gameObject();
    platform::Ref<Keldrath_Game::PrivacyWindowAnimations> ref(&privacy);
    MakeButton(body, "PrivacyPolicyButton", "privacy_policy", {0, 60}, {560, 100}).onClick.AddListener([ref] {
        if (ref) ref->OpenURL();
    });
    MakeButton(body, "CloseButton", "close", {0, -120}, {360, 100}, Palette::primaryButton).onClick.AddListener([ref] {
        if (ref) ref->HideWindow(true);
    });
}

void BuildNoInternetWindow(platform::GameObject& canvas) {
    auto& window = BuildPopup<Keldrath_Game::WindowAnimations>(canvas, "NoInternetWindow");
    window.gameObject().SetActive(false);
    auto* check = canvas.AddComponent<Keldrath_Game::InternetCheker>();
    check->window = &window;
    // The check joins the startables only if the canvas already has its Initer, so that component
    // must be added before this call.
    if (auto* initer = canvas.GetComponent<Initer>()) initer->startables.emplace_back(check);
}

void AddLevelEndExtras(platform::GameObject& canvas, UIManager& ui) {
    (void)BuildRateUsWindow(canvas);
    BuildPrivacyWindow(canvas);
    BuildNoInternetWindow(canvas);
    // Without a chest room there is nothing for the reset window to open, so both steps are
    // skipped.
    if (platform::GameObject* room = ui.chestWindow.get()) {
        AddChestOpener(*room);
        (void)BuildResetWindow(canvas, *room);
    }
}

void AddLevelEndServices(platform::Scene& scene) {
    if (!QuestsSystem::QuestEventsService::Instance)
        scene.CreateObject("QuestEventsService").AddComponent<QuestsSystem::QuestEventsService>();
    if (!GlobalParticlesPool::Instance) {
        // The pool refers to its effects by template name, so the templates are registered before
        // the list names them.
        RegisterHitEffects(scene.world());
        auto* pool = scene.CreateObject("GlobalParticlesPool").AddComponent<GlobalParticlesPool>();
        const auto add = [pool](PoolType type, const char* effect, int count) {
            GlobalParticlesPool::Pool p;
            p.poolType = type;
            p.particleSystem = effect;
            p.count = count;
            p.timeToHide = kHitEffectLifetime;
            pool->poolList.push_back(std::move(p));
        };
        // The three entries ask for 10 + 20 + 10 = 40 effects, with normal blood hits given the
        // largest share.
        add(PoolType::Water, kWaterSplash, 10);
        add(PoolType::BloodNormal, kBloodSplash, 20);
        add(PoolType::BloodCrit, kBloodCritSplash, 10);
    }
}

}  // namespace content
