#pragma once

namespace platform {

enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

}  // namespace platform
