#pragma once

#include <string>
#include <vector>

#include "lobby/ui/lobby_ui_window.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace platform

namespace QuestsSystem {
class QuestsManager;
}

namespace Lobby {

class Lobby_DataController;
class Lobby_QuestItem;
class Lobby_UIManager;

// The quests window: the daily and the special quests, each list under its
// countdown to the next set. Rows are made once per lobby load from the
// row template and refresh themselves from their quests.
class Lobby_QuestsWindow : public Lobby_UIWindow {
public:
    // Authored.
    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::Text> dailyTimer, specialTimer;
    platform::Ref<platform::Transform> dailyHolder, specialHolder, chestAttactor;
    std::string item;  // the row's object template
    platform::Ref<platform::ScrollRect> scroll;

    std::vector<platform::Ref<Lobby_QuestItem>> rows;

    void Init(QuestsSystem::QuestsManager* questsManager, Lobby_DataController& dataController,
              Lobby_UIManager& uiManager);
    bool Show() override;
    // Shows the end of the special list when one of its last three quests
    // waits to be claimed (the list is longer than the view from four).
    void ScrollToBottom();

    // "23h 59m 59s" / "6d 23h 59m 59s" to an end date text; an end that
    // does not read as a date, or has passed, shows "00d 00h 00m 00s".
    [[nodiscard]] static std::string DailyCountdown(const std::string& endDate, double nowSeconds);
    [[nodiscard]] static std::string SpecialCountdown(const std::string& endDate, double nowSeconds);

    void OnEnable() override;

private:
    platform::Routine Countdown();
    void UpdateTimers();

    platform::Ref<QuestsSystem::QuestsManager> questsManager_;
    bool inited_ = false;
};

}  // namespace Lobby
