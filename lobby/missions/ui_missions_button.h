#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class DailyMissions;
}

namespace Keldrath_Game::UI {

// Shows the missions button while the player has a set (from three completed
// levels), in the merge phase and on the lobby's battle tab, and not while a
// window or the hero viewer covers the screen.
class UIMissionsButton : public platform::Component {
public:
    platform::Ref<platform::GameObject> button;
    platform::Ref<DailyMissions> missions;

    [[nodiscard]] bool ShouldShow() const;
    void Update() override;
};

}  // namespace Keldrath_Game::UI
