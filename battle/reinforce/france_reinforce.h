#pragma once

#include "battle/reinforce/group_reinforce_base.h"

namespace Keldrath_Game {
class DemoFixer;
}

namespace Reinforce {

// Marches in with a cut-scene: after a second the units walk to their places
// over `moveTime`; the cut-scene ends two seconds after that.
class FranceReinforce : public TurnbaseReinforce {
public:
    platform::Ref<Keldrath_Game::DemoFixer> demoFixer;
    platform::Event<> OnMoveMans;
    float moveTime = 3;

    void Awake() override;
    void CheckTurns() override;
};

}  // namespace Reinforce
