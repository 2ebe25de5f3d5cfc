#include "content/scenes/lobby_progress_windows.h"

#include <functional>
#include <string>

#include "content/palette.h"
#include "content/scenes/battle_pass_window.h"
#include "content/scenes/glory_road_window.h"
#include "content/scenes/quests_window.h"
#include "content/scenes/time_chests_window.h"
#include "content/ui_look.h"
#include "lobby/chest/lobby_ui_time_chests_window.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/lobby_quests_button_indicator.h"
#include "lobby/quests/lobby_quests_window.h"
#include "lobby/tracks/lobby_buy_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_battle_pass_window.h"
#include "lobby/tracks/lobby_ui_glory_road_window.h"
#include "lobby/ui/lobby_progress_windows.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

namespace {

constexpr platform::Vector2 kButton{300, 120};

// A button of the main screen with its caption and its badge (off until its window's data lights it).
platform::Button& Opener(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                         float x, float y, platform::GameObject*& badge, std::function<void()> open) {
    platform::RectTransform& rect = platform::ui::CreateRect(name, parent, {x, y}, kButton);
    rect.gameObject().AddComponent<platform::Image>();
    auto* button = rect.gameObject().AddComponent<platform::Button>();
    look::Write(rect, "Caption", caption, {}, {kButton.x - 8, kButton.y - 8}).raycastTarget = false;
    look::Paint(*button, Palette::secondaryButton);
    const std::string badgeName = name.substr(0, name.size() - std::string("Button").size()) + "Badge";
    platform::RectTransform& mark = platform::ui::CreateRect(badgeName, rect, {kButton.x / 2 - 14, kButton.y / 2 - 14}, {34, 34});
    look::Fill(mark, Palette::enemySide).raycastTarget = false;
    mark.gameObject().SetActive(false);
    badge = &mark.gameObject();
    button->onClick.AddListener(std::move(open));
    return *button;
}

}  // namespace

Lobby::Lobby_ProgressWindows& AddProgressWindows(platform::RectTransform& canvas, platform::RectTransform& mainScreen,
                                                 Lobby::Lobby_UIManager& hub) {
    auto* windows = canvas.gameObject().AddComponent<Lobby::Lobby_ProgressWindows>();
    windows->hub = &hub;
    Lobby::Lobby_UITimeChestsWindow& timeChests = AddTimeChestsWindow(canvas);
    Lobby::Lobby_UIBattlePassWindow& battlePass = AddBattlePassWindow(canvas);
    Lobby::Lobby_UIGloryRoadWindow& gloryRoad = AddGloryRoadWindow(canvas);
    windows->timeChests = &timeChests;
    windows->battlePass = &battlePass;
    windows->gloryRoad = &gloryRoad;

    // One holder for the three buttons: the hub hides it during a reveal, the buttons keep their own gates.
    platform::RectTransform& holder = platform::ui::CreateRect("ProgressButtons", mainScreen, {}, {1080, 1920});
    hub.buttonsHolder.emplace_back(&holder.gameObject());
    // The buttons open their windows through the hub, which follows every window's closing.
    hub.timeChestsWindow = &timeChests;
    hub.battlePassWidow = &battlePass;
    hub.gloryWindow = &gloryRoad;
    for (Lobby::Lobby_UIWindow* window : {static_cast<Lobby::Lobby_UIWindow*>(&gloryRoad),
                                          static_cast<Lobby::Lobby_UIWindow*>(&battlePass),
                                          static_cast<Lobby::Lobby_UIWindow*>(&timeChests)})
        hub.windows.emplace_back(window);
    const platform::Ref<Lobby::Lobby_UIManager> hubRef(&hub);
    platform::GameObject* badge = nullptr;
    platform::Button& chests = Opener(holder, "TimeChestsButton", "Chests", -330, -330, badge, [hubRef] {
        if (hubRef) hubRef->OpenTimeChestWindow();
    });
    auto* chestsBadge = chests.gameObject().AddComponent<Lobby::Lobby_TimeChestsButtonIndicator>();
    chestsBadge->indicator = badge;
    windows->timeChestsBadge = chestsBadge;
    // The won chest's pop-up flies into this button; it shows from the level timed chests open.
    chests.gameObject().AddComponent<Lobby::Lobby_ShowAfterLevelBoss>();

    platform::Button& pass = Opener(holder, "BattlePassButton", "Pass", 0, -330, badge, [hubRef] {
        if (hubRef) hubRef->OpenBattlePassWindow();
    });
    windows->battlePassBadge = badge;
    pass.gameObject().AddComponent<Lobby::Lobby_ShowAfterLevelBattlePass>();

    platform::Button& road = Opener(holder, "GloryRoadButton", "Glory", 330, -330, badge, [hubRef] {
        if (hubRef) hubRef->OpenGloryWindow();
    });
    auto* roadBadge = road.gameObject().AddComponent<Lobby::Lobby_GloryRoadButtonIndicator>();
    roadBadge->indicator = badge;
    windows->gloryRoadBadge = roadBadge;
    road.gameObject().AddComponent<Lobby::Lobby_ShowAfterLevelGloryWindow>();

    // The quests: shown while the player has quest sets (from eight completed levels).
    Lobby::Lobby_QuestsWindow& questsWindow = AddQuestsWindow(canvas);
    windows->quests = &questsWindow;
    // The hub closes it with the others when a battle starts ("go").
    hub.windows.emplace_back(&questsWindow);
    const platform::Ref<Lobby::Lobby_QuestsWindow> questsRef(&questsWindow);
    platform::Button& questsButton = Opener(holder, "QuestsButton", "Quests", 330, -180, badge, [questsRef] {
        if (questsRef) (void)questsRef->Show();
    });
    auto* questsBadge = questsButton.gameObject().AddComponent<Lobby::Lobby_QuestsButtonIndicator>();
    questsBadge->indicator = badge;
    questsBadge->button = &questsButton.gameObject();
    questsButton.gameObject().SetActive(false);
    windows->questsBadge = questsBadge;
    // On the canvas itself: it listens for the level flow while any tab shows; the pages cover it.
    (void)AddQuestsPopups(canvas);

    windows->nextReward = &AddNextRewardWidget(mainScreen, 0, 230);
    windows->nextReward->gameObject().AddComponent<Lobby::Lobby_ShowAfterLevelBattlePass>();
    return *windows;
}

}  // namespace content
