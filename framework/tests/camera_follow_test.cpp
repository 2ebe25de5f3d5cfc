// The battle camera: its mode changes with the enemy-view hold and the
// battlefield sweep, following, and its limits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "flow_fixture.h"
#include "framework/camera/camera_follow.h"
#include "platform/render/camera.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Template::CameraFollow;
using Mode = Template::CameraFollow::CameraMode;

class CameraFollowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        LoadLevelScene("Level 1");
        camera = CameraFollow::Instance.get();
        ASSERT_NE(camera, nullptr);
        camera->CameraModeChanged.Add([this] { changes.push_back(camera->cameraMode); });
    }
    int CenterMarkers() {
        int n = 0;
        world().ForEachObject([&](platform::GameObject& o) { n += o.name == CameraFollow::kCenterObjectName; });
        return n;
    }
    CameraFollow* camera = nullptr;
    std::vector<Mode> changes;
};

TEST_F(CameraFollowTest, PlayerAfterTheArrowHoldsThenShowsTheEnemy) {
    camera->SetMode(Mode::Arrow);
    camera->SetMode(Mode::Player);
    EXPECT_EQ(camera->GetMode(), Mode::Arrow);
    EXPECT_TRUE(camera->CanSet());
    world().StepSeconds(1.1f);
    EXPECT_EQ(camera->GetMode(), Mode::Arrow);
    world().StepSeconds(0.2f);
    EXPECT_EQ(camera->GetMode(), Mode::EnemyArrow);
    EXPECT_FALSE(camera->CanSet());
    EXPECT_EQ(changes, (std::vector<Mode>{Mode::Arrow, Mode::EnemyArrow}));
    // Leaving the enemy view is taken at once.
    camera->SetMode(Mode::Player);
    EXPECT_EQ(camera->GetMode(), Mode::Player);
}

