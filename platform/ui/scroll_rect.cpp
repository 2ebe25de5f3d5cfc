/*
 * Moves a content rectangle inside a view in response to drags, the wheel, scrollbars and its own
 * velocity. UpdateBounds measures both rectangles in the view's local space, and the other methods
 * work from those cached bounds, so they must be refreshed after a move and before
 * CalculateOffset. Input handlers set the content's position at once; LateUpdate then applies
 * spring, glide or clamping, estimates velocity during a drag, and updates the scrollbars and
 * listeners if something changed. Scrollbars are written without notification, which keeps them
 * from driving the content back in a loop.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scrollbar.h"

namespace platform {

Scrollbar* ScrollRect::horizontalScrollbar() const { return horizontalScrollbar_.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return verticalScrollbar_.get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // Must come before the pointer changes, because listeners are removed through it; otherwise
    // the old scrollbar would go on moving this content. Both listeners are dropped here, and both
    // are added again below. While disabled nothing is added, as OnEnable does it.
    ListenToScrollbars(false);
    horizontalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) ListenToScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    ListenToScrollbars(false);
    verticalScrollbar_ = scrollbar;
    if (isActiveAndEnabled()) ListenToScrollbars(true);
}

// Call with true only when no listener is registered: the ids are overwritten, and an earlier
// listener could then no longer be removed. An id of 0 means none. The lambdas capture this, so
// OnDisable takes them off again.
void ScrollRect::ListenToScrollbars(bool listen) {
    if (!listen) {
        if (horizontalListener_ && horizontalScrollbar_) horizontalScrollbar_->onValueChanged.RemoveListener(horizontalListener_);
        if (verticalListener_ && verticalScrollbar_) verticalScrollbar_->onValueChanged.RemoveListener(verticalListener_);
        horizontalListener_ = verticalListener_ = 0;
        return;
    }
    if (Scrollbar* h = horizontalScrollbar_.get())
        horizontalListener_ = h->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
    if (Scrollbar* v = verticalScrollbar_.get())
        verticalListener_ = v->onValueChanged.AddListener([this](float value) { SetNormalizedPosition(value, 1); });
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) {
        // Empty bounds keep stale measurements from being used when there is no view or content.
        viewBounds_ = contentBounds_ = Rect{};
        return;
    }
    viewBounds_ = view->rect();
    const auto corners = c->GetWorldCorners();
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or scaled relative to the view.
    for (const Vector3& w : corners) {
        const Vector3 local = view->transform().InverseTransformPoint(w);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    // Content smaller than the view behaves as if it filled the view, aligned by its pivot.
    const Vector2 excess = viewBounds_.size() - size;
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Example: a view from -50 to 50 and content from 10 to 50 with pivot 1 give excess 60
            // and center 30. The center moves by 60 * 0.5 to 0 and the size becomes 100, so
            // top-aligned content counts as exactly in place.
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = Rect{center - size * 0.5f, size};
}

// Returns the correction that brings the content's edges back to the view after a further move by
// delta. With the view at 0..100 and content at 0..300, a delta of 20 opens a gap on the left and
// gives -20. UpdateBounds makes the content at least as large as the view, so an axis can have a
// gap at one end only. The 0.001 margin ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min(), max = contentBounds_.max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.xMax() - max.x;
        const float minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.yMax() - max.y;
        const float minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current position, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Resistance past the edge: the result grows ever more slowly and stays below viewSize. Pulling
// 100 units over a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The sign follows
// overStretching.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    // Nothing is hidden here, so the division below would be by zero or by a negative length; the
    // answer is just one end or the other.
    if (contentBounds_.width <= viewBounds_.width || Mathf::Approximately(contentBounds_.width, viewBounds_.width))
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    // With the view at 0..100 and content at -50..250, 50 of the 200 hidden units lie to the left,
    // giving 0.25.
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height || Mathf::Approximately(contentBounds_.height, viewBounds_.height))
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Works out where the content's lower edge must lie and shifts the anchored position by the
// difference. For a view at 0..100, content 300 long and value 0.25, the edge goes to -50. The
// value is not clamped, and the horizontal and vertical switches are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - value * hiddenLength;
    Vector2 anchored = c->anchoredPosition();
    const float target = anchored[axis] + contentMin - contentBounds_.min()[axis];
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        c->SetAnchoredPosition(anchored);
        // Stops a glide on this axis, which would otherwise carry the content away from the
        // position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // The handle shrinks while the content is pulled past its edge: a view of 100 over content
        // of 300 gives 0.33, and with an offset of 30 it gives 70 / 300, about 0.23.
        h->SetSize(contentBounds_.width > 0
                       ? Mathf::Clamp01((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width)
                       : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->SetSize(contentBounds_.height > 0
                       ? Mathf::Clamp01((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height)
                       : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    if (!view || !content) return;
    UpdateBounds();
    // The conversion may fail and leave this untouched, so zero is the fallback start.
    pointerStartLocalCursor_ = Vector2::Zero();
    (void)RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, pointerStartLocalCursor_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, localCursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not added up per event, so pulling back from beyond an
    // edge retraces the same path and no error builds up.
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // Puts the content exactly at the edge; the elastic case then gives back a damped part of the
    // overshoot. For an offset of -100 and a view of 100 it ends about 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one scrolling direction, the stronger wheel axis drives it, so a sideways wheel
        // still moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped content is held here; elastic content may overshoot and is drawn back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() { ListenToScrollbars(true); }

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = world().time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero()) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = elasticity;
                if (scrollSensitivity <= 0) smooth *= 3.0f;
                // Heads for the position where the gap is closed. SmoothDamp updates speed, which
                // has to be stored for the next frame to continue the same motion.
                position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed,
                                                smooth, INFINITY, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of frame rate: at 0.135, a speed of
                // 1000 is 135 after one second. Below 1 unit per second it drops to zero so the
                // glide ends.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last recorded position here, so this must run before it is
        // updated below. A move of 8 units in 0.016 s is 500 per second, blended in at 16 percent
        // to smooth out jerky input.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    const Vector2 anchored = c->anchoredPosition();
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || anchored != prevPosition_) {
        UpdateScrollbars(offset);
        // The first pass only records a baseline and does not notify.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        // Stores the position read before the listeners ran, so a move made by a listener is
        // noticed on the next pass.
        prevPosition_ = anchored;
        hasPrev_ = true;
    }
}

}  // namespace platform
