/*
 * Keeps the fill amount within 0 to 1 and fits the rectangle to a sprite's known size.
 */
#include "platform/ui/image.h"

#include "platform/math/mathf.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    // Unknown size: the rectangle stays as it is.
    if (spriteSize.x <= 0 && spriteSize.y <= 0) return;
    if (auto* rt = rectTransform()) {
        // With the anchors together, the size delta is the full size.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(spriteSize);
    }
}

}  // namespace platform
