// The player's aiming state machine, driven through the platform input.
#include <cmath>
#include <vector>

#include "battle/bastion/aim_drag.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/trajectory.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Gameplay::AimDrag;
using Keldrath_Game::Gameplay::ArrowsThrownReport;
using Keldrath_Game::Gameplay::BattleHooks;
using Template::CameraFollow;
using V = platform::Vector2;

// Screen point where the drags begin; the pointer's offset from here sets the force.
constexpr V kAnchor{540, 1000};

// Puts the player's side straight into the aiming state and counts its shots, so each test can
// feed pointer input and look at the result.
class PlayerAimTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        level = &StartBattle();
        // Stage and camera are both set here because aiming is frozen in the merge stage and in
        // the global view, as the freeze test shows.
        level->gameStage = Template::Managers::LevelManager::GameStage::Game;
        CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Player, true);
        Keldrath_Game::Gameplay::Bastion::Of(level->Enemy())->Hold(this);  // the enemy does not answer here
        PlayerMans().OnShoot.Add([this] { ++shots; });
    }
    // The cast result is dereferenced unchecked, so the level's player side must be a
    // Player_Bastion.
    Player_Bastion& P() { return *dynamic_cast<Player_Bastion*>(level->Player()); }
    platform::Input& In() { return world().input(); }
    void Frame() { world().Step(flow_testing::kFrame); }
    // Press at the anchor, drag to the offset of `force`, hold, release.
    void Drag(V force, float hold = 2) {
        // The press needs a frame of its own at the anchor, because that frame fixes the point the
        // drag is measured from.
        In().SetPointer(kAnchor);
        In().PressPointer();
        Frame();
        // DragFor turns the wanted force back into a pointer offset, using the bastion's own
        // sensitivity, axes and limit, so tests can speak in forces and not in pixels.
        In().SetPointer(kAnchor + AimDrag::DragFor(force, P().forceSence, P().XOrt, P().YOrt, P().maxForce));
        // The force eases towards its target, so a hold that is too short would release with less
        // than the asked force.
        world().StepSeconds(hold);
        In().ReleasePointer();
        Frame();
    }
    Template::Managers::LevelManager* level = nullptr;
    int shots = 0;
};

// Follows one shot from press to release: the press shows the arc at zero force, the drag eases
// the force up, and the release hides the arc and fires once.
TEST_F(PlayerAimTest, DragFiresTheEasedClampedForceOnRelease) {
    Keldrath_Game::Trajectory* arc = P().trajectory.get();
    ASSERT_NE(arc, nullptr);
    In().SetPointer(kAnchor);
    In().PressPointer();
    Frame();
    EXPECT_TRUE(P().IsCliked());
    EXPECT_TRUE(arc->IsShowed());
    EXPECT_EQ(P().currentForce.x, 0);  // the press only anchors
    In().SetPointer(kAnchor + AimDrag::DragFor({10, 12}, P().forceSence, P().XOrt, P().YOrt, P().maxForce));
    Frame();
    EXPECT_GT(P().currentForce.x, 0);
    EXPECT_LT(P().currentForce.x, 10);  // eased, not there yet
    // Two seconds are enough for the easing to come within 0.01 of the target (10, 12).
    world().StepSeconds(2);
    EXPECT_NEAR(P().currentForce.x, 10, 0.01f);
    EXPECT_NEAR(P().currentForce.y, 12, 0.01f);
    // The arc previews that force from the launch point.
    const platform::Vector3 first = arc->dotsList[0]->position();
    // The first dot lies one dotSpacing along the flight. With a force of 10 and a spacing of 0.1,
    // its x would be 1 past the launch offset.
    EXPECT_NEAR(first.x, P().GetTrajectoryOffcet().x + P().currentForce.x * arc->dotSpacing, 1e-3f);
    In().ReleasePointer();
    Frame();
    EXPECT_TRUE(P().IsThrowed);
    EXPECT_TRUE(P().IsShooted());
    EXPECT_FALSE(arc->IsShowed());
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(P().ThrowsCounter(), 1);
    // Exact comparison: the archers must receive the very force that was aimed, not a recomputed
    // one.
    EXPECT_EQ(PlayerMans().lastForce.x, P().currentForce.x);
}

// With a minimum of (2, 2) the shot still leaves with (0, 0), since the pointer goes up on the
// frame after the press and the force is never raised.
TEST_F(PlayerAimTest, PressAndReleaseWithoutMovementFiresZero) {
    P().minForce = {2, 2};  // the clamp acts only while held
    In().SetPointer(kAnchor);
    In().PressPointer();
    Frame();
    In().ReleasePointer();
    Frame();
    EXPECT_TRUE(P().IsThrowed);
    EXPECT_EQ(P().currentForce.x, 0);
    EXPECT_EQ(P().currentForce.y, 0);
}

