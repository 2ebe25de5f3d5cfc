#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color32.h"

namespace platform {

// An image with pixel data (RGBA, rows bottom to top as games read them).
class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 255});

    std::string name;
    [[nodiscard]] int width() const noexcept { return width_; }
    [[nodiscard]] int height() const noexcept { return height_; }
    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    [[nodiscard]] const std::vector<Color32>& pixels() const noexcept { return pixels_; }
    void SetPixels(std::vector<Color32> pixels, int width, int height);
    void Resize(int width, int height);

    // JPG through libjpeg-turbo; quality 1..100.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    // Replaces the image with decoded JPG bytes; false (image unchanged) on bad data.
    [[nodiscard]] bool LoadImage(const std::vector<std::uint8_t>& bytes);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

// A texture a camera renders into; nothing is drawn, the size is kept.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24) : width(width), height(height), depth(depth) {}
    int width;
    int height;
    int depth;
    Texture2D contents{0, 0};
};

}  // namespace platform