// The enemy's turn can take the view before the hold after the player's volley
// has run out (an enemy that fires at once, the giant's throw): the hold ends
// there, and the camera follows again instead of standing still for good.
TEST_F(CameraFollowTest, EnemyViewTakenDuringTheHoldEndsIt) {
    struct Case {
        const char* what;
        Mode last;  // asked while the enemy view is already shown
    };
    const Case cases[] = {
        {"the enemy's volley asks for its view again", Mode::EnemyArrow},
        {"the enemy's volley is over", Mode::Player},
    };
    platform::GameObject& followed = world().CreateObject("Followed");
    followed.transform().SetPosition({4, 8, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->SetMode(Mode::Arrow, true);
        camera->SetTarget(nullptr);
        camera->SetMode(Mode::Player);  // the player's volley is over: hold
        ASSERT_TRUE(camera->CanSet());
        world().Step(kFrame);
        camera->SetMode(Mode::EnemyArrow);
        camera->SetMode(c.last);
        EXPECT_EQ(camera->GetMode(), c.last);
        EXPECT_FALSE(camera->CanSet());
        camera->SetTarget(&followed.transform());
        world().StepFrames(2);
        EXPECT_EQ(camera->lastTargetPosClear, followed.transform().position());
        // The stopped hold does not come back to switch the view later.
        world().StepSeconds(CameraFollow::kEnemyViewHold + 0.1f);
        EXPECT_EQ(camera->GetMode(), c.last);
        EXPECT_FALSE(camera->CanSet());
    }
}

// A shot-down balloon's landing unlocks the camera 1.5 s later; a mode change
// meanwhile must not lose that release (the camera would stay locked).
TEST_F(CameraFollowTest, ModeChangesKeepTheBalloonsLockRelease) {
    struct Targets : Template::CameraTargets {
        float PlayerAimForce() override { return 0; }
        std::optional<platform::Vector3> EnemyCenter() override { return std::nullopt; }
        void ReleaseCutsceneHold() override { ++releases; }
        int releases = 0;
    };
    auto targets = std::make_shared<Targets>();
    camera->targets = targets;
    camera->SetMode(Mode::Arrow, true);
    camera->WaitToEnableStart();
    camera->SetMode(Mode::Player);  // starts the hold
    camera->SetMode(Mode::EnemyArrow);
    camera->SetMode(Mode::Player);  // from the enemy view: stops the hold
    world().StepSeconds(1.6f);
    EXPECT_EQ(targets->releases, 1);
}

TEST_F(CameraFollowTest, OverrideStoresTheModeSilently) {
    camera->SetMode(Mode::Arrow, true);
    EXPECT_EQ(camera->GetMode(), Mode::Arrow);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CameraFollowTest, SweepLooksAtTheEnemyCentreThenHandsOverToThePlayer) {
    GameManager::CurrentLevel->InitMans();
    camera->SetMode(Mode::PlayerGlobalView);
    ASSERT_TRUE(camera->enemyCenter);
    // The marker stands at the mean position of the enemy's archers.
    platform::Vector3 sum{};
    const auto& enemies = Keldrath_Game::Gameplay::Bastion::Of(GameManager::CurrentLevel->Enemy())
                              ->GetMans()
                              ->Arrowmans;
    for (const auto& a : enemies) sum = sum + a->transform().position();
    const platform::Vector3 mean = sum / static_cast<float>(enemies.size());
    EXPECT_NEAR((camera->enemyCenter->position() - mean).Magnitude(), 0, 1e-4f);

    world().StepSeconds(0.9f);
    EXPECT_EQ(camera->GetMode(), Mode::PlayerGlobalView);
    world().StepSeconds(0.2f);
    EXPECT_EQ(camera->GetMode(), Mode::Player);

    // A second sweep reuses the marker instead of adding one.
    camera->SetMode(Mode::PlayerGlobalView);
    world().StepSeconds(1.2f);
    EXPECT_EQ(CenterMarkers(), 1);
}

TEST_F(CameraFollowTest, SweepDoesNotTakeTheCameraBackFromAnArrow) {
    camera->SetMode(Mode::PlayerGlobalView);
    world().StepSeconds(0.5f);
    camera->SetMode(Mode::Arrow);
    world().StepSeconds(1.0f);
    EXPECT_EQ(camera->GetMode(), Mode::Arrow);
    EXPECT_FALSE(camera->CanSet());
}

TEST_F(CameraFollowTest, SweepFromTheEnemyViewMakesNoMarker) {
    camera->SetMode(Mode::EnemyArrow);
    camera->SetMode(Mode::PlayerGlobalView);
    EXPECT_EQ(camera->GetMode(), Mode::PlayerGlobalView);
    EXPECT_FALSE(camera->enemyCenter);
    world().StepFrames(10);  // turning without a marker fails quietly
    EXPECT_EQ(CenterMarkers(), 0);
}

TEST_F(CameraFollowTest, LowArrowIsFollowedAtTheMinimumHeight) {
    camera->SetMode(Mode::Arrow, true);
    platform::GameObject& arrow = world().CreateObject("Arrow");
    arrow.transform().SetPosition({3, 2, 0});
    camera->SetTarget(&arrow.transform());
    world().Step(kFrame);
    const auto& m = camera->cameras[static_cast<int>(Mode::Arrow)];
    EXPECT_FLOAT_EQ(camera->lastTargetPos.y, 6 + m.offcet.y);
    EXPECT_FLOAT_EQ(camera->lastTargetPos.x, 3 + m.offcet.x);
    EXPECT_EQ(camera->lastTargetPosClear, arrow.transform().position());
}

TEST_F(CameraFollowTest, ArrowViewWithoutFloorsSettlesAtNinePlusTheLevelHeight) {
    GameManager::CurrentLevel->EnemyYCamera = 3;
    camera->handleFloorRaycast = true;
    camera->SetMode(Mode::Arrow, true);
    world().StepSeconds(6);
    EXPECT_NEAR(camera->minAddY, 12, 0.01f);
}

TEST_F(CameraFollowTest, LowerLimitWinsOverAnUpperLimitBelowIt) {
    camera->minX = 5;
    camera->maxX = -5;
    camera->minAddY = 40;
    camera->globalOffcet = {};
    world().StepFrames(2);  // at least one physics step
    const platform::Vector3 p = camera->transform().position();
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_GT(p.y, 30);
}

TEST_F(CameraFollowTest, LockedOrDisabledCameraStandsStill) {
    camera->transform().SetPosition({1, 15, -3});
    camera->cameraLock = true;
    world().StepFrames(10);
    EXPECT_EQ(camera->transform().position(), (platform::Vector3{1, 15, -3}));
    camera->cameraLock = false;
    camera->SetEnabled(false);
    world().StepFrames(10);
    EXPECT_EQ(camera->transform().position(), (platform::Vector3{1, 15, -3}));
}

TEST_F(CameraFollowTest, FieldOfViewApproachesTheWiderViewOutsideThePlayerMode) {
    camera->SetMode(Mode::Merge, true);
    world().StepSeconds(10);
    EXPECT_NEAR(camera->camera->fieldOfView, camera->startFOV + 10, 0.01f);
    camera->SetMode(Mode::Player, true);
    world().StepSeconds(10);
    // No drag: the player's view has the base field of view.
    EXPECT_NEAR(camera->camera->fieldOfView, camera->startFOV, 0.01f);
}

}  // namespace
