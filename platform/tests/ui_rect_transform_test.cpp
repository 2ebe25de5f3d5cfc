/*
 * Checks how anchors, pivot, size and anchored position turn into rectangles on a 1080 by 1920
 * screen, and that the result follows resizing, moving, reparenting and scaling. Most tests build
 * rectangles under the fixture's root canvas and read them back at once through corners, centres
 * or local rectangles. One test reads the Transform after a frame instead, to see what the frame
 * itself places. The root's centre is at (540, 960), and the expected numbers below are counted
 * from there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/transform.h"
#include "platform/tests/ui_fixture.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform::testing {
namespace {

using UIRectTransformTest = UITest;

// Allows for float rounding in world positions. A failure is reported at these lines and not at
// the caller, so loops need a SCOPED_TRACE to tell which case it was.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(UIRectTransformTest, RootCanvasCoversTheScreenInPixels) {
    // Corners run from bottom-left over top-left and top-right to bottom-right, so 0 and 2 are the
    // minimum and maximum.
    const auto corners = root().GetWorldCorners();
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {1080, 1920});
}

TEST_F(UIRectTransformTest, ScalerMatchesWidthOrHeight) {
    world().input().SetScreenSize(540, 1920);
    auto* scaler = canvas_->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0;  // width: half the reference width, so half scale
    // Applies the new screen size and match value at once, since the test runs no frame.
    canvas_->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.5f);
    // The local size is the screen divided by the scale: 540 / 0.5 = 1080 and 1920 / 0.5 = 3840.
    // The world corners still end at the real screen size.
    ExpectNear(root().rect().size(), {1080, 3840});
    ExpectNear(root().GetWorldCorners()[2], {540, 1920});

    scaler->matchWidthOrHeight = 1;
    canvas_->UpdateRootRect();
    // The screen height equals the reference height, so the scale is 1 and the local width shrinks
    // to 540 instead.
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 1.0f);
    ExpectNear(root().rect().size(), {540, 1920});
}

// A 400x200 parent centred on the screen; the child's anchors, pivot, position and size decide its rectangle.
TEST_F(UIRectTransformTest, AnchorsAndPivotGiveRectAndCorners) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, size;
        // Measured from the pivot, so a pivot at the rectangle's own bottom-left corner gives a
        // minimum of (0, 0).
        Rect localRect;        // child's rect()
        Vector2 worldMin, worldMax;
    };
    const Vector2 c{540, 960};  // parent centre; parent spans (340, 860) - (740, 1060)
    // The size is added to the span between the anchors. For the insets case that is 400 - 20 =
    // 380 by 200 - 40 = 160, centred in the parent, so the world minimum is 540 - 190 = 350 and
    // 960 - 80 = 880. Where both anchors meet in a point the span is 0 and the size stands alone.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50},
         c - Vector2{50, 25}, c + Vector2{50, 25}},
        {"bottom-left corner, pivot at its own corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
         {0, 0, 100, 50}, {350, 880}, {450, 930}},
        {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {-100, -50, 100, 50},
         {630, 1000}, {730, 1050}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160},
         {350, 880}, {730, 1040}},
        {"stretched across, fixed height at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30},
         {-200, -30, 400, 30}, {340, 1030}, {740, 1060}},
    };
    RectTransform& parent = ui::CreateRect("parent", root(), {}, {400, 200});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RectTransform& rt = ui::CreateRect(k.name, parent);
        rt.SetAnchors(k.anchorMin, k.anchorMax);
        rt.SetPivot(k.pivot);
        rt.SetSizeDelta(k.size);
        rt.SetAnchoredPosition(k.anchored);
        // The local rectangle must match exactly, while the world corners below are compared with
        // a tolerance.
        EXPECT_EQ(rt.rect(), k.localRect);
        const auto corners = rt.GetWorldCorners();
        ExpectNear(corners[0], k.worldMin);
        ExpectNear(corners[1], {k.worldMin.x, k.worldMax.y});
        ExpectNear(corners[2], k.worldMax);
        ExpectNear(corners[3], {k.worldMax.x, k.worldMin.y});
    }
}

TEST_F(UIRectTransformTest, OffsetsAndEdgeInsets) {
    RectTransform& parent = ui::CreateRect("parent", root(), {}, {400, 200});
    RectTransform& rt = ui::CreateRect("child", parent);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    // The offsets count from the parent's corners, so the width is 400 - 10 - 30 = 360 and the
    // height 200 - 20 - 40 = 140.
    EXPECT_EQ(rt.rect().size(), (Vector2{360, 140}));
    ExpectNear(rt.GetWorldCorners()[0], {350, 880});

    // Only the vertical placement changes; the left edge stays at 350 from the offsets above.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    ExpectNear(rt.GetWorldCorners()[1], {350, 1045});  // top edge 15 below the parent's top
    EXPECT_FLOAT_EQ(rt.rect().height, 50);

    // Takes the finished width, not a difference to the parent's 400.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(rt.rect().width, 120);
}

TEST_F(UIRectTransformTest, ChildFollowsParentResize) {
    RectTransform& parent = ui::CreateRect("parent", root(), {}, {400, 200});
    // With zero size the child is a mere point, so its centre shows where the parent's top-right
    // corner is: 540 + 200 and 960 + 100.
    RectTransform& rt = ui::CreateRect("child", parent, {}, {0, 0});
    rt.SetAnchors({1, 1}, {1, 1});
    ExpectNear(ui::ScreenCenter(rt), {740, 1060});
    parent.SetSizeDelta({600, 400});
    ExpectNear(ui::ScreenCenter(rt), {840, 1160});
}

TEST_F(UIRectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rt = ui::CreateRect("moved", root(), {}, {100, 100});
    rt.transform().SetPosition({100, 200, 0});  // as a tween would
    // The anchors are centred, so the anchored position is the distance from the root's centre.
    ExpectNear(rt.anchoredPosition(), {100 - 540, 200 - 960});
    rt.SetSizeDelta({50, 50});  // a later change keeps the new place
    ExpectNear(ui::ScreenCenter(rt), {100, 200});
}

TEST_F(UIRectTransformTest, ReparentingKeepsAnchoredLayoutOrWorldPosition) {
    RectTransform& a = ui::CreateRect("a", root(), {-300, 0}, {200, 200});
    RectTransform& b = ui::CreateRect("b", root(), {300, 0}, {200, 200});
    RectTransform& child = ui::CreateRect("child", a, {}, {10, 10});
    // Ties the child to its parent's bottom-left corner, which is (140, 860) for a and (740, 860)
    // for b.
    child.SetAnchors({0, 0}, {0, 0});

    child.transform().SetParent(&b.transform(), false);  // layout kept: at b's bottom-left
    // No frame runs in this test, so the new place is worked out by this call.
    child.ForceUpdateRectTransforms();
    ExpectNear(ui::ScreenCenter(child), {740, 860});

    child.transform().SetParent(&a.transform(), true);  // world position kept
    // The same point as before is now expressed from a's corner: 740 - 140 = 600.
    ExpectNear(ui::ScreenCenter(child), {740, 860});
    ExpectNear(child.anchoredPosition(), {600, 0});  // from a's bottom-left corner at x 140
}

// The frame skips placing a tree in which nothing changed; each change below
// is placed by the next frame all the same (read from the Transform, which
// the frame writes, not through a call that places on its own).
TEST_F(UIRectTransformTest, TheFramePlacesWhatChangedSinceTheLastFrame) {
    RectTransform& a = ui::CreateRect("a", root(), {-300, 0}, {200, 200});
    RectTransform& b = ui::CreateRect("b", root(), {300, 0}, {400, 100});
    RectTransform& child = ui::CreateRect("child", a, {}, {10, 10});
    child.SetAnchors({0, 0}, {0, 0});
    // Has no parent, so it lies outside the canvas until its case moves it in.
    GameObject& outside = world().CreateObject("outside");
    RectTransform& loose = *outside.AddComponent<RectTransform>();
    loose.SetAnchors({1, 1}, {1, 1});
    struct Case {
        const char* name;
        // Returns the Transform to check because the last case creates its object only when it
        // runs.
        std::function<Transform&()> change;
        Vector3 local;  // where the next frame puts it in its parent
    };
    // The cases share one tree and run in order: the second needs the child where the first left
    // it. Expected places are corners counted from the parent's centre, such as (-200, -50) for
    // the bottom-left of b at 400 by 100.
    const Case cases[] = {
        {"moved under another rectangle, keeping its layout",
         [&]() -> Transform& {
             child.transform().SetParent(&b.transform(), false);
             return child.transform();
         },
         {-200, -50, 0}},
        {"moved back", [&]() -> Transform& {
             child.transform().SetParent(&a.transform(), false);
             return child.transform();
         },
         {-100, -100, 0}},
        {"a rectangle from outside the canvas, keeping its layout",
         [&]() -> Transform& {
             loose.transform().SetParent(&b.transform(), false);
             return loose.transform();
         },
         {200, 50, 0}},
        {"a new rectangle never placed",
         [&]() -> Transform& {
             GameObject& o = world().CreateObject("fresh", &b.transform());
             // A place the rectangle must not keep: the frame has to overwrite it with (0, 0).
             o.transform().SetLocalPosition({5, 5, 0});
             o.AddComponent<RectTransform>();
             return o.transform();
         },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().StepFrames(3);  // nothing changes: the frames skip the walk
        Transform& t = c.change();
        world().StepFrames(1);
        EXPECT_NEAR(t.localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(t.localPosition().y, c.local.y, 1e-3f);
    }
}

TEST_F(UIRectTransformTest, ScreenPointConversions) {
    RectTransform& rt = ui::CreateRect("r", root(), {100, 0}, {200, 100});
    Vector2 local;
    // Asserted because local means nothing to the next check if the conversion fails. The
    // rectangle's centre is at (640, 960), which makes (650, 970) the local point (10, 10).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 970}, local));
    ExpectNear(local, {10, 10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {545, 915}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {535, 915}));

    rt.transform().SetLocalScale({2, 2, 1});
    // Scale is divided out: 20 pixels from the centre are 10 local units. The rectangle now spans
    // x 440 to 840, so 445 lies inside below.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {660, 980}, local));
    ExpectNear(local, {10, 10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {445, 870}));

    rt.transform().SetLocalScale({0, 0, 1});  // a window scaled away takes no hits
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640, 960}));
}

}  // namespace
}  // namespace platform::testing
