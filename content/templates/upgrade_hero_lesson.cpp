#include "content/templates/upgrade_hero_lesson.h"

#include <string>

#include "content/palette.h"
#include "content/templates/tap_tutors.h"
#include "content/ui_look.h"
#include "framework/flow/initer.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "lobby/heroes/upgrade_hero_tutorial.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using platform::RectTransform;

// The dimming lies over every screen of the level and the lobby (the hero
// viewer's 30 included) and under the lifted tab bar (20 + the lift).
constexpr int kDimmerSorting = 900;
constexpr int kHandSorting = 1200;

RectTransform* Find(RectTransform& root, const std::string& path) {
    platform::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void BuildUpgradeHeroLesson(RectTransform& root, platform::GameObject& holder, Initer& initer) {
    RectTransform& window = platform::ui::CreateRect("UpgradeHeroLesson", root, {}, {});
    platform::ui::Stretch(window);

    RectTransform& dimmer = platform::ui::CreateRect(kUpgradeDimmerName, window, {}, {});
    platform::ui::Stretch(dimmer);
    auto* dimCanvas = dimmer.gameObject().AddComponent<platform::Canvas>();
    dimCanvas->overrideSorting = true;
    dimCanvas->sortingOrder = kDimmerSorting;
    // It only dims: a window that opens meanwhile (a launch offer) still takes its presses.
    platform::Image& dim = look::Fill(dimmer, platform::Color::Black());
    dim.raycastTarget = false;
    dim.SetAlpha(0);
    dimmer.gameObject().SetActive(false);

    // The hand's own layer: taken out of the level canvas when the lesson
    // starts, so that it lies over the lobby's and the hero viewer's screens
    // too. The hand sits beside the point it shows, so the control's caption
    // stays readable; it takes no press.
    RectTransform& layer = platform::ui::CreateRect("UpgradeHandLayer", window, {}, {});
    platform::ui::Stretch(layer);
    auto* handCanvas = layer.gameObject().AddComponent<platform::Canvas>();
    handCanvas->overrideSorting = true;
    handCanvas->sortingOrder = kHandSorting;
    look::FitWindow(*layer.gameObject().AddComponent<platform::CanvasScaler>());
    RectTransform& hand = platform::ui::CreateRect(kUpgradeHandName, layer, {}, {90, 90});
    RectTransform& finger = platform::ui::CreateRect("Finger", hand, {40, -10}, {64, 64});
    look::Fill(finger, Palette::textOnLight).raycastTarget = false;
    RectTransform& tip = platform::ui::CreateRect("Tip", finger, {}, {44, 44});
    look::Fill(tip, Palette::textOnDark).raycastTarget = false;
    hand.gameObject().SetActive(false);
    // The lesson's caption, just over the tab bar, shown until the viewer opens.
    RectTransform& plate = platform::ui::CreateRect(kUpgradeCaptionName, window, {0, -700}, {600, 70});
    auto* plateCanvas = plate.gameObject().AddComponent<platform::Canvas>();
    plateCanvas->overrideSorting = true;
    plateCanvas->sortingOrder = kDimmerSorting + 1;
    look::Fill(plate, Palette::panel).raycastTarget = false;
    look::Label(plate, "Text", "Upgrade your hero", {}, {580, 70}).color = Palette::textOnDark;
    window.gameObject().SetActive(false);

    auto* lesson = holder.AddComponent<UI::UpgradeHeroTutorial>();
    lesson->window = &window.gameObject();
    lesson->background = &dim;
    lesson->hand = &hand.gameObject();
    lesson->handLayer = &layer.gameObject();
    lesson->caption = &plate.gameObject();
    lesson->magicButton = Find(root, std::string(kTabsName) + "/MagicTab");
    if (auto* bar = root.gameObject().GetComponentInChildren<Keldrath_Game::UI::UIBottomPanel>(true)) {
        if (bar->canvas) lesson->bottomPanelCanvas.emplace_back(bar->canvas.get());
        for (auto& tab : bar->_tabs)
            if (tab._buttonRect) lesson->bottomPanelButtons.emplace_back(&tab._buttonRect->gameObject());
    }
    lesson->countersWidget = root.gameObject().GetComponentInChildren<UI::UICountersWidget>(true);
    initer.startables.emplace_back(lesson);
}

}  // namespace content
