/*
 * Covers the life of single tweens: taking the start value, delay, loops, update clocks, pausing,
 * completing, and being killed by handle, by target or along with an object. Each test starts its
 * tweens, steps the world and reads the driven value, the callbacks' effects or the handle. A
 * tween takes its start value when it first runs and is dropped on completion unless
 * SetAutoKill(false) is set, so handles are often queried after their tween is gone. Lambdas
 * capture locals by reference, so those locals must outlive the steps that use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/transform.h"
#include "platform/tests/world_fixture.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

class TweenTest : public testing::WorldTest {
protected:
    Transform& NewTransform(const std::string& name = "t") { return world().CreateObject(name).transform(); }
    // Steps just past `seconds` so float sums of frame times cannot fall short.
    void Run(float seconds) { world().StepSeconds(seconds + kFrame / 2, kFrame); }
};

TEST_F(TweenTest, MoveReachesItsEndOnTimeAndTakesTheStartWhenItFirstRuns) {
    Transform& t = NewTransform();
    bool completed = false;
    TweenHandle h = Tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    t.SetPosition({2, 0, 0});  // moved before the first tween step: the tween starts from here
    Run(0.5f);
    // Halfway from 2 to 10 is 6. A start taken when the tween was created, at 0, would give 5.
    EXPECT_NEAR(t.position().x, 6, 0.2f);
    EXPECT_TRUE(h.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(t.position(), Vector3(10, 0, 0));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.IsActive());  // auto-killed
    h.Kill();                    // harmless on a dead tween
    // Chaining has to keep working on the finished tween: SetEase must still return a handle for
    // Complete to be called on.
    h.SetEase(Ease::InQuad).Complete();
}

TEST_F(TweenTest, DelayHoldsTheStartAndDefaultEaseIsOutQuad) {
    Transform& t = NewTransform();
    Tween::LocalMove(t, {4, 0, 0}, 1).SetDelay(0.5f);
    Run(0.45f);
    EXPECT_EQ(t.localPosition(), Vector3::Zero());
    Run(0.55f);  // 0.5 s into the move: OutQuad gives 0.75
    // 0.75 of 4 units is 3; a linear ease would be at 2, outside the tolerance.
    EXPECT_NEAR(t.localPosition().x, 3, 0.15f);
}

TEST_F(TweenTest, LoopEndValuesByLoopType) {
    // The tween under test goes from 0 to 1. Yoyo ends its third pass moving forward and so
    // finishes at 1, while Incremental adds 1 per pass and finishes at 3.
    struct Case {
        LoopType type;
        float end;
        int stepCompletes;
    };
    // 0 -> 1 three times.
    const std::vector<Case> cases = {{LoopType::Restart, 1, 3}, {LoopType::Yoyo, 1, 3}, {LoopType::Incremental, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0;
        int steps = 0;
        bool done = false;
        Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { done = true; });
        Run(0.375f);  // half-way through the second loop
        // 0.375 s is one and a half passes of 0.25 s. Restart and Yoyo both read 0.5, one rising
        // and the other falling; Incremental has 1 from the first pass plus half of the second.
        const float mid = c.type == LoopType::Yoyo ? 0.5f : (c.type == LoopType::Incremental ? 1.5f : 0.5f);
        EXPECT_NEAR(value, mid, 0.05f);
        Run(0.5f);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, YoyoWithEvenLoopsEndsOnTheStart) {
    float value = 0;
    // An even count ends on a backward pass: 0 to 5, then 5 to 0, in 0.4 s.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 5.0f, 0.2f).SetLoops(2, LoopType::Yoyo);
    Run(0.4f);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    float value = 0;
    TweenHandle h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
                        .SetLoops(-1)
                        .OnStepComplete([&] { ++steps; });
    Run(1.0f);
    // Ten loops of 0.1 s fit into the run; asking for 9 leaves room for the last one to fall just
    // past its end.
    EXPECT_GE(steps, 9);
    EXPECT_TRUE(h.IsActive());
    h.Complete();  // an endless tween cannot complete
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Transform& real = NewTransform("real");
    Transform& scaled = NewTransform("scaled");
    Transform& fixedReal = NewTransform("fixed");
    world().time().timeScale = 0;
    // true selects real time, which goes on while the scale is 0. The overload used for fixedReal
    // picks the update phase as well.
    Tween::MoveX(real, 1, 0.5f).SetUpdate(true);
    Tween::MoveX(scaled, 1, 0.5f);
    Tween::MoveX(fixedReal, 1, 0.5f).SetUpdate(TweenUpdate::Late, true);
    Run(0.6f);
    EXPECT_FLOAT_EQ(real.position().x, 1);
    EXPECT_FLOAT_EQ(fixedReal.position().x, 1);
    EXPECT_FLOAT_EQ(scaled.position().x, 0);
    world().time().timeScale = 2;
    // At scale 2 these 0.3 s count as 0.6 s, enough for the waiting 0.5 s tween to run from its
    // start to its end.
    Run(0.3f);
    EXPECT_FLOAT_EQ(scaled.position().x, 1);
}

TEST_F(TweenTest, PhysicsStepTweensAdvanceOnFixedSteps) {
    Transform& t = NewTransform();
    world().time().fixedDeltaTime = 0.02f;
    int updates = 0;
    Tween::MoveX(t, 1, 0.2f).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Fixed).OnUpdate([&] { ++updates; });
    // Each 0.04 s frame holds two 0.02 s steps, so the counter tells the clocks apart: 10 updates
    // on physics steps, 5 if they followed frames.
    world().StepFrames(5, 0.04f);  // 10 physics steps
    EXPECT_FLOAT_EQ(t.position().x, 1);
    EXPECT_EQ(updates, 10);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensAndCanComplete) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    bool killed = false;
    Tween::MoveX(a, 5, 1).OnKill([&] { killed = true; });
    Tween::Scale(a, 3, 1);
    Tween::MoveX(b, 5, 1);
    Run(0.1f);
    EXPECT_TRUE(Tween::IsTweening(&a));
    // Transform tweens can be found by the transform's address. The result counts the tweens
    // killed, here the move and the scale of a but not the move of b.
    EXPECT_EQ(Tween::Kill(&a), 2);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(Tween::IsTweening(&a));
    const float x = a.position().x;
    Run(0.2f);
    // Killing without completing leaves the position where the last step put it.
    EXPECT_FLOAT_EQ(a.position().x, x);
    EXPECT_GT(b.position().x, 0);

    // With true the tween jumps to its end value before it dies, so b lands on 5. KillAll then
    // returns 0, as nothing is left to kill.
    EXPECT_EQ(Tween::Kill(&b, true), 1);  // completing first
    EXPECT_FLOAT_EQ(b.position().x, 5);
    EXPECT_EQ(Tween::KillAll(), 0);
}

TEST_F(TweenTest, TweensOfADestroyedObjectDie) {
    GameObject& linkedOwner = world().CreateObject("owner");
    GameObject& moved = world().CreateObject("moved");
    float value = 0;
    bool killed = false;
    // value is a plain local, so SetLink is all that ties this tween to linkedOwner. The move
    // below gets no link and has to end because its transform's object is gone.
    TweenHandle linked = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1)
                             .SetLink(linkedOwner)
                             .OnKill([&] { killed = true; });
    TweenHandle onTransform = Tween::MoveX(moved.transform(), 4, 1);
    Run(0.1f);
    world().Destroy(linkedOwner);
    world().Destroy(moved);
    Run(0.1f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(onTransform.IsActive());
    // A dead tween must also stop writing, so the value is compared again after further steps.
    const float v = value;
    Run(0.2f);
    EXPECT_FLOAT_EQ(value, v);
}

TEST_F(TweenTest, TweenTargetingAComponentDiesWithIt) {
    // The recommended form for a component's own field: To plus SetTarget(this).
    struct Fader : Component {
        float alpha = 1;
        TweenHandle FadeOut() {
            // Both lambdas hold a raw this, which keeps nothing alive. SetTarget is what lets the
            // tween end together with the component.
            return Tween::To([this] { return alpha; }, [this](float v) { alpha = v; }, 0.0f, 1).SetTarget(this);
        }
    };
    GameObject& o = world().CreateObject("o");
    auto* fader = o.AddComponent<Fader>();
    TweenHandle h = fader->FadeOut();
    Run(0.2f);
    EXPECT_TRUE(Tween::IsTweening(fader));  // still found by the same target
    // Only the component is destroyed and its object stays, so the tween has to follow the
    // component and not the object that owns it.
    world().Destroy(fader);
    Run(0.2f);  // a setter into the freed component would be a use after free
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ValueTweensEndExactlyOnTheEndAndTakeTheGettersType) {
    struct Case {
        float from, to;
    };
    // Computing start + (end - start) in floats can miss the end by a rounding error, for instance
    // from 1 to 0.001. EXPECT_EQ demands the end value itself, so the last step may not rely on
    // that sum.
    for (const Case c : {Case{1, 0.001f}, Case{0.3f, 0.1f}, Case{-2, -7.77f}, Case{0.1f, 0.7f}}) {
        float value = c.from;
        Tween::To([&] { return value; }, [&](float v) { value = v; }, c.to, 0.5f).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_EQ(value, c.to) << c.from << " -> " << c.to;
    }
    // An integer literal as the end still tweens a float: no jump at halfway.
    float value = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetEase(Ease::Linear);
    Run(0.25f);
    // If the end's type decided, the value here would be a whole number and not 0.25.
    EXPECT_NEAR(value, 0.25f, 0.03f);
    Run(0.75f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LinkedTweenPausesWhileItsObjectIsInactive) {
    GameObject& o = world().CreateObject("o");
    float value = 0;
    TweenHandle h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetLink(o, LinkBehaviour::PauseOnDisable);
    Run(0.25f);
    o.SetActive(false);
    const float held = value;
    // One second is twice the tween's length, so it would have finished had it not been paused.
    Run(1);
    EXPECT_FLOAT_EQ(value, held);
    o.SetActive(true);
    // About half of the tween is left; it goes on from the held value, and 0.3 s is enough to
    // finish it.
    Run(0.3f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(h.IsActive());

    GameObject& k = world().CreateObject("k");
    TweenHandle killOnDisable = Tween::Float(0, 1, 1, [](float) {}).SetLink(k, LinkBehaviour::KillOnDisable);
    // The object goes inactive before the tween has taken a single step, so the kill may not
    // depend on the tween having started.
    k.SetActive(false);
    Run(0.05f);
    EXPECT_FALSE(killOnDisable.IsActive());
}

TEST_F(TweenTest, ControlsPauseRestartGotoAndCallbacksOrder) {
    std::vector<std::string> log;
    float value = 0;
    TweenHandle h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .OnStart([&] { log.push_back("start"); })
                        .OnComplete([&] { log.push_back("complete"); })
                        .OnPause([&] { log.push_back("pause"); });
    Run(0.2f);
    h.Pause();
    const float paused = value;
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, paused);
    EXPECT_FALSE(h.IsPlaying());
    // Goto works on the paused tween and writes the value at once, with no step in between: 0.5 s
    // of 1 s gives 5.
    h.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    h.Play();
    Run(0.6f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(h.IsActive());  // auto-kill off
    h.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Run(1.05f);
    EXPECT_FLOAT_EQ(value, 10);
    // The tween plays to its end twice, so complete appears twice, but start appears once: Restart
    // does not repeat it.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "pause", "complete", "complete"}));
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistance) {
    Transform& t = NewTransform();
    TweenHandle h = Tween::MoveX(t, 6, 3).SetSpeedBased().SetEase(Ease::Linear);  // 3 units/s over 6 units
    Run(1);
    EXPECT_NEAR(t.position().x, 3, 0.1f);
    // In speed mode the third argument is units per second, so 6 units at 3 take 2 s. The length
    // is read after the first run because the distance depends on the start value taken there.
    EXPECT_FLOAT_EQ(h.Duration(), 2);
    Run(1);
    EXPECT_FLOAT_EQ(t.position().x, 6);
}

TEST_F(TweenTest, RelativeEndIsAnOffset) {
    Transform& t = NewTransform();
    t.SetPosition({1, 1, 1});
    Tween::Move(t, {2, 0, 0}, 0.2f).SetRelative();
    Run(0.3f);
    // The zero offsets leave y and z at 1, where an absolute end would have pulled them to 0.
    EXPECT_EQ(t.position(), Vector3(3, 1, 1));
}

TEST_F(TweenTest, KillingItselfFromACallbackIsSafe) {
    float value = 0;
    // Declared ahead of the tween because the callback captures it by reference and needs the
    // handle that is assigned only afterwards.
    TweenHandle h;
    int updates = 0;
    h = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).OnUpdate([&] {
        ++updates;
        // Both calls arrive while this very tween is being updated: Kill ends it from inside its
        // own callback, and KillAll then goes through the tweens in the middle of that update. The
        // counter must stop at 1.
        h.Kill();
        Tween::KillAll();
    });
    Run(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace platform
