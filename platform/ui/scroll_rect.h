/*
 * Declares the scrolling component: public settings, pointer handlers, and the cached state that
 * carries a drag or glide from one frame to the next. Handlers change the content position
 * directly, while LateUpdate does the timed motion and raises the change event. Settings are read
 * when used, so changing a field takes effect at the next event or frame.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace platform {

class RectTransform;
class Scrollbar;

// Content larger than its viewport, moved by dragging, the scroll wheel or
// the scrollbars. Normalized position (0, 0) shows the content's bottom-left
// corner, (1, 1) its top-right.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Unrestricted lets content leave the view, Elastic allows an overshoot and springs back, and
    // Clamped stops at the edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time of the spring back to the edge; larger is slower.
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 1.0f;
    // Raised from LateUpdate with the normalized position when the bounds or the content position
    // changed, not at the moment of the change.
    UIEvent<Vector2> onValueChanged;

    [[nodiscard]] Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    [[nodiscard]] Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    [[nodiscard]] Vector2 velocity() const noexcept { return velocity_; }
    // Takes effect in LateUpdate when no drag is on; without inertia it is reset to zero unless an
    // elastic spring is using it.
    void SetVelocity(Vector2 v) noexcept { velocity_ = v; }
    void StopMovement() noexcept { velocity_ = Vector2::Zero(); }
    [[nodiscard]] bool dragging() const noexcept { return dragging_; }

    // Not const, because reading it measures the bounds again.
    [[nodiscard]] Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    [[nodiscard]] float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    [[nodiscard]] float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    [[nodiscard]] RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    // Uses the bounds from the last UpdateBounds call and does not refresh them.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(Vector2 offset);
    void ListenToScrollbars(bool listen);
    [[nodiscard]] static float RubberDelta(float overStretching, float viewSize);

    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ListenerId horizontalListener_ = 0;
    ListenerId verticalListener_ = 0;
    // Both rectangles are in the view's local space, so their edges can be compared directly.
    Rect viewBounds_{};
    Rect contentBounds_{};
    Rect prevViewBounds_{};
    Rect prevContentBounds_{};
    Vector2 prevPosition_{};
    // False until LateUpdate has stored the first set of prev values.
    bool hasPrev_ = false;
    Vector2 velocity_{};
    bool dragging_ = false;
    // Pointer in view space and content position, both taken when the drag began.
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
};

}  // namespace platform
