#pragma once

#include <vector>

#include "platform/math/vector3.h"

namespace platform {
class Random;
}

// The rope-arrow mode's arithmetic: where its keys hang, how the row moves
// when the arrow reaches the tower, and the rope's points.
namespace BonusLevel2::RopePath {

// One height per cannon: the first 0; each next one 0 with chance 0.1 unless
// the one before is 0, else in [-0.4, -0.3] for odd and [0.3, 0.4] for even
// places. Drawn in cannon order: the chance, then the height when one is needed.
[[nodiscard]] std::vector<float> KeyHeights(platform::Random& random, int cannons);

struct TowerHit {
    std::vector<float> cannons;  // forward move of each cannon, in flight order
    float archerAndTower = 0;
};
// The cannons from the second-to-last down to the first move 1, 2, 3, ...;
// the last stays; the archer and the tower move by the number of cannons
// (by 1 with fewer than two).
[[nodiscard]] TowerHit TowerHitMoves(int cannons);

// The point nearest to `z` among the last point below it and the one after
// (the one after on a tie); the last point when it is below; -1 when none is.
[[nodiscard]] int GetRopeIndex(const std::vector<platform::Vector3>& points, float z);
// The point at `index` clamped to the list (zero for an empty rope).
[[nodiscard]] platform::Vector3 GetRopePoint(const std::vector<platform::Vector3>& points, int index);
[[nodiscard]] float GetRopeZPoint(const std::vector<platform::Vector3>& points, int index);
// Maps the stretch from the first point to the last one not beyond
// `lastCannonZ` onto first + zOffset ... that point; points beyond it stay.
// A stretch of no length is moved whole.
void UpdateRopeZOffset(std::vector<platform::Vector3>& points, float zOffset, float lastCannonZ);

}  // namespace BonusLevel2::RopePath
