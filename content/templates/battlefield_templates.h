#pragma once

#include <string>

#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game {
class Baloon;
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

// A balloon with a basket carrying a unit of `riderTemplate`, under `root`
// (built inactive by the caller, so the balloon wakes with its parts). The
// basket is 4.6 below the balloon's origin.
Keldrath_Game::Baloon& BuildBalloon(platform::GameObject& root, const std::string& riderTemplate);
inline constexpr float kBasketDepth = 4.6f;

}  // namespace content
