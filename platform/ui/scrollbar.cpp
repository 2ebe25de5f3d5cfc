/*
 * Turns a value and a size into the anchors of a handle, and a drag of that handle back into a
 * value. Value changes pass through Set, which clamps, snaps, redraws and then notifies if asked.
 * The drag start stores where the handle was gripped, and each later drag event uses it.
 */
#include "platform/ui/scrollbar.h"

#include "platform/math/mathf.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform {

void Scrollbar::Set(float v, bool sendCallback) {
    float next = Mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps there are 4 intervals: 0.3 becomes round(1.2) / 4 = 0.25.
        next = Mathf::Round(next * steps) / steps;
    }
    // An unchanged value neither redraws nor notifies, so a listener that sets the same value
    // again does not recurse.
    if (value_ == next) return;
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(next);
}

void Scrollbar::SetSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int a = axis();
    Vector2 min = Vector2::Zero(), max = Vector2::One();
    // The handle can travel only the part of the track it does not cover. Value 0.25 and size 0.2
    // give 0.2, so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Mathf::Clamp01(value_) * (1 - size_);
    if (reverse()) {
        min[a] = 1 - movement - size_;
        max[a] = 1 - movement;
    } else {
        min[a] = movement;
        max[a] = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    offset_ = Vector2::Zero();
    RectTransform* handle = handleRect.get();
    if (!handle || !IsActive() || !IsInteractable()) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    if (!handle || !IsActive() || !IsInteractable()) return;
    RectTransform* track = handle->parentRectTransform();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) return;
    const int a = axis();
    const Rect r = track->rect();
    const float remaining = r.size()[a] * (1 - size_);
    // A handle as long as its track has nowhere to go, and dividing would fail.
    if (remaining <= 0) return;
    // On a track of 100 from 0 with size 0.2, a handle center at 50 starts at 40; 40 of 80 free
    // units gives 0.5. Results outside 0..1 are clamped by Set.
    const float handleStart = (local - offset_)[a] - r.position()[a] - r.size()[a] * size_ * 0.5f;
    const float t = handleStart / remaining;
    SetValue(reverse() ? 1 - t : t);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace platform
