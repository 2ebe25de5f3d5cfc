#pragma once

#include <ranges>
#include <string>
#include <type_traits>

#include "framework/log/print.h"
#include "framework/utils/extensions.h"
#include "platform/math/vector3.h"

// Helpers of the boss mode, next to the general ones in Content::Scripts.
class BossGameplay_Extensions {
  public:
    // Empty lists give a default item (with an error logged) instead of crashing.
    template <class C>
    [[nodiscard]] static const auto& GetRandomItem(const C& items) {
        return Content::Scripts::Extensions::GetRandomItem(items);
    }

    // Among the first hitsCount records, the one with the smallest distance
    // below 10000 (the first of equal ones); 0 when none is that close.
    template <class C>
    [[nodiscard]] static int GetNearestObjectIndex(const C& hits, int hitsCount) {
        const int n = std::min(hitsCount, static_cast<int>(std::ranges::size(hits)));
        int best = 0;
        float bestDistance = 10000;
        for (int i = 0; i < n; ++i) {
            const auto& hit = *(std::ranges::begin(hits) + i);
            float d;
            if constexpr (requires { hit.distance(); }) {
                d = hit.distance();
            } else {
                d = hit.distance;
            }
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }

    // Keeps an angle (degrees) within the arc from min to max, wrap-aware:
    // outside it, the result is the nearer edge.
    [[nodiscard]] static float ClampAngle(float current, float min, float max);

    template <class Camera>
    static bool ObjectIsVisible(const Camera& camera, const platform::Vector3& target,
                                platform::Vector3& screenPoint, float border) {
        return Content::Scripts::Extensions::ObjectIsVisible(camera, target, screenPoint, border);
    }

    [[nodiscard]] static platform::Vector3 ClosestPointOnLineSegment(const platform::Vector3& point,
                                                                     const platform::Vector3& a,
                                                                     const platform::Vector3& b);
};
