/*
 * Gives concrete groups their shared steps: collecting the children to place, storing the totals
 * they report, and turning alignment and padding into positions. The horizontal input pass refills
 * children_, and the list then stays until that pass runs again, so vertical steps see the same
 * children.
 */
#include "platform/ui/layout_group.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void LayoutGroup::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* t : transform().children()) {
        GameObject& o = t->gameObject();
        if (!o.activeInHierarchy()) continue;
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignored = false;
        for (const auto& c : o.components())
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && c->isActiveAndEnabled() && ig->ignoreLayout())
                ignored = true;
        if (!ignored) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The value is read as a cell in rows of three: 5 gives column 2, so 1.0 across, and row 1, so
    // 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    // With 200 available, 100 of content, padding 10 on both sides and alignment 0.5, the surplus
    // is 80 and the result 10 + 40 = 50. A negative surplus pushes centred content out over both
    // ends.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors(Vector2::Up(), Vector2::Up());
    Vector2 sizeDelta = child.sizeDelta();
    if (size >= 0) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    const float s = sizeDelta[axis];
    Vector2 anchored = child.anchoredPosition();
    // Down is negative in the parent's space: pos 10, size 40 and pivot 0.5 give 30 across but -30
    // vertically.
    anchored[axis] = axis == 0 ? pos + s * child.pivot()[axis] : -pos - s * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(anchored);
}

}  // namespace platform
