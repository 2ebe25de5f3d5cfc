#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {
class DailyMissions;
class WindowAnimations;
}  // namespace Keldrath_Game

namespace Keldrath_Game::UI {

// The missions button's dot: lit while a reached mission waits to be paid.
class UIQuestsDotIndicator : public platform::Component {
public:
    platform::Ref<platform::GameObject> dot;
    // Bound at Start when set.
    platform::Ref<DailyMissions> missions;
    platform::Ref<WindowAnimations> window;

    // Follows the missions' set and hides with their window.
    void Init(DailyMissions& dailyMissions, WindowAnimations* window);
    void Check();

    void Start() override;
    void OnEnable() override;

private:
    platform::Routine Poll();
    platform::Ref<DailyMissions> dailyMissions_;
};

}  // namespace Keldrath_Game::UI
