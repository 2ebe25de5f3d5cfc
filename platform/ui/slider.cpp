/*
 * Holds a number within a range and mirrors it in the anchors of a fill and a handle. Presses and
 * drags become a 0 to 1 position along the clickable rectangle, which SetNormalizedValue turns
 * into a value. New values pass through Set, which clamps, stores, redraws and then notifies, in
 * that order. The direction decides the anchor axis and whether the position is flipped.
 */
#include "platform/ui/slider.h"

#include "platform/math/mathf.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value survives the new bound, yet its normalized position has
    // moved: 5 in 0..10 sits at 0.5, in 2..10 at 0.375. This call redraws for that case.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) c = Mathf::Round(c);
    return c;
}

float Slider::normalizedValue() const {
    // A range with nearly equal ends has no meaningful position, so it reads as 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::Set(float v, bool sendCallback) {
    const float next = ClampValue(v);
    // Prevents repeated notifications, and ends the recursion when a listener sets the same value
    // again.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(next);
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        auto* img = fill->GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            // A filled image shows the amount itself, so its anchors stay at the full 0..1 span.
            img->SetFillAmount(n);
        } else if (reverse()) {
            // At 0.25 reversed, the fill spans 0.75 to 1 and the handle sits at 0.75.
            min[a] = 1 - n;
        } else {
            max[a] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        min[a] = max[a] = reverse() ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = nullptr;
    if (RectTransform* h = handleRect.get()) clickRect = h->parentRectTransform();
    if (!clickRect)
        if (RectTransform* f = fillRect.get()) clickRect = f->parentRectTransform();
    if (!clickRect) return;
    const int a = axis();
    const Rect r = clickRect->rect();
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, local)) return;
    // With a left edge at -50 and a width of 200, a local x of 100 gives 0.75, or 0.25 once
    // reversed; points beyond the rectangle clamp to its ends.
    const float t = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace platform
