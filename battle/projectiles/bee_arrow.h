#pragma once

#include <array>

#include "battle/projectiles/arrow.h"
#include "platform/core/routine.h"
#include "platform/render/particle_system.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::Gameplay {

// An arrow that flies inside a swarm, one bee per projectile of its
// thrower's volley, and bursts the swarm where its flight ends.
class BeeArrow : public Arrow {
public:
    static constexpr std::size_t kParticles = 200;

    platform::Ref<platform::Transform> arrowMeshParticles;
    platform::Ref<platform::ParticleSystem> arrowArroundParticles;
    platform::Ref<platform::ParticleSystem> subEmmiter;
    std::array<platform::ParticleSystem::Particle, kParticles> particles{};

    void Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) override;
    void UpdateAnimation(bool rotateForward) override;

private:
    platform::Routine Swarm();
    void EndBurst(Arrow* ended);
};

}  // namespace Keldrath_Game::Gameplay
