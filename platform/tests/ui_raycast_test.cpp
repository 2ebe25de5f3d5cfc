/*
 * Checks which graphics a screen point hits, in what order, and what takes a graphic out of the
 * hits. Most tests build a small tree with the fixture's helpers, ask UIEvents for the hits at a
 * pixel and compare the names, topmost first. The last two go through the pointer instead: they
 * place it, step the world and look at the event system's answer or at the clicks counted.
 * Positions are in screen pixels and name a graphic's centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_events.h"

namespace platform::testing {
namespace {

using UIRaycastTest = UITest;

// Keeps the order of RaycastAll and repeats a name that is hit twice, so comparing the whole
// vector checks order, missing hits and extra hits at once.
std::vector<std::string> HitNames(World& w, Vector2 p) {
    std::vector<std::string> names;
    for (const RaycastResult& r : w.Module<UIEvents>().RaycastAll(p)) names.push_back(r.gameObject->name);
    return names;
}

using Names = std::vector<std::string>;

TEST_F(UIRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Image& back = AddImage("back", {500, 500}, {400, 400});
    AddImage("child", {500, 500}, {100, 100}, back.rectTransform());
    AddImage("front", {500, 500}, {200, 200});
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"front", "child", "back"}));
    // back spans x 300 to 700, front 400 to 600 and child 450 to 550, so 380 lies in back alone.
    EXPECT_EQ(HitNames(world(), {380, 500}), (Names{"back"}));
    EXPECT_TRUE(HitNames(world(), {100, 100}).empty());

    // back becomes the later sibling of front and takes its child along, so both now come before
    // front.
    back.transform().SetAsLastSibling();
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"child", "back", "front"}));
}

TEST_F(UIRaycastTest, CanvasSortingOrderWinsOverHierarchy) {
    AddImage("low", {500, 500}, {200, 200});
    Canvas& top = ui::CreateCanvas("Top", 5);
    Canvas& bottom = ui::CreateCanvas("Bottom", -1);
    AddImage("onTop", {500, 500}, {200, 200}, &top.rectTransform());
    AddImage("onBottom", {500, 500}, {200, 200}, &bottom.rectTransform());
    // low sits on the fixture's own canvas, which sorts between 5 and -1.
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"onTop", "low", "onBottom"}));

    // The changed order must count at the next raycast without a step; -5 now lies below Bottom's
    // -1.
    top.sortingOrder = -5;
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"low", "onBottom", "onTop"}));
}

// A nested canvas that overrides sorting lifts one control above a full-screen
// blocker of a later sibling; without its own raycaster it takes no hits.
TEST_F(UIRaycastTest, NestedOverrideCanvasNeedsItsOwnRaycaster) {
    Image& button = AddImage("button", {500, 500}, {100, 100});
    // Covers the whole 1080 by 1920 screen and is the later sibling, so it starts on top of the
    // button.
    AddImage("blocker", {540, 960}, {1080, 1920});
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"blocker", "button"}));

    auto* nested = button.gameObject().AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    // The button now belongs to the nested canvas, which the root's raycaster does not cover, so
    // it drops out altogether instead of staying below blocker.
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"blocker"}));

    auto* raycaster = button.gameObject().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"button", "blocker"}));

    // A frame passes between Destroy and the check, which then expects the same hits as before the
    // raycaster was added.
    Destroy(raycaster);
    world().Step(1.0f / 60);
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"blocker"}));
}

TEST_F(UIRaycastTest, RemovingTheRaycasterAtRunTimeStopsHits) {
    AddImage("a", {500, 500}, {100, 100});
    auto* raycaster = canvas_->GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(false);
    EXPECT_TRUE(HitNames(world(), {500, 500}).empty());
    raycaster->SetEnabled(true);
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"a"}));
}

TEST_F(UIRaycastTest, InactiveDisabledAndNonTargetGraphicsNeverHit) {
    Image& parent = AddImage("parent", {500, 500}, {300, 300});
    Image& child = AddImage("child", {500, 500}, {100, 100}, parent.rectTransform());
    Image& other = AddImage("other", {500, 500}, {100, 100});

    // other is the last sibling and would come first, with child next; each is ruled out in its
    // own way, which leaves parent.
    other.raycastTarget = false;
    child.SetEnabled(false);
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"parent"}));

    child.SetEnabled(true);
    // child is enabled again, so only the inactive object above it can keep it from being hit.
    parent.gameObject().SetActive(false);
    EXPECT_TRUE(HitNames(world(), {500, 500}).empty());

    parent.gameObject().SetActive(true);
    canvas_->SetEnabled(false);
    EXPECT_TRUE(HitNames(world(), {500, 500}).empty());
}

TEST_F(UIRaycastTest, CanvasGroupsThatDoNotBlockLetHitsThrough) {
    Image& panel = AddImage("panel", {500, 500}, {300, 300});
    Image& inner = AddImage("inner", {500, 500}, {100, 100}, panel.rectTransform());
    auto* group = panel.gameObject().AddComponent<CanvasGroup>();
    // The group also covers inner, which has no group of its own yet, so both names vanish.
    group->blocksRaycasts = false;
    EXPECT_TRUE(HitNames(world(), {500, 500}).empty());

    // A group that ignores its parents restores hits below it.
    auto* own = inner.gameObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"inner"}));

    group->SetEnabled(false);  // a disabled group has no say
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"inner", "panel"}));
}

TEST_F(UIRaycastTest, MasksClipHits) {
    Image& viewport = AddImage("viewport", {500, 500}, {100, 100});
    // The viewport is no hit target itself but must still clip, so item is the only name expected.
    viewport.raycastTarget = false;
    viewport.gameObject().AddComponent<Mask>();
    AddImage("item", {500, 500}, {400, 400}, viewport.rectTransform());
    EXPECT_EQ(HitNames(world(), {500, 500}), (Names{"item"}));
    // item reaches x 700 and contains 600, but the viewport ends at 550.
    EXPECT_TRUE(HitNames(world(), {600, 500}).empty());
}

TEST_F(UIRaycastTest, PointerOverUIFollowsTheInputStep) {
    Image& img = AddImage("a", {500, 500}, {100, 100});
    auto* es = world().CreateObject("EventSystem").AddComponent<EventSystem>();
    ASSERT_EQ(EventSystem::current(), es);

    // The new position is taken up by the step, so each move is followed by one before the answer
    // is checked.
    world().input().SetPointer({500, 500});
    world().Step(1.0f / 60);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    world().input().SetPointer({900, 100});
    world().Step(1.0f / 60);
    EXPECT_FALSE(es->IsPointerOverGameObject());

    // A label in a button counts as UI too; a label without hit testing does not.
    auto* label = world().CreateObject("label", &img.transform()).AddComponent<Text>("Play");
    label->rectTransform()->SetSizeDelta({50, 50});
    // With the image out, only the label can make the answer true.
    img.raycastTarget = false;
    world().input().SetPointer({500, 500});
    world().Step(1.0f / 60);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    label->raycastTarget = false;
    EXPECT_FALSE(es->IsPointerOverGameObject());  // outside a frame: tested now
}

// The pointer's hits are kept while it stays still with nothing pressed; a press raycasts afresh, so a
// control that moved under the still pointer takes it.
TEST_F(UIRaycastTest, AStillPointerKeepsItsHitsUntilAPressFindsWhatMoved) {
    Button& button = AddButton("button", {200, 200}, {100, 100});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    MoveTo({500, 500});
    UIEvents& events = world().Module<UIEvents>();
    world().Step(1.0f / 60);
    // The button spans 150 to 250 on both axes, so the hits kept for the resting pointer do not
    // contain it.
    EXPECT_FALSE(events.IsPointerOverGameObject(-1));

    button.rectTransform()->SetAnchoredPosition({500, 500});
    Press({500, 500});
    Release();
    EXPECT_EQ(clicks, 1);

    // Moved away while the pointer stays: the next press misses it.
    button.rectTransform()->SetAnchoredPosition({200, 200});
    world().Step(1.0f / 60);
    // The previous press did hit the button, so a count that stays at 1 shows that its hits were
    // not used again.
    Press({500, 500});
    Release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::testing
