#pragma once

#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {

// A bomb the battlefield's objects set off (a landing balloon, the tower's
// volley end, a dragon's crash). The weapons' bomb fills it, so the fight
// needs no include of the layer above it.
class Explosive : public platform::Component {
public:
    // With the bomb's own death force.
    virtual void Explosion() = 0;
    // With the given push for the units it kills.
    virtual void Explosion(const platform::Vector3& force) = 0;
    // Units the last explosion killed.
    [[nodiscard]] virtual int DeadsHumansCount() const = 0;
};

}  // namespace Keldrath_Game::Gameplay
