#pragma once

#include "battle/bastion/bastion.h"

namespace Keldrath_Game::Gameplay {

// The player's side. Aiming comes with the battle; the turn keeper, the
// camera and the level report read what is here.
class Player_Bastion : public Bastion {
public:
    platform::Vector2 maxForce{20, 40};
    platform::Vector2 minForce{0, -5};
    // Drag length, in percent of the reference width, that gives full pull.
    float forceSence = 30;
    // Pull below which the volley spreads.
    float minimalAimForce = 0.96f;
    // Elevation in degrees below which the volley spreads.
    float minimumAngle = 20;
    // Pointer position at the press, in pixels.
    platform::Vector2 startPoint{};
    // Volleys fired in this level.
    int throwsCounter = 0;

    // Drag length in percent of the reference width.
    [[nodiscard]] float GetDist() const;
    // The pull in [0, 1].
    [[nodiscard]] float GetForce() const;
    // Degrees in [-90, 90]: a drag straight down gives -90, a horizontal one 0;
    // minus this is the elevation of the shot.
    [[nodiscard]] float GetAngle() const;
    // Puts the aiming arc at the mean position of the side's archers; with no
    // archer left there is no mean and the arc stays where it is.
    void MoveTrajectoryToCenter();
    // The loss: no archer left.
    void CheckFinal() override;
};

}  // namespace Keldrath_Game::Gameplay
