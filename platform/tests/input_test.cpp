/*
 * Feeds pointer, touch, key and script events to Input and checks what a game would read back.
 * Events are queued between frames, BeginFrame turns them into the state of one frame, and the
 * getters then report that state until the next BeginFrame. The order of calls therefore matters:
 * an event shows up in the frame begun after it, and edges such as down and up last a single
 * frame.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct ButtonFrame {
    bool held, down, up;
};

// Samples button 0 right after each BeginFrame, so entry i is what game code would see in frame i.
// Events queued before the call land in the first entries.
std::vector<ButtonFrame> RunPrimary(Input& in, int frames) {
    std::vector<ButtonFrame> out;
    for (int i = 0; i < frames; ++i) {
        in.BeginFrame();
        out.push_back({in.GetMouseButton(0), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0)});
    }
    return out;
}

void ExpectFrames(const std::vector<ButtonFrame>& got, const std::vector<ButtonFrame>& want) {
    // Stops this helper on a length mismatch, which keeps the loop from indexing past the end of
    // want.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].held, want[i].held) << "frame " << i;
        EXPECT_EQ(got[i].down, want[i].down) << "frame " << i;
        EXPECT_EQ(got[i].up, want[i].up) << "frame " << i;
    }
}

TEST(InputTest, PressHoldReleaseGiveOneFrameEdges) {
    Input in;
    in.PressPointer();
    auto frames = RunPrimary(in, 3);
    // Queued after three frames have been sampled, so the up edge belongs to the fourth, where
    // held is already false.
    in.ReleasePointer();
    auto more = RunPrimary(in, 2);
    frames.insert(frames.end(), more.begin(), more.end());
    ExpectFrames(frames, {{true, true, false}, {true, false, false}, {true, false, false}, {false, false, true},
                          {false, false, false}});
}

TEST(InputTest, PressAndReleaseWithinOneFrameStillShowBothEdges) {
    Input in;
    in.Tap({100, 200});
    // Both events arrive before the first frame, yet they are spread over two: down in the first,
    // up in the second. Applied together they would cancel out and code polling once a frame would
    // miss the tap.
    ExpectFrames(RunPrimary(in, 3), {{true, true, false}, {false, false, true}, {false, false, false}});
    EXPECT_EQ(in.mousePosition().x, 100);
    EXPECT_EQ(in.mousePosition().y, 200);
    // Repeated presses collapse: a redundant press is dropped, not queued.
    in.PressPointer();
    in.PressPointer();
    in.ReleasePointer();
    ExpectFrames(RunPrimary(in, 3), {{true, true, false}, {false, false, true}, {false, false, false}});
}

TEST(InputTest, TouchPhasesAndMouseEmulation) {
    Input in;
    in.BeginTouch(7, {10, 10});
    // The lone finger also acts as mouse button 0 and sets the mouse position.
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition().x, 10);

    in.MoveTouch(7, {15, 10});
    in.MoveTouch(7, {30, 14});  // moves within a frame merge
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The delta runs from the last frame's position to the latest one: 30 - 10 = 20 and 14 - 10 =
    // 4. The stop at 15 leaves no trace.
    EXPECT_EQ(in.GetTouch(0).deltaPosition.x, 20);
    EXPECT_EQ(in.GetTouch(0).deltaPosition.y, 4);
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 20 * Input::kMouseAxisScale);

    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0);

    in.BeginTouch(8, {500, 500});
    in.EndTouch(7);
    in.BeginFrame();
    // The ended finger stays listed for one frame so that its Ended phase can be read, which makes
    // two touches.
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    // The second finger keeps the primary pointer held.
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));

    in.CancelTouch(8);
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    // Finger 8 has moved to index 0 now that finger 7 is gone: an index is not a finger id.
    // Cancelling the last finger releases the mouse button just as ending it would.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);  // out of range reads a default touch
}

TEST(InputTest, KeysAxesAndScript) {
    Input in;
    in.PressKey(KeyCode::Space);
    in.PressKey(KeyCode::RightArrow);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(in.anyKeyDown());
    EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(in.GetAxis("No such axis"), 0.0f);
    in.ReleaseKey(KeyCode::Space);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
    EXPECT_TRUE(in.anyKey());  // the arrow is still held
    EXPECT_FALSE(in.anyKeyDown());

    // Mouse key codes read the mouse buttons.
    in.PressKey(KeyCode::Mouse1);
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetKey(KeyCode::Mouse1));

    std::vector<int> seen;
    // The script runs inside BeginFrame, before that frame's events are applied. Its frame number
    // starts at 0 when it is set, although this Input has already been through several frames.
    in.SetScript([&](Input& i, int frame) {
        seen.push_back(frame);
        if (frame == 1) i.Tap({5, 5});
    });
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));  // the script's tap lands in the frame it ran
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(in.screenWidth(), 1080);
    EXPECT_EQ(in.screenHeight(), 1920);
}

}  // namespace
}  // namespace platform
