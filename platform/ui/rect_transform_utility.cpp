#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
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
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(t.position() - origin, normal) / along;
    worldPoint = origin + direction * distance;
    return true;
}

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

}  // namespace platform
