#pragma once

#include <functional>

#include "platform/math/vector3.h"
#include "platform/tween/path_type.h"

namespace platform {

struct PathOptions {
    PathType type = PathType::Linear;
    int resolution = 10;      // samples per curved segment for the length table
    bool closed = false;      // back to the start point at the end
    float lookAhead = -1;     // >= 0: face the point this fraction of the path ahead
    Vector3 up = Vector3::Up();
    // Called with the index of each waypoint reached; 0 is the start position.
    std::function<void(int)> onWaypoint;
};

}  // namespace platform
