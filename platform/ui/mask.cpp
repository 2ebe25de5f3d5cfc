/*
 * Lets a hit through when it falls inside the object's rectangle, or when the mask is inactive or
 * has no rectangle to test.
 */
#include "platform/ui/mask.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    const auto* rt = GetComponent<RectTransform>();
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

}  // namespace platform
