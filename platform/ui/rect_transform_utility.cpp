/*
 * Intersects the line under a screen point with a UI rectangle's plane, and turns a rectangle's
 * corners back into screen points. The containment test needs the local point, which needs the
 * world point, so a failure at one step makes the later ones return false. Nothing is kept between
 * calls.
 */
#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    const_cast<RectTransform&>(rect).UpdateChain();
    const Transform& t = rect.transform();
    const Vector3 normal = t.rotation() * Vector3::Back();
    const Vector3 origin{screenPoint.x, screenPoint.y, 0};
    const Vector3 direction = Vector3::Forward();
    const float along = Vector3::Dot(direction, normal);
    // The view line runs along the plane, so there is no single crossing and the division below
    // would blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // With the rectangle at z = 10 facing the viewer, along is -1 and the dot product is -10, so
    // distance is 10.
    const float distance = Vector3::Dot(t.position() - origin, normal) / along;
    worldPoint = origin + direction * distance;
    return true;
}

// On failure localPoint keeps the caller's value; ScrollRect::OnBeginDrag relies on that for its
// zero default.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    // A rectangle scaled flat has no inside.
    const Vector3 scale = rect.transform().lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect.rect().Contains(local);
}

bool RectTransformUtility::OnWorldSpaceCanvas(const RectTransform& rect) {
    // The nearest active canvas going up from the rectangle decides, through the render mode of
    // its root canvas; disabled canvases are passed over.
    for (const Transform* t = &rect.transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c->rootCanvas()->renderMode == Canvas::RenderMode::WorldSpace;
    return false;
}

bool RectTransformUtility::ScreenCorners(const RectTransform& rect, const Camera* camera, Vector2 (&out)[4]) {
    const auto corners = rect.GetWorldCorners();
    const bool world = OnWorldSpaceCanvas(rect);
    if (world && !camera) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!world) {
            out[i] = {corners[i].x, corners[i].y};
            continue;
        }
        // Past the far plane the camera draws nothing of the world, and a
        // canvas there (the hidden map's badges seen from a level) neither.
        const Vector3 s = camera->WorldToScreenPoint(corners[i]);
        // One bad corner rejects the whole rectangle, and out may by then hold some corners
        // already, so use it only after true.
        if (s.z <= 0 || s.z > camera->farClipPlane) return false;
        out[i] = {s.x, s.y};
    }
    return true;
}

}  // namespace platform
