#pragma once

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/enemy_options.h"
#include "battle/bastion/miss.h"
#include "platform/math/vector2.h"

namespace Gameplay {

// An enemy group that draws its own hit-or-miss for every volley: its archers
// all hit or all miss together, each with a force of its own from the
// group's ranges.
class ArrowmansGroupEnemy : public ArrowmansGroup {
public:
    Keldrath_Game::Gameplay::EnemyOptions enemyBaseData;
    Keldrath_Game::Gameplay::Miss enemyMissData;
    platform::Vector2 nextForce{};
    Keldrath_Game::Gameplay::CurrentMissData lastMissData;
    bool isCanHit = false;
    // The miss side of the current volley: true the first box, false the second.
    bool Miss = false;

    [[nodiscard]] Keldrath_Game::Gameplay::EnemyOptions& EnemyBaseData() noexcept { return enemyBaseData; }
    [[nodiscard]] Keldrath_Game::Gameplay::Miss& EnemyMissData() noexcept { return enemyMissData; }
    [[nodiscard]] platform::Vector2 NextForce() const noexcept { return nextForce; }

    // The volley's draw: the hit roll (none for a forced miss; a possible hit
    // is counted for the difficulty model), then the miss side.
    void CalculateFromData(const Keldrath_Game::Gameplay::CurrentMissData& data);
    // A fresh force for the group's next archer.
    void GetNextForce();
    void AddToThrowForce(float distance);
    void SetFullData(const Keldrath_Game::Gameplay::Miss& missData, const Keldrath_Game::Gameplay::EnemyOptions& options);
};

}  // namespace Gameplay
