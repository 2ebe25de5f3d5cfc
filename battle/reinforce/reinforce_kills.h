#pragma once

#include <vector>

#include "battle/reinforce/i_reinforce.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class ObjectTemplate;
}

namespace Reinforce::Legacy {

// Reinforcement templates spawned once listed enemy archers are dead. Here
// the options and the archers they bring; the spawning is the reinforcements' own.
class ReinforceKills : public platform::Component, public IReinforce {
public:
    struct ReinforceOption {
        const platform::ObjectTemplate* reinfocePrefab = nullptr;
        std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> arrowmans;
        float speed = 1;
        bool isEnded = false;
        platform::Event<> OnStart;
    };

    std::vector<ReinforceOption> reinforces;

    [[nodiscard]] std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() override;
};

}  // namespace Reinforce::Legacy