TEST_F(PlayerAimTest, FreezesStopAimingAndFiring) {
    enum Freeze { Lock, MergeStage, GlobalView };
    for (Freeze f : {Lock, MergeStage, GlobalView}) {
        // One freeze is applied per pass, so a failure names the condition that let the shot
        // through.
        if (f == Lock) P().Hold(this);
        if (f == MergeStage) level->gameStage = Template::Managers::LevelManager::GameStage::Merge;
        if (f == GlobalView) CameraFollow::Instance->SetMode(CameraFollow::CameraMode::PlayerGlobalView, true);
        Drag({10, 12});
        EXPECT_FALSE(P().IsThrowed) << f;
        EXPECT_EQ(shots, 0) << f;
        EXPECT_FALSE(P().IsCliked()) << f;
        // All three conditions are undone on every pass, whichever was set, so that none leaks
        // into the next one.
        P().Release(this);
        level->gameStage = Template::Managers::LevelManager::GameStage::Game;
        CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Player, true);
    }
    // The same drag fires once nothing is frozen, which proves that the passes above were stopped
    // by the freezes and not by a bad drag.
    Drag({10, 12});
    EXPECT_EQ(shots, 1);
}

TEST_F(PlayerAimTest, PressOverUiAndPointerHeldAtTurnStartFireNothing) {
    auto& canvasRect = *GameManager::Canvas->GetComponent<platform::RectTransform>();
    auto& blocker = platform::ui::CreateRect("Blocker", canvasRect, {}, {300, 300});
    // The image gives the rectangle something for the pointer to hit; the frame after it lets the
    // canvas take the new element in.
    blocker.gameObject().AddComponent<platform::Image>();
    world().Step(flow_testing::kFrame);
    const V over = platform::ui::ScreenCenter(blocker);
    In().SetPointer(over);
    In().PressPointer();
    Frame();
    EXPECT_FALSE(P().IsCliked());
    EXPECT_FALSE(P().trajectory->IsShowed());
    // Sliding off the element with the pointer still down must not begin an aim: what counts is
    // where the press started.
    In().SetPointer(over + V{-200, -200});
    world().StepSeconds(1);
    EXPECT_FALSE(P().trajectory->IsShowed());
    In().ReleasePointer();
    Frame();
    EXPECT_EQ(shots, 0);
    // Removed so that it cannot cover the presses that follow.
    world().DestroyImmediate(&blocker.gameObject());

    // Held when the turn starts: ignored until released once.
    In().SetPointer(kAnchor);
    In().PressPointer();
    Frame();
    // Init runs with the pointer down, which raises the wait flag. The release below clears the
    // flag without firing, and the next full drag shoots normally.
    P().Init();
    EXPECT_TRUE(P().GetWait());
    In().SetPointer(kAnchor + V{-200, -200});
    world().StepSeconds(1);
    In().ReleasePointer();
    Frame();
    EXPECT_FALSE(P().GetWait());
    EXPECT_EQ(shots, 0);
    Drag({10, 12});
    EXPECT_EQ(shots, 1);
}

// Starts with two bombs. The first shot leaves 1 and keeps bullet 1 selected; the second leaves 0
// and the selector falls back to bullet 0.
TEST_F(PlayerAimTest, BombSpentAndSelectorSwitchedBackOnTheLastOne) {
    auto* selector = P().Selector();
    ASSERT_NE(selector, nullptr);
    int stock = 2;
    // The hooks stand in for the real stock and work on the local counter by reference.
    BattleHooks::removeBomb = [&] { --stock; };
    BattleHooks::bombsCount = [&] { return stock; };
    selector->SetBullet(1);
    Drag({10, 12});
    EXPECT_EQ(stock, 1);
    EXPECT_EQ(selector->GetBullet(), 1);
    P().Init();
    // The first shot has to play out and the turn come back to the player before a second drag can
    // count.
    ASSERT_TRUE(Run([&] { return level->turn == Template::Managers::LevelManager::Turn::Player; }));
    P().IsThrowed = false;
    Drag({10, 12});
    EXPECT_EQ(stock, 0);
    EXPECT_EQ(selector->GetBullet(), 0);
}

TEST_F(PlayerAimTest, ArrowsThrownReportedUpToFourCompletedLevels) {
    std::vector<ArrowsThrownReport> reports;
    BattleHooks::ArrowsThrown.Add([&](const ArrowsThrownReport& r) { reports.push_back(r); });
    // 4 is the last count that is still reported and 5 the first that is not, so exactly one
    // report arrives.
    for (int completed : {4, 5}) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        P().IsThrowed = false;
        P().OnArrowsThrownEvent();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].levelNumber, 4);
    // The count already includes the throw being reported.
    EXPECT_EQ(reports[0].throwCount, 1);
    EXPECT_EQ(reports[0].levelType, "normal");
    // Throws are counted even when no report goes out: two calls, one report.
    EXPECT_EQ(P().ThrowsCounter(), 2);
}

TEST_F(PlayerAimTest, ArcCentreKeepsItsOffsetWithNoArcherLeft) {
    P().MoveTrajectoryToCenter();
    const platform::Vector3 kept = P().trajectoryOffcet;
    // A centre taken over zero archers has no finite value, so the previous offset has to stay.
    PlayerMans().Arrowmans.clear();
    P().MoveTrajectoryToCenter();
    EXPECT_EQ(P().trajectoryOffcet.x, kept.x);
    EXPECT_EQ(P().trajectoryOffcet.y, kept.y);
    EXPECT_TRUE(std::isfinite(P().trajectoryOffcet.x));
}

}  // namespace
