/*
 * Turns anchors, pivot, size and anchored position into the Transform's local x and y, and reads
 * outside moves of the Transform back into the anchored position. Setters follow one order: Sync
 * takes in an outside move, the field changes, then the subtree is placed again. Placement runs
 * from parent to child, since each rectangle is computed from its parent's.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace platform {

namespace {
// Rectangles made on this thread (worlds are stepped on the thread that made them).
thread_local unsigned long rectanglesMade = 0;
}  // namespace

RectTransform::RectTransform() { ++rectanglesMade; }

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    ForceUpdateRectTransforms();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    ForceUpdateRectTransforms();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    ForceUpdateRectTransforms();
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    pivot_ = v;
    ForceUpdateRectTransforms();
}

// Not a plain read: an outside move of the Transform is folded into the stored position first.
Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    ForceUpdateRectTransforms();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    ForceUpdateRectTransforms();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Sync();
    // The lower-left corner moves by offset while the upper-right stays. With size 100, pivot 0.5
    // and position 0, going from -50 to -30 gives size 80 and position 10, so the far corner is
    // still at 50.
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Sync();
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    ForceUpdateRectTransforms();
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    // Anchors that lie apart stretch with the parent: a span of 0 to 1 in a width of 200 with a
    // delta of -20 gives 180.
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Brings the ancestors' positions up to date first, as TransformPoint goes through them; this
    // writes Transforms although the method is const.
    const_cast<RectTransform*>(this)->UpdateChain();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Vector3 RectTransform::worldCenter() const {
    const_cast<RectTransform*>(this)->UpdateChain();
    const Vector2 c = rect().center();
    return transform().TransformPoint(Vector3{c.x, c.y, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Removes the share the anchors already supply: for 150 in a parent of 200 with anchors 0 and
    // 1, the delta is -50.
    sizeDelta_[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    ForceUpdateRectTransforms();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Both anchors collapse onto the edge, so size and inset hold when the parent is resized.
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    ForceUpdateRectTransforms();
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    // Looks at the direct parent only: a plain object in between makes this rectangle the top of
    // its own tree.
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The point between the anchors at the pivot's fraction, from which anchoredPosition is
    // measured. Anchors 0 and 1 with pivot 0.25 in a parent spanning -100 to 100 give -50.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::Sync() const {
    // Before the first write the stored anchored position wins over whatever the Transform holds.
    if (!hasWritten_) return;
    const Vector3& local = transform().localPosition();
    // Exact comparison is meant: any difference from the last written value counts as a move by
    // someone else.
    if (local.x == written_.x && local.y == written_.y) return;
    anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference(parentRect());
    written_ = {local.x, local.y};
}

// The parent's rectangle is handed in by the walks below, which know it
// already, so that a tree is laid out without asking each node's ancestors.
void RectTransform::Apply(const Rect& parent) {
    // Watching feeds the world's change count, which UpdateTreeUnlessPlaced relies on to notice
    // later moves.
    transform().Watch();
    if (hasWritten_) {
        const Vector3& local = transform().localPosition();
        if (local.x != written_.x || local.y != written_.y) {
            anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference(parent);
            written_ = {local.x, local.y};
        }
    }
    const Vector2 p = AnchorReference(parent) + anchoredPosition_;
    const Vector3& local = transform().localPosition();
    // An unchanged position is not written again, and z is passed through untouched.
    if (!hasWritten_ || local.x != p.x || local.y != p.y) transform().SetLocalPosition({p.x, p.y, local.z});
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::UpdateTree(const Rect& parent) {
    Apply(parent);
    const Rect own = RectIn(parent);
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->UpdateTree(own);
}

void RectTransform::ForceUpdateRectTransforms() { UpdateTree(parentRect()); }

void RectTransform::UpdateTreeUnlessPlaced(Placed& placed) {
    World& w = world();
    if (placed.valid && placed.changes == w.watchedChanges() && placed.created == rectanglesMade) return;
    UpdateTree(parentRect());
    // The count is read again after the walk, so the walk's own writes do not cause another one
    // next time.
    placed = {w.watchedChanges(), rectanglesMade, true};
}

Rect RectTransform::ApplyChain() {
    RectTransform* parent = parentRectTransform();
    // Recurses to the topmost rectangle first, then applies each on the way back down; siblings
    // are not touched.
    const Rect outer = parent ? parent->ApplyChain() : Rect{};
    Apply(outer);
    return RectIn(outer);
}

void RectTransform::UpdateChain() { ApplyChain(); }

}  // namespace platform
