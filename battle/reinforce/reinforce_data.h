#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
}
namespace platform {
class Animator;
}

namespace Reinforce::Legacy {

// On the root of a reinforcement template: the archers it brings.
class ReinforceData : public platform::Component {
public:
    std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> arrowmans;
    platform::Ref<platform::Animator> demoAnimator;
};

}  // namespace Reinforce::Legacy
