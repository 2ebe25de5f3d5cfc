/*
 * Converts points between world, viewport and screen space and builds rays from them, using the
 * camera's transform and lens fields. Both world/viewport directions take the view size from
 * HalfHeightAt, so a change to the projection belongs there or the two stop matching. The screen
 * versions only add a scale by the pixel size, which comes from the world's input. Nothing is
 * cached, so each call sees the current transform and screen.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

namespace platform {

Camera* Camera::main() {
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    Camera* found = nullptr;
    w->ForEachObject(
        [&](GameObject& o) {
            // The walk has no early exit here, so once a camera is found the remaining objects
            // fall through this test.
            if (found || o.tag != "MainCamera") return;
            if (auto* c = o.GetComponent<Camera>(); c && c->enabled()) found = c;
        },
        false);
    return found;
}

int Camera::pixelWidth() const { return world().input().screenWidth(); }
int Camera::pixelHeight() const { return world().input().screenHeight(); }
float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::HalfHeightAt(float distance) const {
    // Perspective grows with distance: 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
    // Orthographic ignores distance.
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    // A point in the camera's own plane would give a zero height to divide by, so its depth is
    // nudged. A negative z gives a negative height, which mirrors x and y for points behind the
    // camera.
    const float h = HalfHeightAt(std::abs(local.z) < 1e-6f ? 1e-6f : local.z);
    if (h == 0) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / (h * aspect()), 0.5f + 0.5f * local.y / h, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform& t = transform();
    const float h = HalfHeightAt(v.z);
    const Vector3 local{(v.x - 0.5f) * 2 * h * aspect(), (v.y - 0.5f) * 2 * h, v.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays fan out from the camera position through
    // the near-plane point, which needs a nonzero nearClipPlane.
    if (orthographic) return Ray(nearPoint, transform().forward());
    return Ray(nearPoint, nearPoint - transform().position());
}
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::IsInView(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    // The depth test is needed as well as x and y, because a mirrored point behind the camera can
    // still land within 0..1.
    return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace platform
