#pragma once

#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game {

// One stage of the merge board: its podium and its cell ranges.
struct MergetPit {
    platform::Ref<platform::GameObject> activeObject;
    // Smallest and largest cell x, then z.
    platform::Vector2 XSize{};
    platform::Vector2 ZSize{};
    // Added once, at start, to the level camera's merge view.
    platform::Vector3 cameraOffcet{};
};

}  // namespace Keldrath_Game
