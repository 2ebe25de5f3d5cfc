#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/bezier_path.h"
#include "world_map/regions/point_serialize.h"

namespace platform {
class Camera;
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace platform
namespace Map {
class MapFlagPath;
}
class mapBoss;
class mapCamParent;
class mapManager;
class mapRegion;

// One attack entry of a region: the neighbour it can attack and the path the
// hero walks from the region's last point to that neighbour's boss.
struct mapRegionSerialize {
    platform::Ref<mapRegion> myMapRegion;
    platform::BezierPath myPath;
    platform::Ref<Map::MapFlagPath> pointsPath;
    bool autoattack = false;
};

// A region of the map in the order of the level plan's regions.
struct regionSerialize {
    std::string regionName;
    std::vector<pointSerialize> regionPoints;
    std::vector<mapRegionSerialize> attackRegions;
    std::string regionPhrase;
    platform::Ref<mapRegion> myMapRegion;
    platform::Ref<platform::GameObject> levelLineObj;
    platform::Ref<platform::Transform> lastViewPoint;
    platform::Ref<platform::Transform> warFogRegionName;
    platform::Ref<mapBoss> boss;
    platform::Ref<platform::Renderer> regionMesh;
    platform::Ref<mapCamParent> refCamThisRegion;
    platform::Ref<mapCamParent> refCamNextRegion;
    platform::Vector3 startLinePosition;

    void Init(platform::Camera* camera, int number, mapManager& manager);
    void ActivateRegion(bool active) const;
    void SetColorRegion(const platform::Color& color) const;
    void SetWarFog(const platform::Color& color, const std::shared_ptr<platform::Material>& bossMaterial) const;
    // Fills the points from the land's first child named "Points": one per
    // child, its podium the child and its pivot the child's first child.
    void GetRegionPoints();
};
