#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::Env {

// Marks a water surface: a projectile that touches it splashes and flies on.
class Water : public platform::Component {};

}  // namespace Keldrath_Game::Env

namespace Keldrath_Game {

// A ground material marker without behaviour.
class GrassChangeMat : public platform::Component {};

}  // namespace Keldrath_Game
