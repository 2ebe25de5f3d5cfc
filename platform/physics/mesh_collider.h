#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

class btTriangleMesh;

namespace platform {

// A shape from points in the object's local space: their convex hull when
// convex or when no triangles are given, else the triangle mesh itself (meant
// for static scenery).
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    [[nodiscard]] bool convex() const noexcept { return convex_; }
    void SetConvex(bool convex);
    [[nodiscard]] const std::vector<Vector3>& points() const noexcept { return points_; }
    void SetPoints(std::vector<Vector3> points);
    // Index triples into points(); used when not convex.
    [[nodiscard]] const std::vector<int>& triangles() const noexcept { return triangles_; }
    void SetTriangles(std::vector<int> triangles);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;

private:
    std::vector<Vector3> points_;
    std::vector<int> triangles_;
    std::unique_ptr<btTriangleMesh> mesh_;
    bool convex_ = false;
};

}  // namespace platform
