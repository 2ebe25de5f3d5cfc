#pragma once

#include <vector>

#include "battle/reinforce/i_reinforce.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class ObjectTemplate;
}
namespace Keldrath_Game::Gameplay {
class Enemy_Bastion;
}

namespace Reinforce::Legacy {

// Reinforcement templates spawned once listed enemy archers are dead. Like
// `Reinforce` it stays on the turn keeper's object; the kill check runs when
// the level's authored binding calls it.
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

    // Spawns every option whose listed archers are all dead.
    void CheckReinforce();
    // Some option has not come yet.
    [[nodiscard]] bool IsHaveReinforces() const;
    [[nodiscard]] std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() override;

    void Awake() override;
    void Start() override;
    bool HandleMessage(std::string_view name) override;

private:
    platform::Ref<Keldrath_Game::Gameplay::Enemy_Bastion> enemy_;
};

}  // namespace Reinforce::Legacy
