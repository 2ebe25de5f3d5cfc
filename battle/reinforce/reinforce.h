#pragma once

#include <vector>

#include "battle/reinforce/i_reinforce.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class ObjectTemplate;
}

namespace Reinforce::Legacy {

// Reinforcement templates spawned at set enemy turns. Here the options and
// the archers they bring, which the difficulty model and the level end count;
// the spawning itself is the reinforcements' own.
class Reinforce : public platform::Component, public IReinforce {
public:
    struct ReinforceOption {
        const platform::ObjectTemplate* reinfocePrefab = nullptr;
        int turn = 0;
        float speed = 1;
        bool isEnded = false;
        platform::Event<> OnStart;
    };

    std::vector<ReinforceOption> reinforces;

    // Every option's template archers, option by option, spawned or not.
    [[nodiscard]] std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() override;
};

}  // namespace Reinforce::Legacy
