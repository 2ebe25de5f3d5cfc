/*
 * Builds a hero offer's objects in code: the preview scenes, the offer window, the locker, the
 * hand-out overlay and the manager that ties them together. AddHeroOffers creates the manager on
 * an inactive object and lets AddHeroOfferControls build the controls and store the window and the
 * locker in the manager's fields before the object is switched on. The window, the locker and the
 * overlay share one root, which a start step moves onto the level canvas. Start steps are appended
 * in a fixed order: the move first, then the manager. RegisterHeroOfferScenes stands apart and
 * only stores builders under the scenes' names.
 */
#include "content/scenes/hero_offer.h"

#include <memory>
#include <string>

#include "content/scenes/level_canvas_attach.h"
#include "content/templates/special_units.h"
#include "framework/flow/initer.h"
#include "framework/popups/window_animations.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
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
#include "content/palette.h"
#include "content/ui_look.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/offers/ui_heroes_offers_manager.h"

namespace content {

namespace {

constexpr platform::Color kShade = Palette::shade;
constexpr platform::Color kPanel = Palette::panel;
constexpr platform::Color kPrimaryButton = Palette::primaryButton;
constexpr platform::Color kSecondaryButton = Palette::secondaryButton;
constexpr platform::Color kIcon = Palette::icon;
constexpr platform::Color kTextOnDark = Palette::textOnDark;
constexpr platform::Color kTextOnLight = Palette::textOnLight;

platform::Text& Caption(platform::RectTransform& parent, const std::string& name, const std::string& text,
                        platform::Vector2 at, platform::Color color = kTextOnDark, platform::Vector2 size = {400, 60}) {
    auto* label = platform::ui::CreateRect(name, parent, at, size).gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->color = color;
    label->fontSize = look::kTextSize;
    label->alignment = platform::TextAnchor::MiddleCenter;
    // A caption lies over its button's face, so it must not catch the tap meant for the button.
    label->raycastTarget = false;
    return *label;
}

// The face and the button are components of the same rect, which leaves the caption as its only
// child, at index 0. BuildWindow relies on that when it fetches the buy button's text.
platform::Button& CaptionedButton(platform::RectTransform& parent, const std::string& name, const std::string& text,
                                  platform::Vector2 at, platform::Color face = kPrimaryButton,
                                  platform::Color ink = kTextOnLight, platform::Vector2 size = {260, 100}) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, size);
    rect.gameObject().AddComponent<platform::Image>()->color = face;
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    button->targetGraphic = rect.gameObject().GetComponent<platform::Image>();
    Caption(rect, "Caption", text, {}, ink, size);
    return *button;
}

// A preview name with no registered template leaves the scene empty instead of failing, because
// the result of Find is tested first.
void BuildOfferScene(platform::Scene& scene, const char* preview) {
    platform::World& world = scene.world();
    // Away from the battlefield: nothing there meets it.
    if (const platform::ObjectTemplate* t = world.templates().Find(preview))
        world.Instantiate(*t, {0, -100, 0}, platform::Quaternion::Identity()).name = preview;
}

