/*
 * Builds small trees of rectangles with layout groups, layout elements and size fitters, then
 * compares the resulting sizes and corners with sums worked out by hand. Layout runs either as
 * part of a world step or at once through LayoutRebuilder::ForceRebuildLayoutImmediate; the last
 * tests check that the step picks up changes made between frames and agrees with the forced
 * rebuild. The canvas is 1080x1920, so a rectangle created there at offset zero is centred on
 * (540, 960).
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "platform/tests/ui_fixture.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

namespace platform::testing {
namespace {

using UILayoutTest = UITest;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

RectTransform& AddRow(RectTransform& parent, float preferredHeight) {
    RectTransform& rt = ui::CreateRect("row", parent);
    // Without the element the row would ask for no height, since it holds no text or layout of its
    // own.
    rt.gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
    return rt;
}

// A list that grows with its rows: its height reads 0 until the layout has run.
TEST_F(UILayoutTest, FittedContentSizeIsZeroUntilLayoutRuns) {
    RectTransform& content = ui::CreateRect("content", root(), {}, {300, 0});
    // With the pivot on the top edge the content grows downwards from y = 960 as its height
    // changes, so the corner checks have a fixed top.
    content.SetPivot({0.5f, 1});
    auto* group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // Left, right, top, bottom: the sums below use 20 above the first row and 30 under the last.
    group->padding = {5, 5, 20, 30};
    group->childForceExpandHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& a = AddRow(content, 100);
    RectTransform& b = AddRow(content, 50);
    RectTransform& hidden = AddRow(content, 500);
    hidden.gameObject().SetActive(false);

    EXPECT_FLOAT_EQ(content.rect().height, 0);
    world().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(content.rect().height, 20 + 100 + 10 + 50 + 30);

    // Rows stack from the top inside the padding and take the inner width.
    const Vector2 top{540, 960};
    // Corner 1 is the top-left one. Its x is -150 + 5 = -145, half the width and the left padding;
    // the second row starts 20 + 100 + 10 = 130 below the top.
    ExpectNear(a.GetWorldCorners()[1], top + Vector2{-145, -20});
    ExpectNear(b.GetWorldCorners()[1], top + Vector2{-145, -130});
    EXPECT_FLOAT_EQ(a.rect().width, 290);

    hidden.gameObject().SetActive(true);
    // Rebuilds without a frame. While inactive, the row counted for neither its height nor a gap;
    // now it adds its 500 and one more spacing of 10.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content.rect().height, 20 + 100 + 10 + 50 + 10 + 500 + 30);
}

TEST_F(UILayoutTest, HorizontalGroupSharesSpareSpaceByFlexibleWidth) {
    RectTransform& bar = ui::CreateRect("bar", root(), {}, {600, 100});
    auto* group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Off, so that the item with no flexible width stays at its preferred 100.
    group->childForceExpandWidth = false;
    group->spacing = 20;
    RectTransform& fixed = ui::CreateRect("fixed", bar);
    auto* fe = fixed.gameObject().AddComponent<LayoutElement>();
    fe->SetPreferredWidth(100);
    RectTransform& one = ui::CreateRect("one", bar);
    one.gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    RectTransform& three = ui::CreateRect("three", bar);
    three.gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(3);

    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // 600 - 100 - 2 * 20 = 460 spare, split 1:3.
    EXPECT_FLOAT_EQ(fixed.rect().width, 100);
    EXPECT_FLOAT_EQ(one.rect().width, 115);
    EXPECT_FLOAT_EQ(three.rect().width, 345);
    EXPECT_FLOAT_EQ(three.GetWorldCorners()[2].x, 840);
    EXPECT_FLOAT_EQ(one.rect().height, 100);  // forced to fill the height
}

TEST_F(UILayoutTest, UncontrolledChildrenKeepTheirSizeAndFollowAlignment) {
    RectTransform& bar = ui::CreateRect("bar", root(), {}, {600, 100});
    auto* group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The group then places the children but leaves their sizes alone.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleRight;
    RectTransform& a = ui::CreateRect("a", bar, {}, {50, 40});
    RectTransform& b = ui::CreateRect("b", bar, {}, {70, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_EQ(a.rect().size(), (Vector2{50, 40}));
    // The pair is 50 + 70 = 120 wide and ends at 840, so b runs from 770 and a from 720. Around y
    // = 960, b with height 60 reaches up to 990 and a with height 40 starts at 940.
    ExpectNear(b.GetWorldCorners()[2], {840, 990});  // right edge, centred vertically
    ExpectNear(a.GetWorldCorners()[0], {720, 940});
}

TEST_F(UILayoutTest, GridFillsRowsFromTheTopLeft) {
    RectTransform& grid = ui::CreateRect("grid", root(), {}, {350, 400});
    auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    g->padding = {10, 0, 5, 0};
    RectTransform* cells[5];
    for (auto*& c : cells) c = &ui::CreateRect("cell", grid);
    // Three cells with two gaps need 3 * 100 + 2 * 10 = 320 of the 340; a fourth would need 430.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Three columns fit in 350 - 10.
    const Vector2 topLeft{540 - 175, 960 + 200};
    ExpectNear(cells[0]->GetWorldCorners()[1], topLeft + Vector2{10, -5});
    // One step is a cell plus a gap: 10 + 2 * 110 = 230 across, and 5 + 90 = 95 down for the
    // fourth cell, which opens the second row.
    ExpectNear(cells[2]->GetWorldCorners()[1], topLeft + Vector2{230, -5});
    ExpectNear(cells[3]->GetWorldCorners()[1], topLeft + Vector2{10, -95});
    EXPECT_EQ(cells[4]->rect().size(), (Vector2{100, 80}));
    EXPECT_FLOAT_EQ(g->preferredHeight(), 5 + 80 + 10 + 80);

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // With two columns the fifth cell opens the third row, 5 + 2 * 90 = 185 down.
    ExpectNear(cells[4]->GetWorldCorners()[1], topLeft + Vector2{10, -185});
}

TEST_F(UILayoutTest, FitterSizesALabelToItsText) {
    RectTransform& rt = ui::CreateRect("label", root(), {}, {10, 10});
    auto* label = rt.gameObject().AddComponent<Text>("Hello");
    label->fontSize = 20;
    auto* fitter = rt.gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    world().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(rt.rect().width, 5 * 20 * Text::kGlyphWidth);
    EXPECT_FLOAT_EQ(rt.rect().height, 20 * Text::kLineHeight);
}


// The frame's layout keeps each canvas's layout parts between frames; a row
// added, shown, hidden, moved in or destroyed since must still be laid out.
TEST_F(UILayoutTest, TheFramesLayoutFollowsRowsAddedShownOrRemovedSinceTheLastFrame) {
    RectTransform& content = ui::CreateRect("content", root(), {}, {300, 0});
    content.SetPivot({0.5f, 1});
    auto* group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddRow(content, 100);
    // Has no layout group, and the row in it counts for nothing in the list until it is moved
    // there.
    RectTransform& elsewhere = ui::CreateRect("elsewhere", root(), {}, {300, 300});
    RectTransform& moving = AddRow(elsewhere, 7);
    // Steps first and reads after, so the value tells what the frame's own layout did, with no
    // forced rebuild.
    const auto height = [&] {
        world().Step(1.0f / 60);
        return content.rect().height;
    };
    EXPECT_FLOAT_EQ(height(), 100);
    RectTransform& added = AddRow(content, 50);
    EXPECT_FLOAT_EQ(height(), 150);
    added.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(height(), 100);
    added.gameObject().SetActive(true);
    moving.transform().SetParent(&content.transform(), false);
    // 100 + 50 + 7: the row shown again and the one moved in are both picked up by the same frame.
    EXPECT_FLOAT_EQ(height(), 157);
    // Without its element the row asks for no height, and the total falls by 50 to 107 though the
    // object is still there.
    world().Destroy(added.GetComponent<LayoutElement>());
    world().Step(1.0f / 60);  // the element goes at the frame's end
    EXPECT_FLOAT_EQ(height(), 107);
    world().Destroy(&added.gameObject());
    world().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(height(), 107);

    // A label that sizes itself, made after the canvas was first laid out.
    RectTransform& late = ui::CreateRect("late", root(), {}, {10, 10});
    late.gameObject().AddComponent<Text>("Hello")->fontSize = 20;
    late.gameObject().AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    world().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(late.rect().width, 5 * 20 * Text::kGlyphWidth);
}

// Every rectangle's place and size after one frame must be what a full layout
// of every canvas from scratch gives: the frame skips the trees in which
// nothing it reads changed (a world canvas that only follows its carrier, a
// tree without layout groups or fitters), and each change below must still
// reach the tree it belongs to by that frame.
TEST_F(UILayoutTest, AfterEachChangeTheFrameLeavesEveryCanvasAsAFullLayoutWould) {
    GameObject& carrier = world().CreateObject("carrier");
    Canvas& bar = ui::CreateCanvas("bar", 0, &carrier.transform());
    bar.renderMode = Canvas::RenderMode::WorldSpace;
    RectTransform& barRoot = bar.rectTransform();
    barRoot.SetSizeDelta({400, 40});
    RectTransform& fill = ui::CreateRect("fill", barRoot, {}, {380, 30});
    fill.SetAnchors({0, 0}, {0, 1});
    RectTransform& a = ui::CreateRect("a", root(), {-300, 0}, {200, 200});
    RectTransform& icon = ui::CreateRect("icon", a, {10, 0}, {20, 20});
    RectTransform& content = ui::CreateRect("content", root(), {200, 400}, {300, 0});
    content.SetPivot({0.5f, 1});
    content.gameObject().AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    content.gameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddRow(content, 60);
    RectTransform& loose = *world().CreateObject("loose").AddComponent<RectTransform>();
    loose.SetAnchors({1, 0}, {1, 0});
    // Filled in by the case that makes the label; the case after it reads the pointer, so these
    // two must keep their order.
    Text* label = nullptr;

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes pile up: nothing is undone between cases, so a case starts from the tree that
    // the ones before have left.
    const Case cases[] = {
        {"the carrier moves its world canvas", [&] { carrier.transform().SetPosition({3, 4, 5}); }},
        {"the world canvas moves itself", [&] { barRoot.transform().SetLocalPosition({0, 2, 0}); }},
        {"the world canvas moves and its fill is moved by its transform",
         [&] {
             // Two moves in one step: `fill` changes inside a canvas that moved as well, so a
             // frame that took the canvas for merely carried along would miss it.
             barRoot.transform().SetLocalPosition({1, 2, 0});
             fill.transform().SetLocalPosition({-50, 3, 0});
         }},
        {"the world canvas moves and is resized", [&] {
             barRoot.transform().SetLocalPosition({2, 2, 0});
             barRoot.SetSizeDelta({500, 40});
         }},
        {"an icon of the screen canvas moved by its transform", [&] { icon.transform().SetLocalPosition({40, 5, 0}); }},
        {"the icon goes into the moving world canvas", [&] {
             barRoot.transform().SetLocalPosition({3, 2, 0});
             icon.transform().SetParent(&barRoot.transform(), false);
         }},
        {"a rectangle from outside any canvas joins the world canvas",
         [&] { loose.transform().SetParent(&barRoot.transform(), false); }},
        {"a new rectangle under the moving world canvas", [&] {
             barRoot.transform().SetLocalPosition({4, 2, 0});
             GameObject& o = world().CreateObject("fresh", &barRoot.transform());
             o.transform().SetLocalPosition({7, 7, 0});
             o.AddComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
         }},
        {"the world canvas hangs in the screen canvas", [&] {
             // From here on the bar has a canvas above it and is no longer a root, so the forced
             // pass below starts from the canvas above instead.
             barRoot.transform().SetParent(&a.transform(), false);
             barRoot.transform().SetLocalPosition({5, 5, 0});
         }},
        {"a row added to the fitted list", [&] { AddRow(content, 25); }},
        {"a fitted label made in the list", [&] {
             RectTransform& rt = ui::CreateRect("label", content);
             label = rt.gameObject().AddComponent<Text>("Hi");
             label->fontSize = 20;
         }},
        {"the label's text changes", [&] { label->SetText("Hello there, a longer line"); }},
    };
    // Takes local x, y, width and height of the objects that have a RectTransform, in the order
    // the world visits them; the plain carrier object is left out.
    const auto rectangles = [&] {
        std::vector<std::pair<RectTransform*, std::array<float, 4>>> out;
        world().ForEachObject([&](GameObject& o) {
            if (auto* rt = o.GetComponent<RectTransform>())
                out.push_back({rt, {o.transform().localPosition().x, o.transform().localPosition().y,
                                    rt->rect().width, rt->rect().height}});
        });
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().StepFrames(2);  // nothing changes: the frames skip every tree
        c.change();
        world().Step(1.0f / 60);
        // Taken before the forced rebuild, which writes to the same rectangles and would hide what
        // the frame missed.
        const auto framed = rectangles();
        for (Canvas* canvas : world().FindObjectsOfType<Canvas>())
            if (canvas->isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        const auto full = rectangles();
        // No object is created or destroyed by the test between the two lists, so entry i should
        // be the same rectangle in both; the test stops before indexing if the counts differ.
        ASSERT_EQ(framed.size(), full.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            SCOPED_TRACE(full[i].first->gameObject().name);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(framed[i].second[k], full[i].second[k], 1e-3f) << k;
        }
    }
}

}  // namespace
}  // namespace platform::testing
