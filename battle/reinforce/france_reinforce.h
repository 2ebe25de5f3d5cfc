#pragma once

#include <vector>

#include "battle/reinforce/group_reinforce_base.h"

namespace Keldrath_Game {
class DemoFixer;
}
namespace Keldrath_Game::Gameplay {
class CannoneerCannon;
}

namespace Reinforce {

// Marches in with a cut-scene: after a second the units walk to their places
// over `moveTime` (cannons turn to the field, horses run); the cut-scene ends
// two seconds after the walk begins.
class FranceReinforce : public TurnbaseReinforce {
public:
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    platform::Event<> OnMoveMans;
    float moveTime = 3;
    std::vector<platform::Ref<Keldrath_Game::Gameplay::CannoneerCannon>> cannons;

    void Awake() override;
    void CheckTurns() override;

private:
    void Walk();
};

}  // namespace Reinforce
