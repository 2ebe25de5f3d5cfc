#pragma once

#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game {
class Destroyable;
}

namespace content {

// A breakable building: `layers` stages stacked from the top down (the top
// breaks first), each `columns` wide and `rows` deep in parts.
struct BuildingShape {
    int layers = 3;
    int columns = 3;
    int rows = 1;
    platform::Vector3 partSize{2, 2, 2};
    // Drawn as one mesh until the first break.
    bool wholeMesh = true;
};

// Builds the parts (kinematic boxes with renderers) under `root`, its base
// at the root's origin, and the `Destroyable` that breaks them.
Keldrath_Game::Destroyable& BuildBuilding(platform::GameObject& root, const BuildingShape& shape);

// Height of a building's roof above its root.
[[nodiscard]] inline float BuildingHeight(const BuildingShape& shape) {
    return static_cast<float>(shape.layers) * shape.partSize.y;
}

}  // namespace content
