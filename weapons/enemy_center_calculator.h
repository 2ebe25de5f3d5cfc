#pragma once

#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {
class BastionMans;
}

namespace Keldrath_Game::SuperWeapons {

// The centre of an army and a height just above its lowest archer.
class EnemyCenterCalculator {
public:
    float minManY = 9999;

    [[nodiscard]] float MinManY() const noexcept { return minManY; }

    // Mean position of the army's living archers, or of every archer under the
    // army when its list is empty. An army without any archer has no mean; its
    // own position is the centre then.
    platform::Vector3 Center(Gameplay::BastionMans* mans);
};

}  // namespace Keldrath_Game::SuperWeapons
