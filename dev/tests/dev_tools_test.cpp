// Developer tools: the test shooter's aim and shot, box drawings on the
// debug-draw list, the quest-time shifter and the screenshot key.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "dev/tools/dev_probes.h"
#include "dev/tools/editor_shooter.h"
#include "dev/tools/raycast_box_gizmos.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/debug_draw.h"
#include "platform/tests/world_fixture.h"
#include "platform/text/date_time.h"

namespace {

using platform::Vector3;

class DevToolsTest : public platform::testing::WorldTest {
protected:
    // The shooter and marker a both stand at the start and marker b at the target. Each call adds
    // three new objects to the same world, so a test that calls it repeatedly leaves the earlier
    // shooters in place.
    EditorShooter& Shooter(Vector3 from, Vector3 to, float force) {
        auto* s = world().CreateObject("Shooter").AddComponent<EditorShooter>();
        s->transform().SetPosition(from);
        platform::GameObject& a = world().CreateObject("A");
        a.transform().SetPosition(from);
        platform::GameObject& b = world().CreateObject("B");
        b.transform().SetPosition(to);
        s->a = &a.transform();
        s->b = &b.transform();
        s->force = force;
        return *s;
    }
};

// The lower of the two launch angles that reach (x, y) at speed v.
double AnalyticAngle(double v, double x, double y, double g) {
    // The discriminant of the quadratic in the tangent of the angle; below zero, no angle reaches
    // the point. With g = 9.81, a target 10 away at speed 5 gives 625 - 9624, so the result is 0.
    const double d = v * v * v * v - g * (g * x * x + 2 * y * v * v);
    if (d < 0) return 0;
    // Subtracting the root picks the lower angle; adding it would give the high lob. With g =
    // 9.81, speed 15 and a level target 10 away, the tangent is (225 - 202.5) / 98.1, or about
    // 12.9 degrees. The division needs x to be non-zero.
    return std::atan((v * v - std::sqrt(d)) / (g * x)) * 180 / M_PI;
}

TEST_F(DevToolsTest, CalculateAngleIsTheLowLaunchAngleOrZeroOutOfReach) {
    const double g = -platform::Physics::gravity().y;
    ASSERT_GT(g, 0);
    // Targets level with, above and below the shooter, followed by two that are out of reach and
    // expect 0.
    const struct {
        Vector3 target;
        float force;
    } cases[] = {{{10, 0, 0}, 15}, {{20, 3, 0}, 18}, {{8, -2, 0}, 10}, {{10, 0, 0}, 5}, {{30, 10, 0}, 12}};
    for (const auto& c : cases) {
        EditorShooter& s = Shooter({}, c.target, c.force);
        const double want = AnalyticAngle(c.force, c.target.x, c.target.y, g);
        EXPECT_NEAR(s.CalculateAngle(), want, 1e-3) << c.target.x << "," << c.target.y << " at " << c.force;
    }
    // The loop allows a tolerance; out of reach must give exactly zero.
    EXPECT_EQ(Shooter({}, {10, 0, 0}, 5).CalculateAngle(), 0.0f);
}

TEST_F(DevToolsTest, AShotLandsOnTheTarget) {
    // The template gives each ball a body, so that it falls under gravity and can be found by type
    // after the shot.
    const platform::ObjectTemplate& ball = world().templates().Register("Ball", [](platform::GameObject& o) {
        o.AddComponent<platform::SphereCollider>()->SetRadius(0.05f);
        o.AddComponent<platform::Rigidbody>();
    });
    EditorShooter& s = Shooter({0, 5, 0}, {12, 5, 0}, 14);
    s.rb = &ball;
    s.Shoot();
    EXPECT_GT(s.lastAngle, 0);
    platform::Rigidbody* body = nullptr;
    for (auto* r : world().FindObjectsOfType<platform::Rigidbody>()) body = r;
    ASSERT_NE(body, nullptr);
    // Step until the ball comes back down to the launch height.
    Vector3 prev = body->gameObject().transform().position();
    const float dt = 1.0f / 60;
    for (int i = 0; i < 600; ++i) {
        world().Step(dt);
        const Vector3 p = body->gameObject().transform().position();
        // The x > 1 condition keeps a dip near the launch point from counting as the landing.
        if (p.y < 5 && p.x > 1) {
            // The ball is sampled once a frame and moves at most 14 / 60, about 0.23, sideways in
            // that time. One and a half frames of travel, 0.35, covers the overshoot.
            EXPECT_NEAR(p.x, 12, 14 * dt * 1.5f);
            return;
        }
        prev = p;
    }
    FAIL() << "the ball never came down; last at " << prev.x << "," << prev.y;
}

// The same call is made twice, first with the list off and then on, so the switch alone decides
// whether the 100 spheres are recorded.
TEST_F(DevToolsTest, GizmoPassDrawsTheFlightOnlyWhenTheListIsOn) {
    EditorShooter& s = Shooter({}, {10, 0, 0}, 15);
    s.OnDrawGizmos();
    EXPECT_TRUE(platform::DebugDraw::Spheres().empty());
    platform::DebugDraw::SetEnabled(true);
    s.OnDrawGizmos();
    ASSERT_EQ(platform::DebugDraw::Spheres().size(), 100u);
    EXPECT_NEAR(platform::DebugDraw::Spheres().front().radius, 0.2f, 1e-6);
    // A one-frame drawing goes at the next frame.
    world().Step(1.0f / 60);
    // Expiry is judged against the unscaled time passed in, which the step above has moved past
    // the moment of drawing.
    platform::DebugDraw::Prune(world().time().unscaledTime);
    EXPECT_TRUE(platform::DebugDraw::Spheres().empty());
}

TEST_F(DevToolsTest, BoxDrawingsAddTheirEdges) {
    platform::DebugDraw::SetEnabled(true);
    // Centre and half extents. The front top left corner is {1 - 1, 2 + 2, 3 - 3} = {0, 4, 0}, so
    // front means the smaller z.
    const RaycastBoxGizmos::Box box({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(box.frontTopLeft(), (Vector3{0, 4, 0}));
    EXPECT_EQ(box.backBottomRight(), (Vector3{2, 0, 6}));
    RaycastBoxGizmos::DrawBox(box, platform::Color::White(), 2);
    EXPECT_EQ(platform::DebugDraw::Lines().size(), 12u);
    EXPECT_EQ(platform::DebugDraw::Lines().front().duration, 2);
    RaycastBoxGizmos::DrawBoxCastBox({}, {1, 1, 1}, platform::Quaternion::Identity(), {0, 0, 4}, 2,
                                     platform::Color::White());
    // The first box's 12 lines are still listed. The cast adds 24 for the boxes at its two ends
    // and 8 joining their corners.
    EXPECT_EQ(platform::DebugDraw::Lines().size(), 12u + 8 + 24);
    // The direction is normalised before the distance is applied, so {0, 3, 0} at distance 2 moves
    // the centre by 2 and not 6. A direction too short to normalise, as in the next check, leaves
    // the centre where it was.
    EXPECT_EQ(RaycastBoxGizmos::CastCenterOnCollision({1, 0, 0}, {0, 3, 0}, 2), (Vector3{1, 2, 0}));
    EXPECT_EQ(RaycastBoxGizmos::CastCenterOnCollision({1, 0, 0}, {0, 1e-6f, 0}, 2), (Vector3{1, 0, 0}));
    // A quarter turn about y carries a front corner to the side.
    const Vector3 turned = RaycastBoxGizmos::RotatePointAroundPivot({1, 0, 0}, {0, 0, 0},
                                                                    platform::Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(turned.x, 0, 1e-5);
    // Only the size of z is checked, so the test does not depend on which way a positive turn
    // goes.
    EXPECT_NEAR(std::fabs(turned.z), 1, 1e-5);
}

TEST_F(DevToolsTest, RemoveDayIsClampedToTheCalendar) {
    Template::Managers::GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
    platform::GameObject& o = world().CreateObject("Quests");
    auto* quests = o.AddComponent<QuestsSystem::QuestsManager>();
    auto* shifter = o.AddComponent<Lobby::Quests_Debug>();
    const std::string start = platform::DateTime::FromParts(2026, 5, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc)
                                  .ToString("G");
    // A negative count moves the date later. The two extremes would leave the calendar at either
    // end, and INT_MIN has no positive counterpart in an int. The date is reset on each pass so
    // that the shifts do not add up.
    for (int days : {2, -3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(days);
        quests->Data().dailyQuests.endDate = start;
        EXPECT_NO_THROW(shifter->RemoveDay(days));
        platform::DateTime end;
        ASSERT_TRUE(platform::DateTime::TryParse(quests->Data().dailyQuests.endDate, end))
            << quests->Data().dailyQuests.endDate;
        EXPECT_GE(end.Ticks(), 0);
        EXPECT_LE(end.Ticks(), platform::DateTime::kMaxTicks);
    }
    // An ordinary shift must be exact and keep the time of day: two days off 10 May at 12:00 is 8
    // May at 12:00.
    quests->Data().dailyQuests.endDate = start;
    shifter->RemoveDay(2);
    EXPECT_EQ(quests->Data().dailyQuests.endDate,
              platform::DateTime::FromParts(2026, 5, 8, 12, 0, 0, 0, platform::DateTimeKind::Utc).ToString("G"));
    // Without a quest manager beside it, nothing happens.
    auto* alone = world().CreateObject("Alone").AddComponent<Lobby::Quests_Debug>();
    EXPECT_NO_THROW(alone->RemoveDay(5));
}

TEST_F(DevToolsTest, ASecondScreenshotKeyRemovesItselfAndTheFirstKeepsItsListeners) {
    auto* first = world().CreateObject("Shots").AddComponent<ScreenshoterInput>();
    int pressed = 0;
    // The listener is added before the second component exists, so a count of one at the end shows
    // that the duplicate neither replaced the first nor cleared its event.
    first->keyDownEvent.Add([&pressed] { ++pressed; });
    platform::GameObject& second = world().CreateObject("Shots 2");
    second.AddComponent<ScreenshoterInput>();
    world().Step(1.0f / 60);
    EXPECT_EQ(ScreenshoterInput::Instance.get(), first);
    EXPECT_EQ(world().FindObjectsOfType<ScreenshoterInput>().size(), 1u);
    world().input().PressKey(platform::KeyCode::C);
    world().Step(1.0f / 60);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
