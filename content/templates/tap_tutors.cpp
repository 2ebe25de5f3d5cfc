/*
 * Builds a level canvas's new-feature windows and gives each a tutor component to run it.
 * BuildTapTutors looks up the control a tutor points at, has Window build a hidden window, and
 * passes both to Tutor, which adds the component and queues it in initer.startables. The
 * components share one holder object that stays active, while the windows, hands and dimming layer
 * start inactive. Controls are found by path under the canvas root, so they must be built before
 * this runs. The storage and hero lessons are added last, on the same holder.
 */
#include "content/templates/tap_tutors.h"

#include "content/palette.h"
#include "content/ui_look.h"

#include <functional>
#include <string>

#include "arena/tutorials/arena_open_tutor.h"
#include "content/templates/level_canvas.h"
#include "content/templates/upgrade_hero_lesson.h"
#include "framework/constants/constants.h"
#include "framework/flow/initer.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/tutorials/extension_castle_tutor.h"
#include "level_ui/tutorials/map_open_tutor.h"
#include "level_ui/tutorials/storage_tutor.h"
#include "battle/merge/merger_storage_window.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "level_ui/tutorials/unit_tutor.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

using platform::RectTransform;

// The middle of three layers: the storage dimmer sorts at 25 + 5 = 30 and the drag hand at 25 - 5
// = 20. A tutor window therefore covers the drag hand, and the dimmer covers a tutor window.
// Moving this value moves all three together.
constexpr int kWindowSorting = 25;

RectTransform& Rect(RectTransform& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    return platform::ui::CreateRect(name, parent, at, size);
}

platform::Text& Caption(RectTransform& parent, const std::string& name, const std::string& text,
                        platform::Vector2 at) {
    return content::look::Write(parent, name, text, at, {800, 80});
}

// With raycastTarget off, a press on the picture goes through to whatever lies beneath it. A glow,
// icon or hand made here therefore can't swallow a tap. Each call adds a new Image, so call it
// once per object.
platform::Image& Picture(RectTransform& rect) {
    auto* image = rect.gameObject().AddComponent<platform::Image>();
    image->raycastTarget = false;
    return *image;
}

// A window over the whole screen that takes every press until it goes.
Tutorials::TapTutorData& Window(RectTransform& root, const std::string& name, const std::string& unlocked,
                                const std::string& hand) {
    RectTransform& rect = Rect(root, name, {}, {});
    platform::ui::Stretch(rect);
    auto* canvas = rect.gameObject().AddComponent<platform::Canvas>();
    // A nested canvas follows its parent's order unless overrideSorting is set; without it the
    // next line would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kWindowSorting;
    // Graphics under a nested canvas are hit-tested by that canvas's own raycaster, so without
    // this one the window would not catch presses.
    rect.gameObject().AddComponent<platform::GraphicRaycaster>();
    auto* data = rect.gameObject().AddComponent<Tutorials::TapTutorData>();

    // Later children draw over earlier ones, so the shade has to be made first and the glow before
    // the icon. Glow and icon share the centre {0, 100}; at 520 against 320 wide, the glow shows
    // 100 units on each side of the icon.
    RectTransform& back = Rect(rect, "Shade", {}, {});
    platform::ui::Stretch(back);
    data->background = &content::look::Fill(back, content::Palette::shade);
    data->background->SetAlpha(0.85f);
    RectTransform& glow = Rect(rect, "Glow", {0, 100}, {520, 520});
    Picture(glow).color = content::Palette::icon.Alpha(0.3f);
    data->particles = &glow.transform();
    RectTransform& icon = Rect(rect, "Icon", {0, 100}, {320, 320});
    Picture(icon).color = content::Palette::icon;
    data->icon = &icon;
    RectTransform& banner = Rect(rect, "NewFeature", {0, 500}, {700, 120});
    Picture(banner).color = content::Palette::panel;
    // Caption makes its text 800 by 80, wider than the 700 banner, so the title is cut back to the
    // banner's own size.
    Caption(banner, "Title", "New feature!", {}).rectTransform()->SetSizeDelta({700, 120});
    data->newFeature = &banner;
    data->unlocked_Text = &Caption(rect, "Unlocked", unlocked, {0, -200});
    data->tap_text = &Caption(rect, "TapPrompt", kTapPromptText, {0, -450});
    // An empty hand name means a window without a hand: nothing is created and data->hand keeps
    // its default, so code that uses it has to allow for that.
    if (!hand.empty()) {
        RectTransform& h = Rect(rect, hand, {}, {120, 120});
        Picture(h).color = content::Palette::icon;
        h.gameObject().SetActive(false);
        data->hand = &h.transform();
    }
    // Hidden last, once it is fully built. The returned data lives on the window object itself,
    // which is how Tutor gets from the data to the window.
    rect.gameObject().SetActive(false);
    return *data;
}

