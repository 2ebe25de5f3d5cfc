/*
 * Registers the GDPR consent window as a template, so the window is described here once and built
 * on whatever root object it is given. The root carries the canvas; under it lie a shade and a
 * body panel with the controller. Labels, logos and buttons are made under the body and handed to
 * the controller, and button presses come back to it as method calls.
 */
#include "content/consent_window.h"

#include "content/palette.h"
#include "content/ui_look.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "services/consent/gdpr_window_controller.h"

namespace content {

namespace {

// Above everything, the scene fader included: the window stays up across the
// boot's change of scene and must take its tap while the fader is up.
constexpr int kConsentSortingOrder = 1100;

// Sets the look but no text; the labels are handed to the controller still empty.
platform::Text* Label(platform::RectTransform& parent, const std::string& name, platform::Vector2 position,
                      platform::Vector2 size, float fontSize, platform::Color color = Palette::textOnDark) {
    auto* label = platform::ui::CreateRect(name, parent, position, size).gameObject().AddComponent<platform::Text>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = platform::TextAnchor::MiddleCenter;
    return label;
}

// `primary` picks the face and the caption colour together, so the two always match. The caption
// is returned through `label`, replacing whatever it pointed to.
platform::Button* ButtonWithLabel(platform::RectTransform& parent, const std::string& name,
                                  platform::Vector2 position, platform::Vector2 size, bool primary,
                                  platform::Text*& label) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, position, size);
    auto* image = rect.gameObject().AddComponent<platform::Image>();
    image->color = primary ? Palette::primaryButton : Palette::secondaryButton;
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    // The graphic the button acts on is its own face.
    button->targetGraphic = image;
    label = Label(rect, "Label", {}, size, look::kTextSize, primary ? Palette::textOnLight : Palette::textOnDark);
    return button;
}

}  // namespace

void RegisterConsentWindow(platform::World& world) {
    // A second call leaves the first registration in place.
    if (world.templates().Find(kGdprWindowTemplate)) return;
    // The builder captures nothing and works only on the root it receives, so windows built from
    // it share no state.
    world.templates().Register(kGdprWindowTemplate, [](platform::GameObject& root) {
        auto& rect = *root.AddComponent<platform::RectTransform>();
        look::FitWindow(*root.AddComponent<platform::CanvasScaler>());
        root.AddComponent<platform::Canvas>()->sortingOrder = kConsentSortingOrder;
        // The canvas needs its own raycaster, or its buttons would get no taps.
        root.AddComponent<platform::GraphicRaycaster>();

        // Covers the level so nothing under the window takes a tap.
        platform::RectTransform& shade = platform::ui::CreateRect("Shade", rect);
        // Made before the body and filling the whole canvas, the shade is drawn behind the panel
        // and still covers everything else.
        platform::ui::Stretch(shade);
        shade.gameObject().AddComponent<platform::Image>()->color = Palette::shade;

        platform::RectTransform& body = platform::ui::CreateRect("Body", rect, {}, {900, 1300});
        body.gameObject().AddComponent<platform::Image>()->color = Palette::panel;
        // The controller sits on the body, not on the template's root, so a search of the root
        // alone does not find it.
        auto* window = body.gameObject().AddComponent<UCM::GDPRWindowController>();
        window->companyLogo = platform::ui::CreateRect("CompanyLogo", body, {-200, 520}, {300, 150})
                                  .gameObject()
                                  .AddComponent<platform::Image>();
        window->companyLogo->color = Palette::panelInset;
        window->studioLogo = platform::ui::CreateRect("StudioLogo", body, {200, 520}, {300, 150})
                                 .gameObject()
                                 .AddComponent<platform::Image>();
        window->studioLogo->color = Palette::panelInset;
        window->headerLabel = Label(body, "Header", {0, 380}, {800, 100}, 56);
        window->descriptionLabel = Label(body, "Description", {0, 60}, {820, 560}, look::kTextSize);
        window->languageLabel = Label(body, "Language", {340, -600}, {160, 60}, look::kTextSize);

        // ButtonWithLabel writes into plain pointers, so the captions pass through these locals
        // before the controller gets them.
        platform::Text* termsLabel = nullptr;
        platform::Text* privacyLabel = nullptr;
        platform::Text* acceptLabel = nullptr;
        // Terms spans x -410 to -10 and privacy 10 to 410, which leaves a gap of 20 between them
        // inside the 900 wide body.
        window->termsButton = ButtonWithLabel(body, "TermsButton", {-210, -260}, {400, 100}, false, termsLabel);
        window->privacyButton = ButtonWithLabel(body, "PrivacyButton", {210, -260}, {400, 100}, false, privacyLabel);
        window->acceptButton = ButtonWithLabel(body, "AcceptButton", {0, -460}, {500, 140}, true, acceptLabel);
        window->termsLabel = termsLabel;
        window->privacyLabel = privacyLabel;
        window->acceptLabel = acceptLabel;

        // Each listener copies this Ref and checks it at the press, so a click that comes after
        // the controller is gone does nothing.
        platform::Ref<UCM::GDPRWindowController> ref(window);
        window->acceptButton->onClick.AddListener([ref] {
            if (ref) ref->AcceptPressed();
        });
        window->termsButton->onClick.AddListener([ref] {
            if (ref) ref->OpenTerms();
        });
        window->privacyButton->onClick.AddListener([ref] {
            if (ref) ref->OpenPrivacy();
        });
    });
}

}  // namespace content
