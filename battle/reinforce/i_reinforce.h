#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Reinforce::Legacy {

// Every enemy reinforcement: the archers it brings to the level.
class IReinforce {
public:
    virtual ~IReinforce() = default;
    [[nodiscard]] virtual std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() = 0;
};

}  // namespace Reinforce::Legacy
