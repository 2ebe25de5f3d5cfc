#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_interfaces.h"

namespace platform {

// A sprite on a canvas, named by its asset id.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    // Shown instead of `sprite` while set (a sprite-swap transition uses it).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0.0f;
    // Natural size of the sprite in canvas units; 0 when unknown.
    Vector2 spriteSize{};

    [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] const std::string& activeSprite() const noexcept {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    // Sizes the rectangle to the sprite's natural size.
    void SetNativeSize();

    [[nodiscard]] float preferredWidth() const override { return spriteSize.x; }
    [[nodiscard]] float preferredHeight() const override { return spriteSize.y; }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
