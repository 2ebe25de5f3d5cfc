#pragma once

#include "battle/bastion/bastion.h"

namespace Keldrath_Game::Gameplay {

// The player's side. Aiming comes with the battle; the turn keeper, the
// camera and the level report read what is here.
class Player_Bastion : public Bastion {
public:
    // Volleys fired in this level.
    int throwsCounter = 0;

    // The drag's pull in [0, 1]; no pull until the player aims.
    [[nodiscard]] float GetForce() const noexcept { return 0; }
    // Puts the aiming arc at the mean position of the side's archers; with no
    // archer left there is no mean and the arc stays where it is.
    void MoveTrajectoryToCenter();
    // The loss: no archer left.
    void CheckFinal() override;
};

}  // namespace Keldrath_Game::Gameplay
