/*
 * Checks that bodies left alone fall asleep and that disturbing them afterwards still gives the
 * right motion and contacts. Each scenario is a named function in one table, run by a single
 * parameterised test in a fixture of its own. They share a pattern: build the scene, step it for
 * kRestSteps, check what sleeps, then disturb it and read positions and ContactLog counts. A log
 * records only what happens after it is attached, so it goes on before the steps it has to
 * witness.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/tests/physics_test_scene.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::Ball;
using testing::ContactLog;
using testing::Ground;
using testing::StaticBox;
using testing::Steps;
using testing::WorldTest;

// Long enough for anything left alone to fall asleep.
constexpr int kRestSteps = 240;

// A cube with edge length size. It becomes kinematic before any step runs, so gravity never moves
// it and it needs no floor.
Rigidbody& KinematicBox(World& w, const std::string& name, const Vector3& position, float size = 1) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>()->SetSize({size, size, size});
    auto* rb = o.AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    return *rb;
}

// Each case lets its scene come to rest, checks that what should sleep does, then wakes it the way
// the game does and checks the contacts that follow, which must be those of a world that never sleeps.
struct SleepCase {
    // Also used as the test's name suffix, so it must be unique and made of characters GoogleTest
    // accepts, with no spaces.
    const char* name;
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves only this function.
    std::function<void(World&)> run;
};

// The leading :: is needed: inside platform, plain testing means platform::testing, where the
// scene helpers live.
class PhysicsSleepTest : public WorldTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(PhysicsSleepTest, WakesAndReportsAsIfAwake) { GetParam().run(world()); }

const SleepCase kCases[] = {
    {"KinematicLeftAloneThenMovedByCode",
     [](World& w) {
         Ground(w);
         Rigidbody& ball = Ball(w, "Ball", {0, 0.5f, 0});
         Rigidbody& pusher = KinematicBox(w, "Pusher", {-3, 0.5f, 0});
         Steps(w, kRestSteps);
         EXPECT_TRUE(pusher.IsSleeping());
         EXPECT_TRUE(ball.IsSleeping());
         EXPECT_EQ(pusher.velocity(), Vector3::Zero());
         // Moved by its transform, a step at a time, into the ball: it wakes and shoves the ball.
         for (int i = 1; i <= 30; ++i) {
             // The pusher's front is 0.5 ahead of its centre and the ball's near side is at -0.5,
             // so they meet at i = 20. The last ten moves push the ball on by about one unit, well
             // past the 0.4 checked below.
             pusher.transform().SetPosition({-3.0f + i * 0.1f, 0.5f, 0});
             Steps(w, 1);
             EXPECT_FALSE(pusher.IsSleeping()) << "step " << i;
         }
         EXPECT_GT(ball.position().x, 0.4f);
         // Its velocity is its moves' again once it stands still.
         Steps(w, 2);
         EXPECT_EQ(pusher.velocity(), Vector3::Zero());
     }},
    {"KinematicLeftAloneThenMovePosition",
     [](World& w) {
         Rigidbody& box = KinematicBox(w, "Box", {0, 0, 0});
         BoxCollider& zone = StaticBox(w, "Zone", {3, 0, 0}, {1, 1, 1});
         zone.SetIsTrigger(true);
         auto* log = box.gameObject().AddComponent<ContactLog>();
         Steps(w, kRestSteps);
         ASSERT_TRUE(box.IsSleeping());
         // The targets are absolute positions. The box front reaches the zone's face at 2.5 around
         // i = 20 and stays inside until the end, hence one enter followed by stays.
         for (int i = 1; i <= 30; ++i) {
             box.MovePosition({i * 0.1f, 0, 0});
             Steps(w, 1);
         }
         EXPECT_NEAR(box.transform().position().x, 3.0f, 1e-4f);
         EXPECT_EQ(log->Count("tenter:Zone"), 1);
         EXPECT_GT(log->Count("tstay:Zone"), 0);
     }},
    {"KinematicVelocitySetWhileAsleepIsItsMovesAgain",
     [](World& w) {
         Rigidbody& box = KinematicBox(w, "Box", {0, 0, 0});
         Steps(w, kRestSteps);
         ASSERT_TRUE(box.IsSleeping());
         // A velocity set on a kinematic body must not carry it along. After one step without a
         // move, both its velocity and its position read zero.
         box.SetVelocity({5, 0, 0});
         Steps(w, 1);
         EXPECT_EQ(box.velocity(), Vector3::Zero());
         EXPECT_EQ(box.position(), Vector3::Zero());
     }},
    {"RestingBodyHitByAnArrow",
     [](World& w) {
         Ground(w);
         GameObject& crate = w.CreateObject("Crate");
         crate.transform().SetPosition({0, 0.5f, 0});
         crate.AddComponent<BoxCollider>();
         auto* crateBody = crate.AddComponent<Rigidbody>();
         auto* log = crate.AddComponent<ContactLog>();
         Steps(w, kRestSteps);
         ASSERT_TRUE(crateBody->IsSleeping());
         // Created after the rest so that it is in flight while the crate sleeps. It is a solid
         // ball, so the crate logs "enter" and not "tenter". It has 3.4 units to cover at 20 per
         // second, which 30 steps leave ample time for.
         Rigidbody& arrow = Ball(w, "Arrow", {-4, 0.5f, 0}, 0.1f, false);
         arrow.SetVelocity({20, 0, 0});
         Steps(w, 30);
         EXPECT_EQ(log->Count("enter:Arrow"), 1);
         EXPECT_FALSE(crateBody->IsSleeping());
         EXPECT_GT(crateBody->position().x, 0.01f);
     }},
    {"TriggerEnteredByASleepingBodysNeighbour",
     [](World& w) {
         Ground(w);
         Rigidbody& sleeper = Ball(w, "Sleeper", {0, 0.5f, 0});
         // The centres are 1.5 apart and the radii add up to 1, so the balls never touch. The
         // neighbour is later sent away from the sleeper, which must sleep on undisturbed.
         Rigidbody& neighbour = Ball(w, "Neighbour", {1.5f, 0.5f, 0});
         BoxCollider& zone = StaticBox(w, "Zone", {4, 0.5f, 0}, {1, 1, 1});
         zone.SetIsTrigger(true);
         auto* zoneLog = zone.gameObject().AddComponent<ContactLog>();
         auto* sleeperLog = sleeper.gameObject().AddComponent<ContactLog>();
         Steps(w, kRestSteps);
         ASSERT_TRUE(sleeper.IsSleeping());
         ASSERT_TRUE(neighbour.IsSleeping());
         neighbour.SetVelocity({4, 0, 0});
         Steps(w, 60);
         EXPECT_EQ(zoneLog->Count("tenter:Neighbour"), 1);
         EXPECT_EQ(zoneLog->Count("tenter:Sleeper"), 0);
         EXPECT_EQ(sleeperLog->Count("enter:Neighbour"), 0);
         EXPECT_TRUE(sleeper.IsSleeping());
     }},
    {"StuckArrowInABodyThatLaterMoves",
     [](World& w) {
         // A spent arrow: a kinematic body with a trigger, parented to the target it stuck in.
         Rigidbody& target = KinematicBox(w, "Target", {0, 0, 0});
         GameObject& arrow = w.CreateObject("Arrow");
         arrow.transform().SetParent(&target.transform());
         // The target's face is at 0.5, so a tip of radius 0.1 centred at 0.6 just reaches it.
         arrow.transform().SetLocalPosition({0.6f, 0, 0});
         auto* tip = arrow.AddComponent<SphereCollider>();
         tip->SetRadius(0.1f);
         tip->SetIsTrigger(true);
         auto* arrowBody = arrow.AddComponent<Rigidbody>();
         arrowBody->SetIsKinematic(true);
         auto* log = arrow.AddComponent<ContactLog>();
         Rigidbody& ball = Ball(w, "Ball", {0, 3, 0}, 0.3f, false);
         // Kinematic, so that it hangs at y = 3 with nothing below it.
         ball.SetIsKinematic(true);
         Steps(w, kRestSteps);
         ASSERT_TRUE(arrowBody->IsSleeping());
         ASSERT_TRUE(target.IsSleeping());
         // The target rises; the arrow rides along, wakes and meets the ball above.
         for (int i = 1; i <= 30; ++i) {
             // Moving the target to x = -0.6 brings the arrow to x = 0, right under the ball. The
             // radii add up to 0.4, so they meet at about y = 2.6 and the arrow ends at the ball's
             // centre, still with a single enter.
             target.transform().SetPosition({-0.6f, i * 0.1f, 0});
             Steps(w, 1);
         }
         EXPECT_NEAR(arrow.transform().position().y, 3.0f, 1e-4f);
         // The body has to follow its parent too, not just the transform; contacts depend on where
         // the body is.
         EXPECT_NEAR(arrowBody->position().y, 3.0f, 1e-4f);
         EXPECT_EQ(log->Count("tenter:Ball"), 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsSleepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
