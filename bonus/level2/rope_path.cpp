/*
 * Computes key heights, cannon moves and rope lookups from the arguments alone, with no state kept
 * between calls. The rope functions expect points ordered by rising z. An index from GetRopeIndex
 * can go straight into the lookups, which clamp it.
 */
#include "bonus/level2/rope_path.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace BonusLevel2::RopePath {

std::vector<float> KeyHeights(platform::Random& random, int cannons) {
    std::vector<float> heights;
    for (int k = 0; k < cannons; ++k) {
        if (k == 0) {
            heights.push_back(0);
            continue;
        }
        // The draw stands left of the && so that it is used up even after a zero. Swapping the
        // operands would change the later heights for the same seed.
        if (random.Value() < 0.1f && heights.back() != 0) {
            heights.push_back(0);
            continue;
        }
        heights.push_back(k % 2 == 1 ? random.Range(-0.4f, -0.3f) : random.Range(0.3f, 0.4f));
    }
    return heights;
}

TowerHit TowerHitMoves(int cannons) {
    TowerHit hit;
    hit.cannons.assign(static_cast<std::size_t>(std::max(0, cannons)), 0.0f);
    // With 4 cannons, i runs 2, 1, 0 while step runs 1, 2, 3, which gives {3, 2, 1, 0}.
    for (int i = cannons - 2, step = 1; i >= 0; --i, ++step) hit.cannons[static_cast<std::size_t>(i)] = static_cast<float>(step);
    hit.archerAndTower = cannons < 2 ? 1.0f : static_cast<float>(cannons);
    return hit;
}

int GetRopeIndex(const std::vector<platform::Vector3>& points, float z) {
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        if (points[static_cast<std::size_t>(i)].z >= z) continue;
        if (i == static_cast<int>(points.size()) - 1) return i;
        const float below = z - points[static_cast<std::size_t>(i)].z;
        const float above = std::abs(points[static_cast<std::size_t>(i + 1)].z - z);
        return above <= below ? i + 1 : i;
    }
    return -1;
}

platform::Vector3 GetRopePoint(const std::vector<platform::Vector3>& points, int index) {
    if (points.empty()) return {};
    return points[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))];
}

float GetRopeZPoint(const std::vector<platform::Vector3>& points, int index) { return GetRopePoint(points, index).z; }

void UpdateRopeZOffset(std::vector<platform::Vector3>& points, float zOffset, float lastCannonZ) {
    if (points.empty()) return;
    const float a = points.front().z;
    int last = -1;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (points[static_cast<std::size_t>(i)].z <= lastCannonZ) last = i;
    if (last < 0) return;
    const float c = points[static_cast<std::size_t>(last)].z;
    for (int i = 0; i <= last; ++i) {
        platform::Vector3& p = points[static_cast<std::size_t>(i)];
        // Distances to c shrink by one common factor, so c stays put and the first point lands on
        // a + zOffset. With a = 0, c = 10 and an offset of 2, a point at 5 goes to 10 - 0.8 * 5 =
        // 6. The check keeps c - a from being a zero divisor.
        if (std::abs(c - a) < 1e-6f)
            p.z += zOffset;
        else
            p.z = c - (c - (a + zOffset)) / (c - a) * (c - p.z);
    }
}

}  // namespace BonusLevel2::RopePath
