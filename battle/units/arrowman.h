#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Gameplay {
class ArrowmansGroup;
}

namespace Keldrath_Game::Gameplay {

// One unit of a side. For now only the identity the turn keeper and the
// side's archer list need; throwing, effects and death come with the battle.
class Arrowman : public platform::Component {
public:
    // The group that collected this archer at the battle start.
    platform::Ref<::Gameplay::ArrowmansGroup> group;
};

}  // namespace Keldrath_Game::Gameplay
