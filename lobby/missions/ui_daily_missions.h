#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace platform

namespace Lobby {
class Lobby_UIRewardCoinsDrawer;
}

namespace Keldrath_Game {
class DailyMissions;
class WindowAnimations;
namespace Scriptable {
class QuestsData;
}
}  // namespace Keldrath_Game

namespace Keldrath_Game::UI {

class UIChest;
class UIMissionItem;

// The daily missions' window: a row per mission and the day's chest. Showing
// it pays what was reached meanwhile; each paid mission bursts its coins and
// its row flies into the chest.
class UIDailyMissions : public platform::Component {
public:
    platform::Ref<DailyMissions> missions;
    platform::Ref<WindowAnimations> window;
    std::string item;  // the row template
    platform::Ref<platform::RectTransform> holder;
    platform::Ref<platform::RectTransform> chest;
    platform::Ref<platform::GameObject> timer;
    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::RectTransform> lockIcon;
    platform::Ref<platform::VerticalLayoutGroup> verticalGroup;
    platform::Ref<platform::Text> rewardChestText;
    const Scriptable::QuestsData* datas = nullptr;
    std::vector<platform::Ref<UIMissionItem>> items;
    platform::Ref<UIChest> uiChest;
    // The rows' coin bursts.
    platform::Ref<Lobby::Lobby_UIRewardCoinsDrawer> coinsDrawer;

    // Rebuilds the rows from the missions' set (their onInit).
    void Init();
    // Opens the window and pays what was reached while it was closed.
    void Show();
    void Hide();
    [[nodiscard]] bool IsShowing() const;
    // Each row follows its counter; with `checkComplete` the reached and
    // unpaid missions are paid (only while the window shows).
    void UpdateVisual(bool checkComplete);
    void Clear();
    void LockState(bool locked);
    // The rows' skip buttons after a ticket change or an ad loaded or closed.
    void UpdateButtons();
    // Rows flying into the chest now; the close button waits for them.
    [[nodiscard]] int Flying() const noexcept { return flying_; }

    // A window hidden mid-flight ends its flights: paid rows stay hidden.
    void OnDisable() override;

private:
    platform::Routine FlyToChest(platform::Ref<UIMissionItem> row);
    void Burst(UIMissionItem& row, int coins);
    int flying_ = 0;
    platform::TweenHandle lockScale_, lockRotate_;
};

}  // namespace Keldrath_Game::UI
