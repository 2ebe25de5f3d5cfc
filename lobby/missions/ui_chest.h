#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Keldrath_Game {
class DailyMissions;
class WindowAnimations;
}  // namespace Keldrath_Game

namespace Lobby {
class Lobby_UIRewardCoinsDrawer;
}

namespace Keldrath_Game::UI {

// The day's chest under the missions: its bar shows how much of the set is
// still open; it jumps at each paid mission and pays the set's bonus once
// every mission is done and paid while its window shows.
class UIChest : public platform::Component {
public:
    platform::Ref<WindowAnimations> window;
    // The burst of the bonus coins.
    platform::Ref<Lobby::Lobby_UIRewardCoinsDrawer> explode;
    // The chest's figure: it jumps; `lid` stands open once the bonus is paid.
    platform::Ref<platform::RectTransform> figure;
    platform::Ref<platform::GameObject> lid;
    // The bar's full length and its fill, which keeps its height.
    platform::Ref<platform::RectTransform> bar, fill;
    platform::Ref<DailyMissions> missions;

    // Missions done and paid, when the window shows and the bonus is unpaid;
    // else 0. Pays the bonus when that reaches the set's mission count.
    int UpdateBar(DailyMissions& m);
    void JumpAnimation();
    void OpenAnimation();
    void ResetAnimation();
    void OpenWithoutAnimation();
    [[nodiscard]] float Fill() const noexcept { return fill_; }

    void OnEnable() override;

private:
    void SetFill(float f);
    bool openWithoutAnimation_ = false;
    float fill_ = 1;
    platform::TweenHandle fillTween_, jumpTween_;
};

}  // namespace Keldrath_Game::UI
