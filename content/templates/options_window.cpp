/*
 * Builds the options window under a given root: a dimmed full-screen canvas with a card of three
 * switches, a privacy button and a close button. The same call puts a UIBackKey on the root and
 * hands it the window and a list of popups with their close buttons, so the back key and the
 * buttons on screen work on the same objects. The listed popups are looked up by path during the
 * call, so they must already stand under the root.
 */
#include "content/templates/options_window.h"

#include <string>

#include "content/palette.h"
#include "content/templates/level_canvas.h"
#include "content/ui_look.h"
#include "framework/popups/window_animations.h"
#include "framework/ui_shared/ui_on_off_option.h"
#include "level_ui/controls/ui_back_key.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using Keldrath_Game::UI::UIBackKey;
using Keldrath_Game::UI::UIOnOffOption;

// Above the level's screens and the storage window, below the developer panel.
constexpr int kOptionsSortingOrder = 40;

platform::Button& OptionButton(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                               platform::Vector2 size, const platform::Color& role) {
    // The Image added here is the one Switch fetches afterwards as the option's background, so a
    // button made without it would leave that field null.
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, at, size);
    rect.gameObject().AddComponent<platform::Image>();
    auto& button = *rect.gameObject().AddComponent<platform::Button>();
    look::Paint(button, role);
    return button;
}

// One switch: its name on the left, a button showing "On" or "Off" on the right.
void Switch(platform::RectTransform& card, const std::string& key, float y, Prefs pref,
            void (UIOnOffOption::*change)()) {
    // Counting positions as centres, the caption covers x from -330 to 30 and the button from 80
    // to 320, which leaves a gap of 50.
    look::Caption(card, key + " Caption", key, {-150, y}, {360, 100});
    platform::Button& button = OptionButton(card, key, {200, y}, {240, 100}, Palette::primaryButton);
    auto* option = button.gameObject().AddComponent<UIOnOffOption>();
    option->pref = pref;
    option->background = button.gameObject().GetComponent<platform::Image>();
    option->stateLabel = &look::Write(*button.rectTransform(), "State", "On", {}, {240, 100});
    const platform::Ref<UIOnOffOption> ref(option);
    // `change` is a pointer to a member function, so one row builder serves all three settings.
    button.onClick.AddListener([ref, change] {
        if (ref) (ref.get()->*change)();
    });
}

}  // namespace

void BuildOptionsWindow(platform::RectTransform& root) {
    auto* back = root.gameObject().AddComponent<UIBackKey>();

    platform::RectTransform& window = platform::ui::CreateRect(kOptionsWindowName, root);
    platform::ui::Stretch(window);
    auto* canvas = window.gameObject().AddComponent<platform::Canvas>();
    // A nested canvas ignores its own sortingOrder unless overrideSorting is set.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOptionsSortingOrder;
    // A canvas nested in another needs a raycaster of its own, or its buttons get no taps.
    window.gameObject().AddComponent<platform::GraphicRaycaster>();
    look::Fill(window, Palette::shade);  // takes the taps meant for the level under it

    platform::RectTransform& card = platform::ui::CreateRect("Card", window, {0, 0}, {860, 900});
    look::Fill(card, Palette::panel);
    look::Caption(card, "Title", "settings", {0, 360}, {700, 110}, look::kTitleSize);
    // Rows are 100 high and 130 apart, so 30 stays free between them; a fourth row at -190 would
    // run into the privacy button.
    Switch(card, "sound", 200, Prefs::IsSoundOff, &UIOnOffOption::ChangeSound);
    Switch(card, "music", 70, Prefs::MusicVolume, &UIOnOffOption::ChangeMusic);
    Switch(card, "vibration", -60, Prefs::VibrationsIsOff, &UIOnOffOption::ChangeVibro);

    const platform::Ref<UIBackKey> backRef(back);
    platform::Button& privacy = OptionButton(card, "PrivacyButton", {0, -200}, {560, 100}, Palette::secondaryButton);
    look::Caption(*privacy.rectTransform(), "Text", "privacy_policy", {}, {540, 100});
    const platform::Ref<platform::RectTransform> rootRef(&root);
    privacy.onClick.AddListener([rootRef] {
        // Looked up at each tap, so a privacy window added after this call is still found; with
        // none, the tap does nothing.
        platform::Transform* t = rootRef ? rootRef->transform().Find("PrivacyWindow") : nullptr;
        if (auto* w = t ? t->gameObject().GetComponent<Keldrath_Game::WindowAnimations>() : nullptr) w->ShowWindow();
    });
    platform::Button& close = OptionButton(card, "CloseButton", {0, -350}, {360, 100}, Palette::primaryButton);
    look::Caption(*close.rectTransform(), "Text", "close", {}, {360, 100});
    close.onClick.AddListener([backRef] {
        if (backRef) backRef->CloseOptions();
    });
    window.gameObject().SetActive(false);
    back->options = &window.gameObject();

    // The popups the back key closes, lowest first; the options window itself is closed last.
    const auto popup = [&](const char* windowPath, const char* closePath) {
        platform::Transform* w = root.transform().Find(windowPath);
        platform::Transform* c = root.transform().Find(closePath);
        auto* button = c ? c->gameObject().GetComponent<platform::Button>() : nullptr;
        // Both the window and its close button must exist; if either is missing the popup is left
        // out of the list without any error.
        if (w && button) back->popups.push_back({&w->gameObject(), button});
    };
    popup(kStorageWindowName, (std::string(kStorageWindowName) + "/" + kStorageCloseName).c_str());
    popup("RateUs", "RateUs/Window/CloseButton");
    popup("PrivacyWindow", "PrivacyWindow/Body/CloseButton");
    back->popups.push_back({&window.gameObject(), &close});
}

}  // namespace content
