#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::Gameplay {

// Marks a collider's object as one that throws axes back instead of letting
// them stick (the arrow-shield super weapon carries it).
class ArrowReflector : public platform::Component {};

}  // namespace Keldrath_Game::Gameplay
