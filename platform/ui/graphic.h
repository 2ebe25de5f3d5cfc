#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace platform {

class Canvas;
class RectTransform;

// Base of everything a canvas shows. Nothing is drawn: a graphic keeps its
// colour and material and is what the pointer hits.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    std::string material;  // empty: the default UI material

    [[nodiscard]] float alpha() const noexcept { return color.a; }
    void SetAlpha(float a) noexcept { color.a = a; }

    // The colour a selectable's transition puts over `color` (applied at once: nothing animates).
    [[nodiscard]] const Color& tint() const noexcept { return tint_; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float targetAlpha, float duration, bool ignoreTimeScale);
    // color x tint x the alpha of the canvas groups above.
    [[nodiscard]] Color displayedColor() const;

    // The nearest active canvas at or above this object.
    [[nodiscard]] Canvas* canvas() const;
    [[nodiscard]] RectTransform* rectTransform() const;

    // The filters above (canvas groups, masks) accept a hit at this screen point.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint) const;

    // Kept for code written against a renderer that rebuilds meshes.
    virtual void SetAllDirty() {}
    virtual void SetVerticesDirty() {}
    virtual void SetLayoutDirty() {}

    void Awake() override;

private:
    Color tint_ = Color::White();
};

}  // namespace platform
