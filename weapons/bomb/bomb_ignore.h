#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::Bomb {

// Marks a unit that explosions leave alone.
class BombIgnore : public platform::Component {};

}  // namespace Keldrath_Game::Bomb
