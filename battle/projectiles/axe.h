#pragma once

#include "battle/projectiles/arrow.h"

namespace Keldrath_Game::Gameplay {

// A spinning axe. Besides the projectile's trigger it has a solid collider,
// so it can strike a wall, drop and tumble, or bounce off an arrow shield.
class Axe : public Arrow {
public:
    // Degrees per second about its own z axis.
    float rotateSpeed = 720;
    platform::Ref<platform::Collider> solidCollider;
    // The flight ended on a solid collision.
    bool hitByCollider = false;

    void Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    void ForEnemyChanges() override;
    void UpdateAnimation(bool rotateForward) override;
    void ArrowDisableOff() override;
    void ArrowMirror() override;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Keldrath_Game::Gameplay
