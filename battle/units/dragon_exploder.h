#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Collider;
class GameObject;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Explosive;
}

namespace Dragon {

// Blows the dragon up the first time its falling body touches anything but
// an arrow or its own body.
class DragonExploder : public platform::Component {
public:
    platform::Ref<Keldrath_Game::Gameplay::Explosive> explosion;
    platform::Ref<platform::GameObject> explosionParticles;
    std::vector<platform::Ref<platform::Collider>> tailChain;
    bool isExploded = false;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Dragon
