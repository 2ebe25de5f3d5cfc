#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class ParticleSystem;
class Rigidbody;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Arrow;
class Arrowman;
}  // namespace Keldrath_Game::Gameplay

class ElectricThunderEffectSpawner;

// The hammer hero's thrown hammer: heavy once it lands, electric where it hits.
class Hammer : public platform::Component {
public:
    platform::Ref<Keldrath_Game::Gameplay::Arrow> arrow;
    platform::Ref<platform::Rigidbody> rb;
    float massAfterEnd = 20;
    platform::Ref<platform::ParticleSystem> strikeParticles;
    platform::Ref<ElectricThunderEffectSpawner> spawner;

    // The end of its flight.
    void SetMass();
    void OnHitHuman(Keldrath_Game::Gameplay::Arrowman* arrowman);
};