// Gives null both when the path leads nowhere and when the object found has no RectTransform.
// BuildTapTutors passes such a null on as a tutor's target, whereas BuildStorageLesson checks for
// it.
RectTransform* Find(RectTransform& root, const std::string& path) {
    platform::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
}

// T can be any component with window, data and moveTarget fields. The fields are filled before the
// tutor is queued, so it is complete by the time it can be started. Tutors are queued in the order
// of the calls, and a null target is stored as it is.
template <class T>
T& Tutor(platform::GameObject& holder, Tutorials::TapTutorData& data, RectTransform* target, Initer& initer) {
    auto* tutor = holder.AddComponent<T>();
    tutor->window = &data.gameObject();
    tutor->data = &data;
    tutor->moveTarget = target;
    initer.startables.emplace_back(tutor);
    return *tutor;
}

// The storage lesson: a layer that dims all but the storage button, the hand
// that taps the button and the hand that drags from the window to the board.
void BuildStorageLesson(RectTransform& root, platform::GameObject& holder, Initer& initer) {
    RectTransform* button = Find(root, kStorageButtonName);
    RectTransform* window = Find(root, kStorageWindowName);
    // Leaves before anything is created, so a canvas without the button or the window gets no
    // lesson and no stray layers. The close button is optional: if it is missing, its field is
    // just left unset.
    if (!button || !window) return;
    auto* lesson = holder.AddComponent<Tutorials::StorageTutor>();
    lesson->storageButton = &button->gameObject();
    lesson->mergerWindow = window->gameObject().GetComponent<UI::MergerStorageWindow>();
    if (RectTransform* close = Find(*window, kStorageCloseName)) lesson->storageCloseButton = &close->gameObject();

    RectTransform& dimmer = Rect(root, kStorageDimmerName, {}, {});
    platform::ui::Stretch(dimmer);
    auto* canvas = dimmer.gameObject().AddComponent<platform::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kWindowSorting + 5;
    dimmer.gameObject().AddComponent<platform::GraphicRaycaster>();
    lesson->canvasLocker = canvas;
    lesson->background = dimmer.gameObject().AddComponent<platform::Image>();
    lesson->background->color = platform::Color::Black();
    // The layer starts fully transparent as well as inactive, so switching it on doesn't darken
    // the screen at once; the dimming comes from raising this alpha.
    lesson->background->SetAlpha(0);
    dimmer.gameObject().SetActive(false);

    RectTransform& tap = Rect(root, kStorageFingerName, {}, {120, 120});
    Picture(tap);
    tap.gameObject().SetActive(false);
    lesson->tapFinger = &tap.gameObject();

    // Over the storage window, taking no presses.
    RectTransform& drag = Rect(root, kDragFingerName, {}, {120, 120});
    // The hand gets a canvas for its sorting order but no raycaster.
    auto* over = drag.gameObject().AddComponent<platform::Canvas>();
    over->overrideSorting = true;
    over->sortingOrder = kWindowSorting - 5;
    Picture(drag);
    drag.gameObject().SetActive(false);
    lesson->movingFinger = &drag.transform();
    initer.startables.emplace_back(lesson);
}

}  // namespace

void BuildTapTutors(RectTransform& root, Initer& initer) {
    // The map and arena tutors point at the tab bar's own tabs.
    RectTransform* mapTab = Find(root, std::string(kTabsName) + "/" + kMapTabName);
    // The path is joined from the bar and the tab, here "BottomPanel/Grid/ArenaTab", so renaming
    // any object along it leaves the tutor without a target.
    RectTransform* arenaTab = Find(root, std::string(kTabsName) + "/" + kArenaTabName);

    // The tutors stay on an object that is never hidden: their routines stop with it.
    RectTransform& holder = Rect(root, "TapTutors", {}, {10, 10});
    platform::GameObject& h = holder.gameObject();
    Tutor<Tutorials::MapOpenTutor>(h, Window(root, kMapOpenWindowName, "<color=yellow>Map</color> unlocked!", "MapHand"),
                                   mapTab, initer);
    Tutor<Tutorials::ArenaOpenTutor>(h, Window(root, kArenaOpenWindowName, "", "ArenaHand"), arenaTab, initer);
    Tutor<Tutorials::ExtensionCastleTutor>(
        h, Window(root, kExtensionWindowName, "<color=yellow>Bigger castle</color> unlocked!", "ExtensionHand"),
        Find(root, std::string(kPitButtonName) + "/Button"), initer);
    Tutor<Tutorials::UnitTutor>(h, Window(root, kNationWindowName, "", ""), Find(root, kBuyButtonName), initer);
    BuildStorageLesson(root, h, initer);
    BuildUpgradeHeroLesson(root, h, initer);
}

}  // namespace content
