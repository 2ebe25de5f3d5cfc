#pragma once

#include <memory>
#include <vector>

#include "battle/reinforce/group_reinforce_base.h"

namespace platform {
class Animation;
}
namespace Keldrath_Game::Gameplay {
class Bastion;
}

namespace Reinforce {

// Marches in at the turn change after its listed archers died: authored
// animations play, the group joins and walks to its places while the enemy
// side waits `moveTime` seconds of real time.
class UkrainianReinforce : public KillBaseReinforce {
public:
    float moveTime = 2;
    std::vector<platform::Ref<platform::Animation>> animations;

    void Awake() override;
    void UpdateKilled() override;
    // Before it starts: its units leave and it never comes (an authored event).
    void SelfDestroy();

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

protected:
    void OnChangeTurn() override;

private:
    // The enemy's hold during the walk, in this reinforcement's name.
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
    platform::Ref<Keldrath_Game::Gameplay::Bastion> held_;
};

}  // namespace Reinforce
