/*
 * Tests the animator by stepping time by hand and reading back its state, parameters and events.
 * AnimatorTest steps a whole world around an archer whose controller has a looping Idle and a
 * one-shot Shoot, while AnimatorConditionTest builds a small controller per test and mostly calls
 * Update directly. Normalized time is the common measure: it counts clip lengths, so 1.5 is
 * halfway through the second loop. Step sizes are picked to land clearly before or after a
 * boundary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/transform.h"
#include "platform/tests/message_receiver.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

using Receiver = testing::MessageReceiver;

// Sets the target and conditions and leaves exit time and blend at their defaults; callers that
// need them set them on the result.
AnimatorStateTransition To(std::string dest, std::vector<AnimatorCondition> conditions = {}) {
    AnimatorStateTransition t;
    t.destinationState = std::move(dest);
    t.conditions = std::move(conditions);
    return t;
}

// Idle (1 s, loops) -> Shoot (0.5 s) on the trigger; Shoot -> Idle at its end, 0.1 s blend.
std::shared_ptr<AnimatorController> ArcherController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Shoot", AnimatorControllerParameterType::Trigger);
    // Multiplies Idle's playback speed, so the default must be 1 for Idle to run at its normal
    // rate.
    c->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 1;
    AnimatorState& idle = c->AddState("Idle", 1, true);
    idle.clip.events = {{0, "Begin"}, {0.25f, "Step"}};
    idle.speedParameter = "Speed";
    idle.transitions.push_back(To("Shoot", {{AnimatorConditionMode::If, "Shoot", 0}}));
    AnimatorState& shoot = c->AddState("Shoot", 0.5f, false);
    shoot.clip.events = {{0.3f, "Release"}};
    AnimatorStateTransition back = To("Idle");
    back.hasExitTime = true;
    // A fraction of the clip, not seconds: 1 is the end of Shoot, at 0.5 s.
    back.exitTime = 1;
    back.duration = 0.1f;
    shoot.transitions.push_back(back);
    return c;
}

// Puts a message receiver and an animator on the same object, so that the names of fired clip
// events collect in receiver->got.
class AnimatorTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject& o = world().CreateObject("archer");
        receiver = o.AddComponent<Receiver>();
        animator = o.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(ArcherController());
    }
    void Frames(int n) { world().StepFrames(n, kFrame); }
    [[nodiscard]] bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(receiver->got.begin(), receiver->got.end(), name));
    }
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsATransitionAndIsConsumedThenExitTimeCrossFadesBack) {
    Frames(1);
    EXPECT_TRUE(In("Idle"));
    animator->SetTrigger("Shoot");
    // One frame is enough, as this transition has no blend. The trigger reads false afterwards, so
    // a single SetTrigger cannot start a second shot.
    Frames(1);
    EXPECT_TRUE(In("Shoot"));
    EXPECT_TRUE(In("Base Layer.Shoot"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
    // 31 frames are about 0.517 s: enough to reach the exit time, yet too short to finish the
    // blend that follows.
    Frames(31);  // past the end of the 0.5 s shot
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(Count("Release"), 1);
    // About 0.117 s. Once the blend ends there is no next state, so the name check on it fails.
    Frames(7);  // the 0.1 s blend
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, EventsFireOncePerLoopIncludingTheStart) {
    // Stops short of 3 s, where a fourth Begin would fire. Normalized time keeps the finished
    // loops, giving 2.9 and not 0.9.
    world().StepSeconds(2.9f, kFrame);
    EXPECT_EQ(Count("Begin"), 3);  // 0, 1, 2
    EXPECT_EQ(Count("Step"), 3);   // 0.25, 1.25, 2.25
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.9f, 0.02f);
}

TEST_F(AnimatorTest, SpeedZeroPausesAndTheSpeedParameterScales) {
    // Moves the clip off zero, so that a jump back to the start would not pass for a pause.
    Frames(6);
    animator->speed = 0;
    const float held = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    const auto events = receiver->got.size();
    world().StepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, held);
    EXPECT_EQ(receiver->got.size(), events);

    animator->speed = 1;
    // Speeds multiply: 0.25 s at 1 x 2 covers 0.5 of the one-second clip. The reported length
    // shrinks to match, 1 s / 2 = 0.5 s.
    animator->SetFloat("Speed", 2);
    animator->Play("Idle", 0, 0);
    animator->Update(0.25f);  // manual step at twice the speed
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

TEST_F(AnimatorTest, UpdateModesFollowTheirClock) {
    // With game time stopped, 30 frames leave Idle at 0; on unscaled time the same 30 frames
    // advance it by 30/60 = 0.5.
    world().time().timeScale = 0;
    Frames(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(30);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    world().time().timeScale = 1;
    // Each 0.04 s frame holds two of these steps, so five frames advance the clip by 10 x 0.02 =
    // 0.2 s.
    world().time().fixedDeltaTime = 0.02f;
    animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
    animator->Play("Idle", 0, 0);
    world().StepFrames(5, 0.04f);  // 10 physics steps
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, PlayAndCrossFades) {
    animator->Play("Shoot", 0, 0.5f);
    EXPECT_TRUE(In("Shoot"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Play("Shoot");  // already current: keeps its time
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // The explicit time restarts Idle, giving the fade below a known start.
    animator->Play("Idle", 0, 0);
    // The duration is a fraction of the current state, so the blend lasts 0.5 s: 0.45 s is still
    // inside it and 0.55 s is past it.
    animator->CrossFade("Shoot", 0.5f);  // half of Idle's 1 s
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.45f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Update(0.1f);
    EXPECT_TRUE(In("Shoot"));

    // Here the duration and the offset are in seconds. Idle is 1 s long, so the offset also reads
    // as 0.5 in normalized time.
    animator->CrossFadeInFixedTime("Idle", 0.2f, 0, 0.5f);  // starts half a second into Idle
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Update(0.25f);
    EXPECT_TRUE(In("Idle"));

    // An unknown name logs a message and leaves the current state alone.
    animator->Play("Missing");
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(world().log().Contains("no state"));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Missing")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Shoot")));
}

TEST_F(AnimatorTest, DisablingResetsUnlessToldToKeepTheState) {
    animator->Play("Shoot", 0, 0.2f);
    animator->SetFloat("Speed", 3);
    // Drops both the state and the parameter values: Idle is current again and Speed is back from
    // 3 to its default 1.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1);

    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Shoot", 0, 0.2f);
    // Deactivating the object is the other way to disable the animator, and the keep flag covers
    // it too.
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_TRUE(In("Shoot"));
}

TEST_F(AnimatorTest, SwappingTheControllerStartsFromItsDefaults) {
    auto other = std::make_shared<AnimatorController>();
    other->AddState("Fly", 2, true);
    other->AddState("Land", 1, false);
    // Fly was added first, so starting in Land shows that the named default wins over the order of
    // adding.
    other->layers[0].defaultState = "Land";
    other->AddLayer("Wings", 0.25f);
    // The last argument is the layer index, which puts Flap on Wings.
    other->AddState("Flap", 0.5f, true, 1);
    animator->SetRuntimeAnimatorController(other);
    EXPECT_TRUE(In("Land"));
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
    animator->SetLayerWeight(1, 1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
    EXPECT_EQ(animator->GetLayerIndex("Wings"), 1);
    EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("Shoot")));
    animator->SetTrigger("Shoot");  // unknown now: ignored
    animator->Play("Flap");         // found on the second layer
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Flap"));
}

TEST(AnimatorHash, IsCrc32OfTheName) {
    // The standard check input of CRC-32 and its known result. The value does not fit a signed
    // int, so the cast turns it negative, as the hash itself is an int.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash(std::string("Idle")));
}

// A world without the archer: each test makes its own controller and objects.
class AnimatorConditionTest : public testing::WorldTest {};

TEST_F(AnimatorConditionTest, EachConditionModeGatesTheTransition) {
    struct Case {
        AnimatorControllerParameterType type;
        AnimatorConditionMode mode;
        float threshold;
        float value;  // given to the parameter
        bool passes;
    };
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    // Values equal to the threshold must fail both Greater and Less. Bool rows carry a threshold
    // of 0 as filler and turn the value into true or false.
    const std::vector<Case> cases = {
        {T::Float, M::Greater, 0.5f, 0.6f, true}, {T::Float, M::Greater, 0.5f, 0.5f, false},
        {T::Float, M::Less, 0.5f, 0.4f, true},    {T::Int, M::Less, 2, 2, false},
        {T::Int, M::Equals, 3, 3, true},          {T::Int, M::Equals, 3, 4, false},
        {T::Int, M::NotEqual, 3, 4, true},        {T::Int, M::Greater, 1, 2, true},
        {T::Bool, M::If, 0, 1, true},             {T::Bool, M::If, 0, 0, false},
        {T::Bool, M::IfNot, 0, 0, true},          {T::Bool, M::IfNot, 0, 1, false},
    };
    for (const Case& c : cases) {
        // Names the failing row by the mode's number and the value.
        SCOPED_TRACE(::testing::PrintToString(static_cast<int>(c.mode)) + " " + std::to_string(c.value));
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->AddParameter("p", c.type);
        ctrl->AddState("A", 1, true).transitions.push_back(To("B", {{c.mode, "p", c.threshold}}));
        ctrl->AddState("B", 1, true);
        // A new object per row, so no state or parameter carries over from the row before.
        auto* a = world().CreateObject("o").AddComponent<Animator>();
        a->SetRuntimeAnimatorController(ctrl);
        if (c.type == T::Float) a->SetFloat("p", c.value);
        if (c.type == T::Int) a->SetInteger("p", static_cast<int>(c.value));
        if (c.type == T::Bool) a->SetBool("p", c.value != 0);
        // Without an exit time or a blend, one short update settles whether the condition let the
        // transition through.
        a->Update(kFrame);
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("B"), c.passes);
    }
}

TEST_F(AnimatorConditionTest, ExitTimeBelowOneWaitsForTheNextLoopAndAnyStateSkipsItself) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddParameter("Fast", AnimatorControllerParameterType::Bool);
    ctrl->AddParameter("Die", AnimatorControllerParameterType::Trigger);
    AnimatorStateTransition run = To("Run", {{AnimatorConditionMode::If, "Fast", 0}});
    run.hasExitTime = true;
    // Below 1 the exit point comes round in each loop, at 0.5, 1.5 and so on.
    run.exitTime = 0.5f;
    ctrl->AddState("Walk", 1, true).transitions.push_back(run);
    ctrl->AddState("Run", 1, true);
    ctrl->AddState("Dead", 1, false);
    AnimatorStateTransition die = To("Dead", {{AnimatorConditionMode::If, "Die", 0}});
    // Without this, a second Die would restart Dead from its beginning.
    die.canTransitionToSelf = false;
    ctrl->layers[0].anyStateTransitions.push_back(die);
    auto* a = world().CreateObject("o").AddComponent<Animator>();
    a->SetRuntimeAnimatorController(ctrl);

    // Passes 0.5 while Fast is still false, so this loop's chance is gone and setting Fast
    // afterwards must wait for 1.5.
    a->Update(0.6f);  // past the exit fraction of the first loop
    a->SetBool("Fast", true);
    a->Update(0.5f);  // 1.1: not yet
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    a->Update(0.45f);  // 1.55 passes 1.5
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    a->SetTrigger("Die");
    a->Update(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    a->Update(0.2f);
    a->SetTrigger("Die");
    a->Update(0.1f);  // already dead: the trigger stays set
    // 0.2 + 0.1 s since Dead was entered, in a 1 s clip; a restart would have lost the first 0.2.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
    EXPECT_TRUE(a->GetBool("Die"));
}

TEST_F(AnimatorConditionTest, RootMotionMovesAlongTheObjectsOwnAxesWhenApplied) {
    auto ctrl = std::make_shared<AnimatorController>();
    AnimatorState& walk = ctrl->AddState("Walk", 1, true);
    walk.rootVelocity = {0, 0, 2};
    walk.rootAngularVelocity = {0, 90, 0};
    GameObject& o = world().CreateObject("o");
    o.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    auto* a = o.AddComponent<Animator>();
    a->SetRuntimeAnimatorController(ctrl);
    // Without applyRootMotion the velocities on the state must not move the object.
    a->Update(0.5f);
    EXPECT_EQ(o.transform().position(), Vector3::Zero());
    a->applyRootMotion = true;
    // 0.01 s at 2 units per second is 0.02 along the object's forward axis, which points to world
    // x after the turn. The spin adds 90 x 0.01 = 0.9 degrees. The step is short so that turning
    // hardly bends the path.
    a->Update(0.01f);
    EXPECT_NEAR(o.transform().position().x, 0.02f, 1e-4f);
    EXPECT_NEAR(o.transform().eulerAngles().y, 90.9f, 1e-2f);
}

}  // namespace
}  // namespace platform
