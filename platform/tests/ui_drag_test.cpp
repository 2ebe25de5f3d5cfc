/*
 * Plays pointer gestures frame by frame against images, a scroll view and its scrollbar, and
 * checks which handlers run, in which order, and how far the content moves. A recorder component
 * logs the events in the plain drag tests, while the scroll tests share a fixture that builds one
 * vertical scroll view. A press turns into a drag once the pointer has gone past a threshold, and
 * the movement made before that is not applied to the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace platform::testing {
namespace {

// Records the pointer events it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    std::vector<Vector2> dragDeltas;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override { log.push_back(e.dragging ? "click after drag" : "click"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        log.push_back("begin");
        // Kept to show that the event still carries the place of the press when the drag begins,
        // not the place where the threshold was passed.
        pressAtBegin = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        log.push_back("drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    Vector2 pressAtBegin{};
};

using Log = std::vector<std::string>;
using UIDragTest = UITest;

// An object that handles both presses and drags still gets the click when the
// drag ends on it, flagged as dragging (handlers that mind check it).
TEST_F(UIDragTest, DragSequenceStartsPastTheThreshold) {
    Image& target = AddImage("target", {500, 500}, {300, 300});
    auto* rec = target.gameObject().AddComponent<Recorder>();

    // A frame of hovering before the press puts "enter" ahead of "down" in the log. The second
    // gesture starts with the pointer still on the target, so its log has no "enter".
    world().input().SetPointer({500, 500});
    world().Step(1.0f / 60);
    Press({500, 500});
    MoveTo({505, 500});  // under the threshold
    MoveTo({530, 500});
    MoveTo({560, 510});
    Release();
    // Begin and the first drag come in the same frame, at 530; the move to 560 gives the second
    // drag.
    EXPECT_EQ(rec->log, (Log{"enter", "down", "begin", "drag", "drag", "up", "click after drag", "end"}));
    EXPECT_EQ(rec->pressAtBegin, (Vector2{500, 500}));
    ASSERT_EQ(rec->dragDeltas.size(), 2u);
    EXPECT_EQ(rec->dragDeltas[1], (Vector2{30, 10}));

    rec->log.clear();
    Press({500, 500});
    MoveTo({503, 502});
    Release();
    EXPECT_EQ(rec->log, (Log{"down", "up", "click"}));
}

TEST_F(UIDragTest, EventsBubbleToTheFirstHandlingParent) {
    Image& parent = AddImage("parent", {500, 500}, {300, 300});
    auto* rec = parent.gameObject().AddComponent<Recorder>();
    // The child lies on top at the press point but has no handler itself, so the events go up to
    // the recorder on its parent.
    AddImage("child", {500, 500}, {100, 100}, parent.rectTransform());
    world().input().SetPointer({500, 500});
    world().Step(1.0f / 60);
    Press({500, 500});
    Release();
    EXPECT_EQ(rec->log, (Log{"enter", "down", "up", "click"}));
}

class UIScrollTest : public UITest {
protected:
    // A 200x200 viewport at (500, 500) with content 200 wide, 600 high, its top at the viewport's top.
    void SetUp() override {
        UITest::SetUp();
        Image& view = AddImage("scroll", {500, 500}, {200, 200});
        scroll_ = view.gameObject().AddComponent<ScrollRect>();
        view.gameObject().AddComponent<RectMask2D>();
        RectTransform& content = ui::CreateRect("content", *view.rectTransform(), {}, {0, 600});
        // Stretched across the top edge: the width follows the viewport, while the height stays
        // 600. With the pivot at the top-left, an anchored y of 0 puts the two tops together, and
        // a larger y moves the content up.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        scroll_->content = &content;
        scroll_->horizontal = false;
        content_ = &content;
    }
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

// The content can travel 600 - 200 = 400, so y = (1 - position) * 400: 0.25 gives 300.
TEST_F(UIScrollTest, NormalizedPositionMapsTopToOneAndBottomToZero) {
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 400);
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.25f);
}

TEST_F(UIScrollTest, DraggingMovesTheContentAndAClampedRectStopsAtTheEnd) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    scroll_->inertia = false;
    std::vector<Vector2> changes;
    scroll_->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
    Press({500, 450});
    MoveTo({500, 470});  // drag begins here
    // The content moves from where the drag began: 570 - 470 = 100, which leaves a position of 1 -
    // 100 / 400 = 0.75. The 20 pixels before that are not added.
    MoveTo({500, 570});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.75f);
    MoveTo({500, 1500});
    Release();
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 400);
    EXPECT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.0f);
}

TEST_F(UIScrollTest, InertiaKeepsMovingAfterReleaseAndSlowsDown) {
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    Press({500, 400});
    MoveTo({500, 420});
    MoveTo({500, 440});
    MoveTo({500, 460});
    Release();
    const float atRelease = content_->anchoredPosition().y;
    const float v0 = scroll_->velocity().y;
    EXPECT_GT(v0, 0);
    world().StepFrames(10);
    EXPECT_GT(content_->anchoredPosition().y, atRelease);
    EXPECT_LT(scroll_->velocity().y, v0);
    world().StepSeconds(10);
    // Exactly zero is expected, so the speed must be cut off at some point rather than shrink for
    // ever.
    EXPECT_EQ(scroll_->velocity().y, 0);
}

TEST_F(UIScrollTest, DraggingAButtonInsideScrollsInsteadOfClicking) {
    int clicks = 0;
    Button& item = AddButton("item", {500, 500}, {100, 50}, content_);
    item.onClick.AddListener([&] { ++clicks; });
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    scroll_->inertia = false;
    // The button takes the press and the scroll rect above it takes the drag; once that starts,
    // the release no longer clicks. The recorder, which handles both, does get its click.
    Press({500, 500});
    MoveTo({500, 530});
    MoveTo({500, 560});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 30);
    // The button has moved with the content, so its centre is looked up again.
    Tap(ui::ScreenCenter(*item.rectTransform()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIScrollTest, ScrollbarFollowsAndDrivesTheContent) {
    RectTransform& track = ui::CreateRect("track", root(), {0, 0}, {20, 200});
    auto* bar = track.gameObject().AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    RectTransform& handle = ui::CreateRect("handle", track, {}, {0, 0});
    bar->handleRect = &handle;
    scroll_->SetVerticalScrollbar(bar);
    // One frame passes before the bar's size and value are read, whereas SetValue below moves the
    // content with no frame between: half of 400 is 200.
    world().Step(1.0f / 60);
    EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 200);
}

}  // namespace
}  // namespace platform::testing
