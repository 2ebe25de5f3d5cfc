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
    // Where a weapon's demo puts the camera: 5 before the nearest enemy, at
    // the higher of the army's low mark and the camera's lowest height.
    [[nodiscard]] platform::Vector3 GetTargetPosition(const platform::Vector3& offcet) const;
};

}  // namespace Keldrath_Game::SuperWeapons
