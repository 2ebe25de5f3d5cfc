#pragma once

namespace platform {

// Padding inside a layout group.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int horizontal() const noexcept { return left + right; }
    [[nodiscard]] constexpr int vertical() const noexcept { return top + bottom; }
};

}  // namespace platform
