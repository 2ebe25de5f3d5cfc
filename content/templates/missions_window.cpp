/*
 * Builds the daily missions feature on a level canvas: the mission sets, the button that opens the
 * window, and the window with its rows, chest, finished-day panel and coin layer. The functions
 * here create the objects and fill in the components' pointers; texts, bar widths and visibility
 * are left to those components. DailyMissions is the shared state that the window, chest, open
 * button and dot all point to, and it points back to the window and chest. Rows are not built with
 * the window: it gets a template name, which RegisterMissionRow must have registered in the world
 * before a row can be made.
 */
#include "content/templates/missions_window.h"

#include "content/palette.h"
#include "content/ui_look.h"
#include "content/window_shell.h"
#include "framework/popups/window_animations.h"
#include "lobby/missions/daily_missions.h"
#include "lobby/missions/quests_data.h"
#include "lobby/missions/ui_chest.h"
#include "lobby/missions/ui_daily_missions.h"
#include "lobby/missions/ui_mission_item.h"
#include "lobby/missions/ui_missions_button.h"
#include "lobby/missions/ui_quests_dot_indicator.h"
#include "lobby/ui/lobby_ui_reward_coins_drawer.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace content {

namespace {

using Keldrath_Game::DailyMissions;
using Type = DailyMissions::Quest::QuestType;
using look::ButtonOn;
using look::Label;

// Also the size of the skip menu, which covers the whole row when its offset is 0.
constexpr platform::Vector2 kRow{900, 200};
// Used both for the holder's height and for the layout's spacing, so the two stay in step.
constexpr float kRowGap = 24;
// The bar is centred at x -80 and so runs from -290 to 130, where the value text starts; that text
// ends at 250, where the coin panel starts. A wider bar would run under the value.
constexpr float kBarWidth = 420;

// What each counted kind reads as; the icon is a short tag on a badge.
const Keldrath_Game::Scriptable::QuestsData& Display() {
    // Static because the window keeps a pointer to it. Each type used in Presets() has its entry
    // here; a new type there needs one too.
    static const Keldrath_Game::Scriptable::QuestsData data{{
        {Type::EnemyKilled, "mission_enemies", "Defeat enemies", "FOE"},
        {Type::HeadShotsCount, "mission_headshots", "Land head shots", "HEAD"},
        {Type::BalloonsDead, "mission_balloons", "Pop balloons", "POP"},
        {Type::HorsesKilled, "mission_horses", "Stop riders", "RIDE"},
        {Type::BombUseCount, "mission_weapons", "Use super weapons", "BOMB"},
        {Type::MergeCount, "mission_merges", "Merge archers", "MIX"},
        {Type::CompletedLevels, "mission_levels", "Win levels", "WIN"},
    }};
    return data;
}

// Sets just these three fields; everything else in the quest keeps its default.
DailyMissions::Quest Mission(Type type, int value, int reward) {
    DailyMissions::Quest q;
    q.type = type;
    q.value = value;
    q.reward = reward;
    return q;
}

// Three missions a day, in turn; each set's chest pays its bonus.
std::vector<DailyMissions::QuestsHolder> Presets() {
    // Takes the list by value so that it can be moved into the holder.
    const auto set = [](std::vector<DailyMissions::Quest> quests, int bonus) {
        DailyMissions::QuestsHolder h;
        h.quests = std::move(quests);
        h.reward = bonus;
        return h;
    };
    // Keep three missions in each set: the row holder's height and the chest's "Finish all three"
    // title are fixed to that number. Rewards are per mission and the last number is the chest's,
    // so the first set pays 60 + 80 + 100 = 240 from its rows and 250 from the chest, 490
    // together.
    return {
        set({Mission(Type::MergeCount, 5, 60), Mission(Type::EnemyKilled, 25, 80),
             Mission(Type::CompletedLevels, 2, 100)},
            250),
        set({Mission(Type::HeadShotsCount, 5, 80), Mission(Type::MergeCount, 10, 80),
             Mission(Type::CompletedLevels, 3, 120)},
            300),
        set({Mission(Type::EnemyKilled, 50, 100), Mission(Type::BombUseCount, 2, 80),
             Mission(Type::BalloonsDead, 3, 80)},
            300),
        set({Mission(Type::HorsesKilled, 3, 100), Mission(Type::HeadShotsCount, 10, 100),
             Mission(Type::CompletedLevels, 4, 150)},
            400),
    };
}

// Returns the same text it was given, so a label can be created, aligned and have its address
// stored in one expression.
platform::Text& Left(platform::Text& text) {
    text.alignment = platform::TextAnchor::MiddleLeft;
    return text;
}

// A bar of `width` whose fill grows from the left edge.
platform::RectTransform& FillBar(platform::RectTransform& parent, const char* name, platform::Vector2 at, float width,
                                 float height, platform::RectTransform*& fill) {
    // Neither the bar nor its fill is a raycast target, so they take no taps from what lies under
    // them.
    platform::RectTransform& bar = platform::ui::CreateRect(name, parent, at, {width, height});
    look::Fill(bar, Palette::panel).raycastTarget = false;
    platform::RectTransform& f = platform::ui::CreateRect("Fill", bar, {}, {0, height});
    // Anchor and pivot both sit at the middle of the left edge. Raising the width from 0 then
    // moves only the right end: in a bar of 420, a fill of 210 covers exactly the left half. With
    // a centred pivot it would grow both ways.
    f.SetAnchors({0, 0.5f}, {0, 0.5f});
    f.SetPivot({0, 0.5f});
    f.SetAnchoredPosition({0, 0});
    look::Fill(f, Palette::stepPassed).raycastTarget = false;
    fill = &f;
    return bar;
}

// Template builder for one mission row, run on an empty root object. It leaves mission texts blank
// and the fill at zero width, and hands their pointers to UIMissionItem, which is added early
// because later steps read and fill its fields.
void BuildRow(platform::GameObject& root) {
    auto& rect = *root.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta(kRow);
    look::Fill(rect, Palette::panelInset);
    auto* row = root.AddComponent<Keldrath_Game::UI::UIMissionItem>();
    platform::RectTransform& badge = platform::ui::CreateRect("Icon", rect, {-370, 20}, {130, 110});
    look::Fill(badge, Palette::secondaryButton).raycastTarget = false;
    row->icon = &Label(badge, "Tag", "", {}, {126, 100});
    row->text = &Left(Label(rect, "MissionText", "", {-30, 55}, {520, 60}));
    platform::RectTransform* fill = nullptr;
    row->bar = &FillBar(rect, "Bar", {-80, -20}, kBarWidth, 30, fill);
    row->fill = fill;
    row->valueText = &Left(Label(rect, "ValueText", "", {190, -20}, {120, 56}));
    // The coins the mission pays.
    platform::RectTransform& coins = platform::ui::CreateRect("Reward", rect, {340, 50}, {180, 70});
    look::Fill(coins, Palette::panel).raycastTarget = false;
    row->addmoney = &Label(coins, "AddMoney", "", {-25, 0}, {120, 66});
    Label(coins, "Coin", "<sprite=4>", {60, 0}, {60, 66});
    // The skip menu slides up from under the row.
    platform::Button& open = ButtonOn(rect, "SkipOpen", "Skip", {340, -50}, {180, 80}, Palette::secondaryButton);
    // The resting offset is read from the row component itself, so the menu starts at the position
    // that component has on record.
    platform::RectTransform& menu = platform::ui::CreateRect("SkipMenu", rect, {0, row->skipMenuY}, kRow);
    look::Fill(menu, Palette::panel);
    Label(menu, "SkipText", "Complete it now?", {-150, 0}, {520, 70});
    platform::Button& skip = ButtonOn(menu, "SkipMission", "", {250, 0}, {300, 120}, Palette::primaryButton);
    // Makes one of the two faces of the skip button, whose own caption is empty. Both faces have
    // the same place and size, so they are meant to be shown one at a time, and they ignore
    // raycasts so that the tap reaches the button beneath.
    const auto payMark = [&](const char* name, const char* caption, const platform::Color& back) {
        platform::Image& mark = look::Fill(platform::ui::CreateRect(name, *skip.rectTransform(), {}, {280, 100}), back);
        mark.raycastTarget = false;
        look::Write(*mark.rectTransform(), "Caption", caption, {}, {276, 96});
        return &mark;
    };
    row->rewardedButton.button = &skip;
    row->rewardedButton.rewardedIcon = payMark("AdIcon", "Skip: AD", Palette::primaryButton);
    row->rewardedButton.ticketIcon = payMark("TicketIcon", "Skip: TICKET", Palette::secondaryButton);
    platform::Button& back = ButtonOn(menu, "SkipBack", "Back", {-400, -60}, {90, 60}, Palette::secondaryButton);
    menu.gameObject().SetActive(false);
    row->skipMenu = &menu;
    // The handlers capture a Ref and test it at each click, so nothing is called through an empty
    // one. Open and Back use the same method with opposite flags.
    const platform::Ref<Keldrath_Game::UI::UIMissionItem> ref(row);
    open.onClick.AddListener(row, [ref] {
        if (ref) ref->OpenSkipMenu(true);
    });
    back.onClick.AddListener(row, [ref] {
        if (ref) ref->OpenSkipMenu(false);
    });
    skip.onClick.AddListener(row, [ref] {
        if (ref) ref->Skip();
    });
}

// The day's chest: its figure with a lid and a lock, the bonus, the bar of what is still open.
Keldrath_Game::UI::UIChest& BuildChest(platform::RectTransform& body, Keldrath_Game::UI::UIDailyMissions& window) {
    // Fills fields of two components: the chest's bar, fill, figure and lid, and the window's
    // lock, chest figure and reward text. The window component must therefore exist first. The
    // caller still has to set the chest's window, missions and explode fields.
    platform::RectTransform& area = platform::ui::CreateRect("MissionsChest", body, {0, -430}, {900, 360});
    look::Fill(area, Palette::panelInset).raycastTarget = false;
    auto* chest = area.gameObject().AddComponent<Keldrath_Game::UI::UIChest>();
    platform::RectTransform& figure = platform::ui::CreateRect("ChestFigure", area, {-300, 30}, {200, 160});
    look::Fill(figure, Palette::chestMark).raycastTarget = false;
    // The lid is 40 high and centred at 100, so its lower edge at 80 meets the top of the figure,
    // which is 160 high. It starts hidden while the lock starts visible: the closed state.
    platform::GameObject& lid = look::Mark(figure, "ChestLid", {0, 100}, {220, 40}, Palette::primaryButton);
    lid.SetActive(false);
    platform::RectTransform& lock = platform::ui::CreateRect("ChestLock", figure, {0, 0}, {60, 60});
    look::Fill(lock, Palette::icon).raycastTarget = false;
    window.lockIcon = &lock;
    window.chest = &figure;
    Left(Label(area, "ChestTitle", "Finish all three", {130, 110}, {560, 70}));
    window.rewardChestText = &Left(Label(area, "ChestReward", "", {130, 30}, {560, 70}));
    platform::RectTransform* fill = nullptr;
    chest->bar = &FillBar(area, "ChestBar", {130, -60}, 560, 36, fill);
    chest->fill = fill;
    chest->figure = &figure;
    chest->lid = &lid;
    return *chest;
}

}  // namespace

