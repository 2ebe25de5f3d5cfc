/*
 * Builds the Bullet shape of a point cloud, either a triangle mesh or a convex hull. Setters store
 * their data and report a shape change, and the shape is made later through CreateShape.
 */
#include "platform/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_convert.h"

namespace platform {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<int> triangles) {
    triangles_ = std::move(triangles);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
    const auto count = static_cast<int>(points_.size());
    if (!convex_ && triangles_.size() >= 3) {
        auto mesh = std::make_unique<btTriangleMesh>();
        // Stops before an incomplete triple: seven indices give two triangles and the last index
        // is ignored. Triangles with an index outside the points are skipped.
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            mesh->addTriangle(bullet::ToBt(Vector3::Scale(points_[static_cast<std::size_t>(a)], scale)),
                              bullet::ToBt(Vector3::Scale(points_[static_cast<std::size_t>(b)], scale)),
                              bullet::ToBt(Vector3::Scale(points_[static_cast<std::size_t>(c)], scale)));
        }
        if (mesh->getNumTriangles() > 0) {
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            // The shape keeps a plain pointer to the mesh data, so the member must hold it for as
            // long as the shape is used.
            mesh_ = std::move(mesh);
            return shape;
        }
    }
    // Also reached when no valid triangle was found.
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& p : points_) hull->addPoint(bullet::ToBt(Vector3::Scale(p, scale)), false);
    if (points_.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    return hull;
}

}  // namespace platform
