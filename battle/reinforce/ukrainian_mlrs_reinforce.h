#pragma once

#include <vector>

#include "battle/reinforce/group_reinforce_base.h"

namespace Keldrath_Game {
class DemoFixer;
class Destroyable;
}
namespace platform {
class GameObject;
}

namespace Reinforce {

// A rocket launcher hidden under a house: at the turn change after its listed
// archers died, the roof sinks and the launcher rises into place under a
// cut-scene (which its authored timeline ends). A house hit before that
// hides its crew for good.
class UkrainianMLRSReinforce : public KillBaseReinforce {
public:
    // How far below its place the launcher waits.
    static constexpr float kHiddenDepth = 7;

    std::vector<platform::Ref<platform::GameObject>> man;
    platform::Ref<platform::Transform> house;
    platform::Ref<platform::Transform> roof;
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    float demoAnimationSpeed = 0.5f;
    platform::Ref<Keldrath_Game::Destroyable> destroyable;
    bool bombed = false;

    void Awake() override;
    void UpdateKilled() override;
    void OnDestroy() override;

protected:
    void OnChangeTurn() override;

private:
    platform::Routine Rise();
    platform::ListenerId houseListener_ = 0;
};

}  // namespace Reinforce
