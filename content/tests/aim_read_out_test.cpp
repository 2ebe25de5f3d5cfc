// The aim read-out on a level's screen: shown only while the player drags
// to aim on its own turn, with the angle and the pull the drag gives.
#include <cmath>
#include <string>

#include "content/tests/fight_fixture.h"
#include "framework/camera/camera_follow.h"
#include "level_ui/controls/ui_stats.h"
#include "platform/ui/text.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::UI::UIStats;

class AimReadOutTest : public FightTest {
protected:
    UIStats& Stats() { return *world().FindObjectOfType<UIStats>(true); }
    bool Shown() { return Stats().statsCanvas->enabled(); }
    void Press(platform::Vector2 force) {
        platform::Input& input = world().input();
        input.SetPointer(kAnchor);
        input.PressPointer();
        world().Step(kFrame);
        Player_Bastion& p = Player();
        input.SetPointer(kAnchor + AimDrag::DragFor(force, p.forceSence, p.XOrt, p.YOrt, p.maxForce) * 1.0001f);
        world().StepSeconds(1.5f);
    }
    void Release() {
        world().input().ReleasePointer();
        world().Step(kFrame);
    }
};

TEST_F(AimReadOutTest, ShowsAngleAndPullOnlyWhileThePlayerAims) {
    StartLevel("Level 3");
    ASSERT_NE(world().FindObjectOfType<UIStats>(true), nullptr);
    ASSERT_TRUE(StepUntil([&] {
        auto* follow = Template::CameraFollow::Instance.get();
        return PlayersTurn() && follow && follow->GetMode() == Template::CameraFollow::CameraMode::Player;
    }, 60 * 20));
    EXPECT_FALSE(Shown());

    // A full pull at 35 degrees.
    const float r = 35 * platform::Mathf::Deg2Rad;
    Press({Player().maxForce.x * Player().XOrt * std::cos(r), Player().maxForce.y * Player().YOrt * std::sin(r)});
    ASSERT_TRUE(Shown());
    const int degrees = static_cast<int>(std::trunc(-Player().GetAngle()));
    EXPECT_NEAR(degrees, 35, 2);
    EXPECT_EQ(Stats().angle->text(), std::to_string(degrees) + "\xC2\xB0");
    EXPECT_EQ(Stats().force->text(), std::to_string(static_cast<int>(std::trunc(Player().GetForce() * 100))) +
                                         "<size=70>%");
    EXPECT_GE(Player().GetForce(), 0.96f);

    // The shot is off: the read-out goes and keeps its last texts.
    const std::string angle = Stats().angle->text();
    Release();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stats().angle->text(), angle);

    // A press in the enemy's turn shows nothing.
    ASSERT_TRUE(StepUntil([&] { return Level().turn == LevelManager::Turn::Enemy; }, 60 * 20));
    Press({Player().maxForce.x, Player().maxForce.y});
    EXPECT_FALSE(Shown());
    Release();
}

}  // namespace
