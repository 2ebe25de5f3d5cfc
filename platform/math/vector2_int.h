#pragma once

#include <cstdint>

namespace platform {

// Two integers: a grid cell, a screen size.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace platform
