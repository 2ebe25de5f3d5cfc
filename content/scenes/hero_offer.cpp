#include "content/scenes/hero_offer.h"

#include <string>

#include "content/scenes/level_canvas_attach.h"
#include "content/templates/special_units.h"
#include "framework/flow/initer.h"
#include "framework/popups/window_animations.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/offers/ui_get_hero_tutorial.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/offers/ui_heroes_offers_manager.h"

namespace content {

namespace {

platform::Text& Caption(platform::RectTransform& parent, const std::string& name, const std::string& text,
                        platform::Vector2 at) {
    auto* label = platform::ui::CreateRect(name, parent, at, {400, 60}).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->raycastTarget = false;
    return *label;
}

platform::Button& CaptionedButton(platform::RectTransform& parent, const std::string& name, const std::string& text,
                                  platform::Vector2 at) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, {260, 100});
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    Caption(rect, "Caption", text, {});
    return *button;
}

void BuildOfferScene(platform::Scene& scene, const char* preview) {
    platform::World& world = scene.world();
    // Away from the battlefield: nothing there meets it.
    if (const platform::ObjectTemplate* t = world.templates().Find(preview))
        world.Instantiate(*t, {0, -100, 0}, platform::Quaternion::Identity()).name = preview;
}

void BuildWindow(platform::RectTransform& root, UI::UIHeroesOffersManager& offers) {
    platform::RectTransform& windowRect = platform::ui::CreateRect("HeroWindow", root, {}, {900, 700});
    platform::GameObject& windowObject = windowRect.gameObject();
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = windowObject.AddComponent<platform::Image>();
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, {}, {800, 600});
    animations->window = &body.transform();
    auto* window = windowObject.AddComponent<UI::UIHeroWindow>();
    window->windowAnimations = animations;
    window->heroName = &Caption(body, "HeroName", "", {0, 220});
    window->buyButton = &CaptionedButton(body, "BuyHeroButton", "Get", {0, -150});
    platform::Button& close = CaptionedButton(body, "CloseButton", "Close", {320, 240});
    close.onClick.AddListener(window, [ref = platform::Ref<UI::UIHeroWindow>(window)] {
        if (ref) ref->Hide();
    });
    window->closeButton = &close.gameObject();
    platform::GameObject& sale = Caption(body, "SaleTip", "Sale", {-300, 240}).gameObject();
    sale.SetActive(false);
    window->saleTip = &sale;
    offers.heroWindow = window;
    windowObject.SetActive(false);
}

void BuildTutorial(platform::RectTransform& root, UI::UIHeroesOffersManager& offers) {
    platform::RectTransform& overlayRect = platform::ui::CreateRect("GetHeroTutorial", root, {}, {900, 500});
    platform::GameObject& overlay = overlayRect.gameObject();
    auto* group = overlay.AddComponent<platform::CanvasGroup>();
    auto* tutorial = root.gameObject().AddComponent<UI::UIGetHeroTutorial>();
    tutorial->heroesOffersManager = &offers;
    tutorial->overlay = &overlay;
    tutorial->group = group;
    tutorial->text = &Caption(overlayRect, "HeroName", "", {0, 120});
    platform::Button& claim = CaptionedButton(overlayRect, "ClaimHeroButton", "Claim", {0, -100});
    claim.onClick.AddListener(tutorial, [ref = platform::Ref<UI::UIGetHeroTutorial>(tutorial)] {
        if (ref) ref->OpenHeroOffer();
    });
    tutorial->button = &claim;
    overlay.SetActive(false);
}

}  // namespace

void RegisterHeroOfferScenes(platform::World& world) {
    world.scenes().Register(kHammerOfferScene, [](platform::Scene& scene) { BuildOfferScene(scene, kHammerPreview); });
    world.scenes().Register(kMageOfferScene, [](platform::Scene& scene) { BuildOfferScene(scene, kMagePreview); });
}

const char* HeroOfferScene(int heroId) { return heroId == kMageHeroId ? kMageOfferScene : kHammerOfferScene; }

void AddHeroOfferControls(platform::Scene& scene, Initer& initer, UI::UIHeroesOffersManager& offers) {
    platform::GameObject& root = scene.CreateObject("HeroOfferControls");
    root.SetActive(false);
    auto& rect = *root.AddComponent<platform::RectTransform>();
    auto* attach = root.AddComponent<AttachToLevelCanvas>();
    attach->target = &root.transform();
    initer.startables.emplace_back(attach);
    BuildWindow(rect, offers);
    BuildTutorial(rect, offers);
    root.SetActive(true);
}

}  // namespace content
