/*
 * Steps a world through whole frames and checks the order and timing of component steps,
 * coroutines, delayed calls and clocks, and what happens when one of them throws. Within a frame
 * Update comes first, then routines, then delayed calls, then LateUpdate, while physics steps
 * follow accumulated time. Components and routines append to a shared list or count their calls,
 * and the tests compare that with results worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tests/world_fixture.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

using testing::WorldTest;

// Shared by components and routines that have no way back to the test; FrameTest empties it before
// each test, and some tests do so again after setting up.
std::vector<std::string> order;

struct Stepper : Component {
    int fixed = 0;
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
    // Counted rather than listed, because a frame can hold none, one or several physics steps, and
    // entries for them would upset the expected order.
    void FixedUpdate() override { ++fixed; }
};

// Throws from whichever callback a case picks.
struct Thrower : Component {
    // Name of the step that throws; empty matches none, so nothing fails until a case arms it.
    std::string in;
    void Fail(const char* step) {
        if (in == step) throw std::runtime_error(std::string("bad ") + step);
    }
    void Start() override { Fail("Start"); }
    void Update() override { Fail("Update"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDestroy() override { Fail("OnDestroy"); }
};

// Steps taken from a type between it and Component, and overloads of a step's name.
struct InheritsItsSteps : Stepper {};
// With two functions of this name, a plain &OverloadsUpdate::Update is ambiguous without a target
// type; finding out which steps a type has must cope with that.
struct OverloadsUpdate : Component {
    void Update() override { order.push_back("overloaded Update"); }
    void Update(int) {}
};
struct NoSteps : Component {
    void Start() override { order.push_back("Start"); }
};

// The tag is taken by value because the coroutine lives on after the call; a reference could be
// left pointing at a temporary string.
Routine Logger(std::string tag) {
    for (;;) {
        order.push_back(tag);
        co_await NextFrame();
    }
}

class FrameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        order.clear();
    }
};

TEST_F(FrameTest, PerFrameStepsRunBeforeRoutinesAndDelayedCalls) {
    auto& o = world().CreateObject("o");
    auto* s = o.AddComponent<Stepper>();
    world().Step(0.016f);  // start
    order.clear();
    s->StartCoroutine(Logger("routine"));  // first segment runs at once
    world().Delay(0, [] { order.push_back("delayed"); });
    world().Step(0.016f);
    // The first entry comes from StartCoroutine itself; the other four are one frame.
    EXPECT_EQ(order, (std::vector<std::string>{"routine", "Update", "routine", "delayed", "LateUpdate"}));
}

TEST_F(FrameTest, PhysicsStepsFollowTheAccumulator) {
    auto* s = world().CreateObject("o").AddComponent<Stepper>();
    world().Step(0.016f);
    world().time().fixedDeltaTime = 0.02f;
    const int before = s->fixed;
    // Each frame adds 2.5 fixed steps, so the half must carry over; dropped remainders would give
    // 20 steps instead of 25.
    world().StepFrames(10, 0.05f);  // 0.5 s -> 25 steps
    EXPECT_EQ(s->fixed - before, 25);
}

TEST_F(FrameTest, TenHoursOfFramesKeepTheClockWithinAFrame) {
    constexpr int kFrames = 2'160'000;  // 10 hours at 60 frames a second
    constexpr float kFrame = 1.0f / 60;
    // This is about 36,000 s. Floats of that size are 1/256 s apart, so a plain float sum would
    // there add about 0.0156 s a frame instead of 0.0167 and fall ever further behind; the bound
    // below is a single frame.
    const double expected = kFrames * static_cast<double>(kFrame);
    world().StepFrames(kFrames, kFrame);
    const Time& t = world().time();
    EXPECT_EQ(t.frameCount, kFrames);
    EXPECT_NEAR(t.time, expected, kFrame);
    EXPECT_NEAR(t.unscaledTime, expected, kFrame);
    EXPECT_NEAR(t.fixedTime, expected, t.fixedDeltaTime);
    // A clock set by hand goes on from the value set.
    world().time().time = 5;
    world().Step(0.5f);
    // The 0.5 s frame is cut to maximumDeltaTime before it reaches the clock.
    EXPECT_FLOAT_EQ(world().time().time, 5 + t.maximumDeltaTime);
}

TEST_F(FrameTest, TimeScaleZeroStopsScaledTimeButNotRealTime) {
    auto* s = world().CreateObject("o").AddComponent<Stepper>();
    world().Step(0.016f);
    world().time().timeScale = 0;
    const float t = world().time().time;
    const int fixed = s->fixed;
    bool scaledRan = false, realRan = false;
    world().Delay(0.1f, [&] { scaledRan = true; });
    world().Delay(0.1f, [&] { realRan = true; }, {.realTime = true, .link = {}});
    world().StepSeconds(1);
    EXPECT_EQ(world().time().time, t);
    EXPECT_EQ(world().time().deltaTime, 0);
    EXPECT_EQ(s->fixed, fixed);
    EXPECT_FALSE(scaledRan);
    EXPECT_TRUE(realRan);
}

// The flag is kept by reference across the wait, so it must live as long as the routine can run.
Routine WaitThenMark(float seconds, bool& done) {
    co_await WaitSeconds(seconds);
    done = true;
}

TEST_F(FrameTest, RoutineWaitsAndDiesWithItsOwner) {
    struct Cases {
        const char* name;
        bool destroy;
        bool deactivate;
        bool expectDone;
    } cases[] = {{"runs to the end", false, false, true},
                 {"owner destroyed", true, false, false},
                 {"owner deactivated", false, true, false}};
    for (const auto& c : cases) {
        auto& o = world().CreateObject("o");
        auto* s = o.AddComponent<Stepper>();
        bool done = false;
        s->StartCoroutine(WaitThenMark(0.5f, done));
        // Each case acts at 0.25 s, halfway through the 0.5 s wait, and then runs on to 0.75 s, so
        // a routine still alive would have set the flag.
        world().StepSeconds(0.25f);
        if (c.destroy) world().Destroy(o);
        if (c.deactivate) o.SetActive(false);
        world().StepSeconds(0.5f);
        EXPECT_EQ(done, c.expectDone) << c.name;
        if (c.deactivate) {
            o.SetActive(true);
            world().StepSeconds(1);
            EXPECT_FALSE(done) << "a stopped routine stays stopped";
        }
    }
    EXPECT_EQ(world().routines().Count(), 0u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await WaitFrames(2);
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent resumed");
    co_await WaitUntil([] { return true; });
    log.push_back("until passed at once");
}

TEST_F(FrameTest, AwaitingAChildResumesWhenItEnds) {
    auto* s = world().CreateObject("o").AddComponent<Stepper>();
    std::vector<std::string> log;
    // Starting runs Parent and, through the await, Child up to its first wait, before
    // StartCoroutine returns.
    s->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // Two frames end the child's wait; the parent goes on in that same frame, and WaitUntil with a
    // condition already true costs no further frame.
    world().StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed",
                                             "until passed at once"}));
}

TEST_F(FrameTest, StoppedRoutineNeverResumes) {
    auto* s = world().CreateObject("o").AddComponent<Stepper>();
    bool done = false;
    auto h = s->StartCoroutine(WaitThenMark(0.1f, done));
    EXPECT_TRUE(world().routines().IsRunning(h));
    s->StopCoroutine(h);
    world().StepSeconds(1);
    EXPECT_FALSE(done);
}

struct DelayFromUpdate : Component {
    float firedAt = -1;
    bool scheduled = false;
    void Update() override {
        if (scheduled) return;
        scheduled = true;
        const float start = world().time().time;
        // Scheduled inside a frame whose delayed calls are still to run. If that frame's delta
        // were counted against the new delay, the call would come about a frame early.
        world().Delay(0.5f, [this, start] { firedAt = world().time().time - start; });
    }
};

TEST_F(FrameTest, DelayedCallAddedDuringAFrameNeverFiresEarly) {
    auto* c = world().CreateObject("o").AddComponent<DelayFromUpdate>();
    // 0.5 s is 30 frames; 40 leaves room for a late call and still ends the loop if none comes.
    for (int i = 0; i < 40 && c->firedAt < 0; ++i) world().Step(1.0f / 60);
    EXPECT_GE(c->firedAt, 0.5f - 1e-4f);
    EXPECT_LT(c->firedAt, 0.5f + 1.0f / 60);
}

TEST_F(FrameTest, LinkedDelayedCallsPauseWhileInactiveAndDieWithTheObject) {
    auto& o = world().CreateObject("o");
    int scaled = 0, real = 0;
    world().Delay(0.1f, [&] { ++scaled; }, {.link = &o});
    world().Delay(0.1f, [&] { ++real; }, {.realTime = true, .link = &o});
    o.SetActive(false);
    // While o is inactive the scaled call waits, but the real-time one fires.
    world().StepSeconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    world().Delay(0.1f, [&] { ++real; }, {.realTime = true, .link = &o});
    world().Destroy(o);
    // The second real-time call and the paused scaled one are both dropped with o, so neither
    // count moves.
    world().StepSeconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

Routine LoadAndMark(World& w, bool& loaded) {
    auto op = w.scenes().LoadSceneAsync("Other", LoadSceneMode::Additive);
    co_await WaitFor(op);
    // Read right after the wait, so the flag shows that the scene already counts as loaded when
    // the routine goes on.
    loaded = w.scenes().IsLoaded("Other");
}

TEST_F(FrameTest, RoutineWaitsForABackgroundSceneLoad) {
    world().scenes().Register("Other", [](Scene& s) { s.CreateObject("other"); });
    auto& o = world().CreateObject("o");
    world().DontDestroyOnLoad(o);
    auto* s = o.AddComponent<Stepper>();
    bool loaded = false;
    s->StartCoroutine(LoadAndMark(world(), loaded));
    world().Step(0.016f);
    EXPECT_FALSE(loaded);
    world().StepFrames(10);
    EXPECT_TRUE(loaded);
}

TEST_F(FrameTest, RoutineOnAnInactiveObjectDoesNotStart) {
    auto& o = world().CreateObject("o");
    auto* s = o.AddComponent<Stepper>();
    o.SetActive(false);
    bool done = false;
    EXPECT_FALSE(s->StartCoroutine(WaitThenMark(0, done)));
    EXPECT_TRUE(world().log().Contains("couldn't be started"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(FrameTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        std::function<void(World&, Thrower&)> arm;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"Start", [](World&, Thrower& t) { t.in = "Start"; }, "Start of \"bad\" failed: bad Start"},
        {"Update", [](World&, Thrower& t) { t.in = "Update"; }, "Update of \"bad\" failed: bad Update"},
        {"FixedUpdate", [](World&, Thrower& t) { t.in = "FixedUpdate"; }, "FixedUpdate of \"bad\""},
        {"LateUpdate", [](World&, Thrower& t) { t.in = "LateUpdate"; }, "LateUpdate of \"bad\""},
        {"OnDestroy",
         [](World& w, Thrower& t) {
             t.in = "OnDestroy";
             w.Destroy(t.gameObject());
         },
         "OnDestroy of \"bad\""},
        {"delayed call",
         [](World& w, Thrower& t) {
             w.Delay(0, [] { throw std::runtime_error("late"); }, {.realTime = false, .link = &t.gameObject()});
         },
         "A delayed call of \"bad\" failed: late"},
        {"tween callback",
         [](World&, Thrower& t) {
             Tween::MoveX(t.transform(), 1, 0).OnComplete([] { throw std::runtime_error("tween"); });
         },
         "A tween callback of \"bad\" failed: tween"},
        {"tween setter",
         [](World&, Thrower&) {
             // The tween is given no object, so the expected text leaves out a name.
             Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1);
         },
         "failed: setter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World& w = world();
        w.log().Clear();
        auto* stepper = w.CreateObject("good").AddComponent<Stepper>();
        auto* thrower = w.CreateObject("bad").AddComponent<Thrower>();
        c.arm(w, *thrower);
        order.clear();
        const int fixedBefore = stepper->fixed;
        // A frame as long as a fixed step gives one physics step each, hence the count of 3 below.
        for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(w.Step(w.time().fixedDeltaTime));
        EXPECT_TRUE(w.log().Contains(c.logged));
        // The other component's steps all ran, each frame.
        EXPECT_EQ(std::count(order.begin(), order.end(), "Update"), 3);
        EXPECT_EQ(std::count(order.begin(), order.end(), "LateUpdate"), 3);
        EXPECT_EQ(stepper->fixed - fixedBefore, 3);
        // The setter tween lasts 1 s and would otherwise go on throwing into the next case.
        Tween::KillAll();
        w.DestroyImmediate(&stepper->gameObject());
        // The thrower may already be gone, as in the OnDestroy case, so it is looked up anew
        // instead of using the old pointer; clearing its step name keeps the clean-up from
        // throwing.
        if (auto* left = w.FindObjectOfType<Thrower>(true)) {
            left->in.clear();
            w.DestroyImmediate(&left->gameObject());
        }
    }
}


// The frame calls only the steps a component's type has; one that inherits a
// step, or overloads its name, is still called.
TEST_F(FrameTest, StepsGoToTheComponentsWhoseTypesHaveThem) {
    auto& o = world().CreateObject("o");
    o.AddComponent<NoSteps>();
    auto* inherits = o.AddComponent<InheritsItsSteps>();
    o.AddComponent<OverloadsUpdate>();
    world().Step(1.0f / 60);
    // NoSteps gives just Start. Update and LateUpdate come from InheritsItsSteps, whose own body
    // is empty.
    EXPECT_EQ(order, (std::vector<std::string>{"Start", "Update", "overloaded Update", "LateUpdate"}));
    world().StepFrames(2);
    EXPECT_GE(inherits->fixed, 1);
}

}  // namespace
}  // namespace platform
