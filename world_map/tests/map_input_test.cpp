/*
 * Drives mapInput with simulated touches, frame by frame, to check what counts as a click, and
 * checks the pinch arithmetic of mapCamParent through its static functions. The click test depends
 * on the fixture's listener, which counts OnClick.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tests/world_fixture.h"
#include "world_map/input/map_cam_parent.h"
#include "world_map/input/map_input.h"

namespace {

class MapInputTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::GameObject& o = world().CreateObject("MapInput");
        input = o.AddComponent<mapInput>();
        input->camera = world().CreateObject("Cam").AddComponent<platform::Camera>();
        input->OnClick.Add([this] { ++clicks; });
        // One frame passes before the first touch is sent.
        world().Step(1.0f / 60);
    }
    void Frame() { world().Step(1.0f / 60); }

    mapInput* input = nullptr;
    int clicks = 0;
};

// The limit is exclusive: 19.9 pixels is still a click and 20 is not. A second finger rules the
// click out even when nothing moves.
TEST_F(MapInputTest, AClickMovesUnderTwentyPixelsWithOneFinger) {
    struct Case {
        float moved;
        bool second;
        int clicks;
    };
    for (const Case c : {Case{19.9f, false, 1}, Case{20, false, 0}, Case{0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.moved) + (c.second ? " two fingers" : ""));
        // The fixture is shared by all cases of the loop, so the count restarts for each.
        clicks = 0;
        auto& in = world().input();
        in.BeginTouch(0, {100, 100});
        if (c.second) in.BeginTouch(1, {300, 300});
        Frame();
        in.MoveTouch(0, {100 + c.moved, 100});
        Frame();
        in.EndTouch(0, {100 + c.moved, 100});
        Frame();
        // The second finger is lifted a frame after the first, so the end of a two-finger touch
        // must not count as a click either.
        if (c.second) {
            in.EndTouch(1, {300, 300});
            Frame();
        }
        Frame();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(MapInputTest, APinchKeepsTheCameraBetweenItsHeights) {
    // Spreading by the screen's half diagonal is a full zoom in; no change is none.
    const int width = 1080;
    const float g = mapCamParent::ZoomFraction(0, width);
    EXPECT_FLOAT_EQ(g, 0.5f);
    // For a width of 1080 the distance is 540 times the square root of 2, about 764 pixels.
    // Spreading by that much gives 0, pinching by as much gives 1, and no change gives 0.5.
    EXPECT_NEAR(mapCamParent::ZoomFraction(540 * 1.41421356f, width), 0.0f, 1e-5f);
    EXPECT_NEAR(mapCamParent::ZoomFraction(-540 * 1.41421356f, width), 1.0f, 1e-5f);
    // A width of zero must give 0 and not a division by zero.
    EXPECT_FLOAT_EQ(mapCamParent::ZoomFraction(100, 0), 0.0f);
    const platform::Vector3 down{0, -1, 0};
    struct Case {
        float startHeight, f, height;
    };
    // From 10 no zooming in, from 20 no zooming out; any pinch stays in [10, 20].
    for (const Case c : {Case{10, 0, 10}, Case{20, 1, 20}, Case{15, 0, 10}, Case{15, 1, 20}, Case{15, 0.25f, 10}, Case{20, 0, 10},
                         Case{10, 1, 20}}) {
        SCOPED_TRACE(std::to_string(c.startHeight) + " f " + std::to_string(c.f));
        // The fraction is not a plain blend between the heights: from 15, a fraction of 0.25
        // already reaches 10, where a blend of 10 and 20 would give 12.5.
        const platform::Vector3 p = mapCamParent::ZoomedPosition({0, c.startHeight, 0}, down, 10, c.f);
        EXPECT_FLOAT_EQ(p.y, c.height);
    }
}

}  // namespace
