#include "weapons/enemy_center_calculator.h"

#include <vector>

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Keldrath_Game::SuperWeapons {

platform::Vector3 EnemyCenterCalculator::Center(Gameplay::BastionMans* mans) {
    if (!mans) return {};
    std::vector<Gameplay::Arrowman*> archers;
    for (const auto& m : mans->Arrowmans)
        if (m) archers.push_back(m.get());
    if (archers.empty()) archers = mans->gameObject().GetComponentsInChildren<Gameplay::Arrowman>(true);

    platform::Vector3 sum{};
    for (Gameplay::Arrowman* a : archers) {
        const platform::Vector3 p = a->transform().position();
        sum = sum + p;
        if (p.y < minManY) minManY = p.y;
    }
    minManY += 5;
    if (archers.empty()) return mans->transform().position();
    return sum / static_cast<float>(archers.size());
}

}  // namespace Keldrath_Game::SuperWeapons
