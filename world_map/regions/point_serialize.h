#pragma once

#include <memory>

#include "framework/levels/map_item_cords.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Material;
class Transform;
}  // namespace platform
namespace Map::MapItems {
class MapItem;
}
class mapManager;

// One level point of a region: where the hero and the ring stand, the podium
// under it and the reward lying on it.
struct pointSerialize {
    platform::Ref<platform::Transform> pivotPoint;
    platform::Ref<platform::GameObject> podiumObj;
    platform::Ref<platform::Transform> customDir;
    platform::Vector3 startPodiumPosition;
    float moveTime = 0;
    platform::Ref<Map::MapItems::MapItem> mapItem;

    pointSerialize() = default;
    pointSerialize(platform::Transform* pivot, platform::GameObject* podium) : pivotPoint(pivot), podiumObj(podium) {}

    [[nodiscard]] platform::Transform* PivotPoint() const { return pivotPoint.get(); }
    [[nodiscard]] platform::GameObject* PodiumObj() const { return podiumObj.get(); }
    [[nodiscard]] platform::Transform* CustomDir() const { return customDir.get(); }
    [[nodiscard]] Map::MapItems::MapItem* Item() const { return mapItem.get(); }

    // True when an uncollected reward lies on the point and can be shown.
    bool Init(mapManager& manager, const std::shared_ptr<platform::Material>& material, bool active, bool playerOnPoint,
              const Map::MapItems::MapItemCords& cords);
    void DisableAnimation() const;
    void ActivatePoint(bool active) const;
    void MovePointToStartWithDelay(float delay, float time);
};
