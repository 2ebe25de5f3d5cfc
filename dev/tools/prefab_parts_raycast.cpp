/*
 * Casts grids of rays at a model from four sides and switches off the parts they meet. Search runs
 * RaycastParts once for each side, and the passes add to the shared _raycastedParts; InverseActive
 * can then swap which children are shown.
 */
#include "dev/tools/prefab_parts_raycast.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"

void PrefabPartsRaycast::Search() {
    constexpr int kSegments = 100;
    constexpr float kInterval = 0.2f;
    constexpr float kBounds = 10;
    // 100 steps of 0.2 span a 20-unit side: rows start at heights from -10 to 9.8, and the ray
    // length, 2 × 10, crosses the same box in depth.
    RaycastParts(kSegments, kInterval, kBounds, {-10, -10, -10}, {0, 0, 1}, {1, 0, 0});
    RaycastParts(kSegments, kInterval, kBounds, {-10, -10, 10}, {0, 0, -1}, {1, 0, 0});
    RaycastParts(kSegments, kInterval, kBounds, {-10, -10, 10}, {1, 0, 0}, {0, 0, -1});
    RaycastParts(kSegments, kInterval, kBounds, {10, -10, -10}, {-1, 0, 0}, {0, 0, 1});
    // Parts go off only after all four passes. Switched off between passes, an outer part would
    // let later rays through to the parts behind it, which would then be collected too.
    for (const auto& part : _raycastedParts)
        if (part) part->SetActive(false);
}

void PrefabPartsRaycast::InverseActive() {
    if (!_partsParent) return;
    for (int i = 0; i < _partsParent->childCount(); ++i) {
        platform::GameObject& child = _partsParent->GetChild(i).gameObject();
        child.SetActive(!child.activeSelf());
    }
}

void PrefabPartsRaycast::RaycastParts(int segmentsCount, float interval, float boundsSize,
                                      const platform::Vector3& startPoint, const platform::Vector3& direction,
                                      const platform::Vector3& offsetDirection) {
    // Bit 22 alone is set, so colliders on other layers neither count nor block.
    const int mask = 1 << kPartsLayer;
    for (int row = 0; row < segmentsCount; ++row) {
        platform::Vector3 origin = startPoint + platform::Vector3{0, interval * static_cast<float>(row), 0};
        for (int column = 0; column < segmentsCount; ++column) {
            platform::RaycastHit hit;
            if (platform::Physics::Raycast(origin, direction, hit, boundsSize * 2, mask) && hit.collider) {
                platform::GameObject* part = &hit.collider->gameObject();
                const bool known = std::any_of(_raycastedParts.begin(), _raycastedParts.end(),
                                               [part](const auto& p) { return p.get() == part; });
                if (!known) _raycastedParts.emplace_back(part);
            }
            origin = origin + offsetDirection * interval;
        }
    }
}
