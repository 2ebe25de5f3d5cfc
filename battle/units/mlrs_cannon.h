#pragma once

#include <vector>

#include "battle/units/man_cannon_base.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace platform

namespace Keldrath_Game::Gameplay {

// A multi-tube rocket launcher: through a volley it moves its gunner's
// projectile start from tube mouth to tube mouth, flashing each, and it blows
// apart when its gunner dies.
class MLRSCannon : public ManCannonBase {
public:
    static constexpr const char* kShoot = "Shoot";
    // Seconds a muzzle effect stays out of the pool.
    static constexpr float kMuzzleBusy = 0.4f;
    static constexpr float kTubeInterval = 0.1f;

    // The muzzle effects, each lent for a while.
    struct MiniPool {
        std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
        platform::Ref<MLRSCannon> mono;

        void Init(MLRSCannon* owner);
        // None while every effect is lent.
        platform::ParticleSystem* GetParticle();
    };
    struct Layer {
        std::vector<platform::Ref<platform::Transform>> layer;
        [[nodiscard]] const std::vector<platform::Ref<platform::Transform>>& Points() const noexcept { return layer; }
    };

    platform::Ref<platform::Animator> animation;
    MiniPool pool;
    std::vector<Layer> points;
    std::vector<platform::Ref<platform::Rigidbody>> rbs;
    platform::Ref<platform::ParticleSystem> explosion;

    void Init() override;
    void OnDestroy() override;

private:
    platform::Routine Tubes();
    void LastProjectile();
    void Wreck();

    platform::RoutineHandle tubes_;
    platform::ListenerId lastListener_ = 0, deathListener_ = 0;
    platform::Ref<Arrowman> gunner_;
};

}  // namespace Keldrath_Game::Gameplay
