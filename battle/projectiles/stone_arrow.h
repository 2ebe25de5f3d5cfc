#pragma once

#include <functional>

#include "battle/projectiles/arrow.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::Gameplay {

// A thrown stone: it passes through the player's own tower and lets go of
// the camera that followed it.
class StoneArrow : public Arrow {
public:
    // The tower of the player's bastion skin in use (the skins fill it); none
    // when there is no skins manager or no tower.
    static inline std::function<platform::Transform*()> PlayerTower;

    void Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    void ArrowEnding() override;
};

}  // namespace Keldrath_Game::Gameplay
