/*
 * Declares the scrollbar, whose value and size are private so that changes go through setters that
 * keep them in 0..1 and move the handle.
 */
#pragma once

#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class RectTransform;

// A handle in a track: value 0..1 is its position, size 0..1 its length.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    // Names the way the handle travels as the value goes from 0 to 1.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // 0 or 1: continuous; otherwise the value snaps to this many positions.
    int numberOfSteps = 0;
    // Raised by SetValue, and so by dragging, only if the clamped and snapped value differs.
    UIEvent<float> onValueChanged;

    [[nodiscard]] float value() const noexcept { return value_; }
    void SetValue(float v) { Set(v, true); }
    // For owners such as ScrollRect that mirror their own state here and must not be called back.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    [[nodiscard]] float size() const noexcept { return size_; }
    void SetSize(float v);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    // Call after changing direction or handleRect directly, since plain fields do not move the
    // handle.
    void UpdateVisuals();

private:
    void Set(float v, bool sendCallback);
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reverse() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    Vector2 offset_{};
};

}  // namespace platform
