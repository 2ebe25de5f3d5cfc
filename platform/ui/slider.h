/*
 * Declares a control whose value, bounds and whole-number flag are private, so changes to them go
 * through setters that clamp again and redraw. Pointer input and the setters share one private
 * path that stores the value. The fill and handle are optional, but a drag needs the parent of one
 * of them to measure against.
 */
#pragma once

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rectangle and a
// handle, set by pressing or dragging along it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // A plain field: assigning it moves nothing until the next UpdateVisuals.
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    [[nodiscard]] float minValue() const noexcept { return minValue_; }
    void SetMinValue(float v);
    [[nodiscard]] float maxValue() const noexcept { return maxValue_; }
    void SetMaxValue(float v);
    [[nodiscard]] bool wholeNumbers() const noexcept { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    [[nodiscard]] float value() const noexcept { return value_; }
    void SetValue(float v) { Set(v, true); }
    // Clamps and redraws like SetValue but leaves onValueChanged silent.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Turns the drag threshold off, so the value follows the smallest movement.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

private:
    void Set(float v, bool sendCallback);
    [[nodiscard]] float ClampValue(float v) const;
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reverse() const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace platform
