// The player's touch in a match: presses and releases over the UI belong to
// it, small movements and drags before the aim pose is ready change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/match/input_service.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace {

class ArenaInputServiceTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        platform::Canvas& canvas = platform::ui::CreateCanvas("Canvas", 0);
        // A button-sized panel in the lower left corner of the screen.
        platform::RectTransform& rect = platform::ui::CreateRect("Panel", canvas.rectTransform(), {}, {300, 300});
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.gameObject().AddComponent<platform::Image>();
        input = world().CreateObject("Input").AddComponent<Arena::InputService>();
        input->Init({canvas.gameObject().GetComponent<platform::GraphicRaycaster>()});
        input->OnStartAim.Add([&] { seen.push_back("start"); });
        input->OnRiseArrow.Add([&] { seen.push_back("rise"); });
        input->OnDisable.Add([&] { seen.push_back("end"); });
        input->OnVertical.Add([&](float v) { moved += v; });
        world().Step(kFrame);
    }
    void At(platform::Vector2 p) {
        world().input().SetPointer(p);
        world().Step(kFrame);
    }
    void Press(platform::Vector2 p, bool down) {
        world().input().SetPointer(p);
        world().input().SetPointerDown(down);
        world().Step(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60;
    static constexpr platform::Vector2 kField{600, 900};
    static constexpr platform::Vector2 kOverUI{100, 100};
    Arena::InputService* input = nullptr;
    std::vector<std::string> seen;
    float moved = 0;
};

TEST_F(ArenaInputServiceTest, APressOnTheUIBeginsNoAimAndAReleaseThereLeavesItOpen) {
    Press(kOverUI, true);
    Press(kOverUI, false);
    EXPECT_TRUE(seen.empty());
    Press(kField, true);
    input->PlayerReady(true);
    // Let go over the UI: ignored, the aim stays open until a release outside it.
    Press(kOverUI, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(input->isPressed);
    Press(kField, true);
    Press(kField, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "rise", "end"}));
}

TEST_F(ArenaInputServiceTest, TheAimMovesOnlyOnceReadyAndBeyondATinyMovement) {
    struct Case {
        bool ready;
        float dy;
        bool moves;
        std::vector<std::string> events;
    } cases[] = {
        {true, 20, true, {"start", "rise", "end"}},
        // A twentieth of a pixel is an axis movement under 0.01: ignored.
        {true, 0.05f, false, {"start", "rise", "end"}},
        // A release before the pose is ready only ends the touch.
        {false, 20, false, {"start", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ready << " " << c.dy);
        seen.clear();
        moved = 0;
        // The pointer jumps to where the finger lands: no drag, even when ready.
        input->PlayerReady(true);
        Press(kField, true);
        EXPECT_EQ(moved, 0);
        input->PlayerReady(c.ready);
        At({kField.x, kField.y + c.dy});
        EXPECT_EQ(moved != 0, c.moves);
        if (c.moves) EXPECT_GT(moved, 0);
        Press({kField.x, kField.y + c.dy}, false);
        EXPECT_EQ(seen, c.events);
    }
}

TEST_F(ArenaInputServiceTest, LockedControlsDoNothing) {
    input->LockControl(true);
    Press(kField, true);
    Press(kField, false);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
