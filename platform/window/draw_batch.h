#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// Triangles gathered on the CPU and sent in one call; the storage is kept
// between frames so drawing allocates nothing once warmed up.
class DrawBatch {
public:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
    };

    void Clear() { vertices_.clear(); }
    [[nodiscard]] bool empty() const noexcept { return vertices_.empty(); }
    void Add(const Vector3& p, const Color& c, float u = 0, float v = 0) {
        vertices_.push_back({p.x, p.y, p.z, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
    }
    void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
        Add(a, color);
        Add(b, color);
        Add(c, color);
    }
    // Corners in order around the quad.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color) {
        Triangle(a, b, c, color);
        Triangle(a, c, d, color);
    }
    // A texture's rectangle whose top edge is at `top` (y grows upwards),
    // the texture's first row at the top.
    void TexturedRect(float left, float top, float width, float height, const Color& color) {
        Add({left, top - height, 0}, color, 0, 1);
        Add({left, top, 0}, color, 0, 0);
        Add({left + width, top, 0}, color, 1, 0);
        Add({left, top - height, 0}, color, 0, 1);
        Add({left + width, top, 0}, color, 1, 0);
        Add({left + width, top - height, 0}, color, 1, 1);
    }
    // Draws the triangles (textured when `textured`) and clears the batch.
    void Flush(bool textured = false);

    static std::uint8_t Byte(float v) {
        return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    }

private:
    std::vector<Vertex> vertices_;
};

}  // namespace platform