// The window refers to the row by this same template name, not by pointer.
void RegisterMissionRow(platform::World& world) { world.templates().Register(kMissionRowTemplate, BuildRow); }

// The order matters: the missions component comes first because the others point to it, and the
// window comes before the chest, which writes into it. Listeners are added once their targets
// exist.
void AddDailyMissions(platform::RectTransform& canvas, const char* burstTemplate) {
    using Keldrath_Game::WindowAnimations;
    namespace UI = Keldrath_Game::UI;
    namespace Lobby = ::Lobby;
    // The set lives beside its window; it loads when the level starts.
    platform::GameObject& host = platform::ui::CreateRect("DailyMissions", canvas, {}, {0, 0}).gameObject();
    // Sits on the host, not in the window, so hiding the window does not deactivate it.
    auto* missions = host.AddComponent<DailyMissions>();
    missions->questsPresets = Presets();

    // The button, clear of the lobby's and the merge board's controls.
    platform::Button& open = ButtonOn(canvas, kMissionsButtonName, "Missions", {380, 60}, {240, 100},
                                      Palette::secondaryButton);
    // The dot is a child of the open button, so it disappears along with it.
    platform::GameObject& dot = look::Mark(*open.rectTransform(), "MissionsDot", {106, 36}, {30, 30}, Palette::enemySide);
    dot.SetActive(false);
    // The button starts hidden. UIMissionsButton, which holds it, is put on the host and so stays
    // active while the button is off.
    open.gameObject().SetActive(false);
    auto* shown = host.AddComponent<UI::UIMissionsButton>();
    shown->button = &open.gameObject();
    shown->missions = missions;

    // Over the level's screens (10).
    const WindowShell shell = AddWindowShell(canvas, kMissionsWindowName, {0, 20}, {1000, 1380}, 11);
    platform::RectTransform& windowRect = shell.window;
    platform::GameObject& windowObject = windowRect.gameObject();
    platform::RectTransform& body = shell.body;
    // The shell is a local, but this member is a reference, so the pointer stays good after the
    // function returns.
    WindowAnimations* animations = &shell.animations;
    auto* window = windowObject.AddComponent<UI::UIDailyMissions>();
    window->missions = missions;
    window->window = animations;
    window->item = kMissionRowTemplate;
    window->datas = &Display();
    Label(body, "Title", "Daily missions", {-120, 610}, {640, 100}, look::kTitleSize);
    platform::Button& close = ButtonOn(body, "CloseMissions", "Close", {380, 610}, {200, 90}, Palette::secondaryButton);
    window->closeBtn = &close;
    // Room for three rows and two gaps: 3 * 200 + 2 * 24 = 648. Centred at 180 it reaches down to
    // -144, clear of the chest area, whose top is at -250.
    platform::RectTransform& rows = platform::ui::CreateRect("Missions", body, {0, 180}, {900, 3 * kRow.y + 2 * kRowGap});
    auto* layout = rows.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = kRowGap;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    // With control and expansion off, the layout only positions the rows and they keep their kRow
    // size.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    window->holder = &rows;
    window->verticalGroup = layout;
    UI::UIChest& chest = BuildChest(body, *window);
    chest.window = animations;
    chest.missions = missions;
    window->uiChest = &chest;
    // Shown once the day's missions are all done: the wait, or a new set at once.
    platform::RectTransform& timer = platform::ui::CreateRect("MissionsTimer", body, {0, 180}, {900, 300});
    look::Fill(timer, Palette::panelInset).raycastTarget = false;
    Label(timer, "TimerText", "All done! New missions tomorrow.", {0, 70}, {860, 80});
    platform::Button& skipTimer =
        ButtonOn(timer, "SkipMissionsTimer", "New missions now: AD", {0, -60}, {560, 110}, Palette::primaryButton);
    // The button lies in the window, but its rewarded state and its tap belong to the missions
    // component, since it replaces the whole set and not one row.
    missions->rewardedButton.button = &skipTimer;
    timer.gameObject().SetActive(false);
    window->timer = &timer.gameObject();
    // The coins fly over the window, on its own canvas.
    platform::RectTransform& bursts = platform::ui::CreateRect("MissionBursts", windowRect, {}, look::kReference);
    auto* drawer = bursts.gameObject().AddComponent<Lobby::Lobby_UIRewardCoinsDrawer>();
    drawer->content = &bursts.transform();
    drawer->burstTemplate = burstTemplate;
    window->coinsDrawer = drawer;
    // The window and the chest share one drawer, so coins from either appear in the same layer.
    chest.explode = drawer;
    missions->uiDailyMissions = window;
    missions->uiChest = &chest;

    // Refs again, because the open button lies outside the window and does not share its lifetime.
    const platform::Ref<UI::UIDailyMissions> windowRef(window);
    open.onClick.AddListener(window, [windowRef] {
        if (windowRef) windowRef->Show();
    });
    close.onClick.AddListener(window, [windowRef] {
        if (windowRef) windowRef->Hide();
    });
    const platform::Ref<DailyMissions> missionsRef(missions);
    skipTimer.onClick.AddListener(missions, [missionsRef] {
        if (missionsRef) missionsRef->Skip();
    });
    // Lives on the open button itself, so unlike UIMissionsButton it is inactive whenever the
    // button is.
    auto* dotIndicator = open.gameObject().AddComponent<UI::UIQuestsDotIndicator>();
    dotIndicator->dot = &dot;
    dotIndicator->missions = missions;
    dotIndicator->window = animations;
    // Hidden last, with all the wiring done; the open button's Show() is the way in.
    windowObject.SetActive(false);
}

}  // namespace content
