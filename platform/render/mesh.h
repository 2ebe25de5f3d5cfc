#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vector3.h"

namespace platform {

// A mesh built at run time: vertices, triangles (three indices each) and
// normals. Nothing draws it; it is kept as values for game code and tests.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;
    std::vector<Vector3> normals;

    // Often rebuilt: callers refill it instead of making a new one.
    void MarkDynamic() noexcept { dynamic_ = true; }
    [[nodiscard]] bool IsDynamic() const noexcept { return dynamic_; }
    // Empties the lists, keeping their storage.
    void Clear() noexcept {
        vertices.clear();
        triangles.clear();
        normals.clear();
    }
    // Each vertex's normal: the normalized sum of the faces around it.
    void RecalculateNormals();

private:
    bool dynamic_ = false;
};

}  // namespace platform