void BuildWindow(platform::RectTransform& root, UI::UIHeroesOffersManager& offers) {
    platform::RectTransform& windowRect = platform::ui::CreateRect("HeroWindow", root, {}, {900, 700});
    platform::GameObject& windowObject = windowRect.gameObject();
    // The shade is an image on the window's own object and the panel is a child, so the animation
    // can treat the background and the body separately.
    auto* animations = windowObject.AddComponent<Keldrath_Game::WindowAnimations>();
    animations->background = windowObject.AddComponent<platform::Image>();
    animations->background->color = kShade;
    platform::RectTransform& body = platform::ui::CreateRect("Body", windowRect, {}, {800, 600});
    body.gameObject().AddComponent<platform::Image>()->color = kPanel;
    animations->window = &body.transform();
    auto* window = windowObject.AddComponent<UI::UIHeroWindow>();
    window->windowAnimations = animations;
    window->heroName = &Caption(body, "HeroName", "", {0, 160}, kTextOnDark, {440, 80});
    // Caption sets look::kTextSize itself, so a different size has to be set after it returns.
    window->heroName->fontSize = 48;
    platform::Button& buy = CaptionedButton(body, "BuyHeroButton", "Get", {0, -120}, kPrimaryButton, kTextOnLight);
    window->buyButton = &buy;
    window->buyButtonText = buy.transform().GetChild(0).gameObject().GetComponent<platform::Text>();
    // The price before the sale, under the button.
    window->buyButtonTextSale = &Caption(body, "OldPrice", "", {0, -215}, kTextOnDark);
    // The old price and the sale tip both start hidden, so a hero sold at its normal price shows
    // neither unless they are switched on.
    window->buyButtonTextSale->gameObject().SetActive(false);
    platform::Button& close = CaptionedButton(body, "CloseButton", "Close", {300, 250}, kSecondaryButton, kTextOnDark,
                                              {170, 70});
    // The listener keeps a Ref and tests it, so a tap that comes after the window is gone does
    // nothing.
    close.onClick.AddListener(window, [ref = platform::Ref<UI::UIHeroWindow>(window)] {
        if (ref) ref->Hide();
    });
    window->closeButton = &close.gameObject();
    platform::GameObject& sale = Caption(body, "SaleTip", "Sale", {-300, 250}, kIcon, {170, 70}).gameObject();
    sale.SetActive(false);
    window->saleTip = &sale;
    offers.heroWindow = window;
    // The window is hidden last, once its fields are filled and the manager knows it.
    windowObject.SetActive(false);
    // Holds taps off the level while the follow-up offer is about to open.
    platform::RectTransform& locker = platform::ui::CreateRect("HeroesLocker", root, {}, {900, 700});
    locker.gameObject().AddComponent<platform::Image>()->color = platform::Color{0, 0, 0, 0.3f};
    locker.gameObject().SetActive(false);
    offers.heroesLocker = &locker.gameObject();
}

void BuildTutorial(platform::RectTransform& root, UI::UIHeroesOffersManager& offers) {
    platform::RectTransform& overlayRect = platform::ui::CreateRect("GetHeroTutorial", root, {}, {900, 500});
    platform::GameObject& overlay = overlayRect.gameObject();
    auto* group = overlay.AddComponent<platform::CanvasGroup>();
    // The component sits on the shared root and not on the overlay. It therefore stays on an
    // active object while the overlay, the only part hidden at the end, is switched off.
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
    // Only the builders are stored here. The preview template is looked up when a builder runs, so
    // it may be registered later than the scene.
    world.scenes().Register(kHammerOfferScene, [](platform::Scene& scene) { BuildOfferScene(scene, kHammerPreview); });
    world.scenes().Register(kMageOfferScene, [](platform::Scene& scene) { BuildOfferScene(scene, kMagePreview); });
}

// Every id other than kMageHeroId gets the hammer's scene, so the result is never null. Another
// hero needs a case here and a registration above.
const char* HeroOfferScene(int heroId) { return heroId == kMageHeroId ? kMageOfferScene : kHammerOfferScene; }

void AddHeroOfferControls(platform::Scene& scene, Initer& initer, UI::UIHeroesOffersManager& offers) {
    platform::GameObject& root = scene.CreateObject("HeroOfferControls");
    // Kept inactive while it is filled, so that no component goes live with its fields half set.
    root.SetActive(false);
    auto& rect = *root.AddComponent<platform::RectTransform>();
    auto* attach = root.AddComponent<AttachToLevelCanvas>();
    attach->target = &root.transform();
    // Appended before AddHeroOffers appends the manager, so the controls come ahead of it in the
    // list.
    initer.startables.emplace_back(attach);
    BuildWindow(rect, offers);
    BuildTutorial(rect, offers);
    root.SetActive(true);
}

// The component belongs to `holder`, and the reference returned is good only as long as that
// object lives. The catalogue is the same asset the lobby's heroes page reads.
Heroes::HeroesManager& AddHeroes(platform::GameObject& holder) {
    auto* heroes = holder.AddComponent<Heroes::HeroesManager>();
    heroes->allHeroes = HeroesListObject::Get(HeroesListObject::kAssetName);
    return *heroes;
}

void AddHeroOffers(platform::Scene& scene, Initer& initer) {
    platform::GameObject& o = scene.CreateObject("HeroOffers");
    o.SetActive(false);
    auto* offers = o.AddComponent<UI::UIHeroesOffersManager>();
    AddHeroOfferControls(scene, initer, *offers);
    o.SetActive(true);
    initer.startables.emplace_back(offers);
}

}  // namespace content
