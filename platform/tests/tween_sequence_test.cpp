/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, how they loop, and
 * which clock delayed calls follow. Sequences are filled before the world first steps, because a
 * running one no longer accepts additions. Timing tests fill a log through Mark, whose entries
 * hold a name, + for start or - for completion, and the time in tenths of a second, so one vector
 * comparison covers both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/transform.h"
#include "platform/tests/world_fixture.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

class TweenSequenceTest : public testing::WorldTest {
protected:
    void Run(float seconds) { world().StepSeconds(seconds, kFrame); }
    std::vector<std::string> log;
    // The tween drives nothing and exists for its two callbacks. They run after Mark has returned,
    // so name is captured by copy.
    TweenHandle Mark(const std::string& name, float duration) {
        return Tween::Float(0, 1, duration, [](float) {})
            .OnStart([this, name] { log.push_back(name + "+" + Stamp()); })
            .OnComplete([this, name] { log.push_back(name + "-" + Stamp()); });
    }
    // Time rounded to tenths, enough to place each event on the timeline.
    std::string Stamp() {
        // Adding 0.5 before the cast rounds to nearest: an event due at 0.5 s but seen a frame
        // later, at 0.517, gives 5.67 and is still logged as 5.
        const int tenths = static_cast<int>(world().time().time * 10 + 0.5f);
        return std::to_string(tenths);
    }
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
    SequenceHandle s = Tween::Sequence();
    s.Append(Mark("a", 0.5f))
        .Join(Mark("b", 0.3f))          // starts with a
        .Append(Mark("c", 0.5f))        // after the longest so far
        .Insert(0.2f, Mark("d", 0.2f))  // at an absolute time
        .AppendInterval(0.3f)
        .AppendCallback([this] { log.push_back("cb" + Stamp()); });
    bool done = false;
    s.OnComplete([&] { done = true; });
    // a, c and the interval add up to 0.5 + 0.5 + 0.3; b and d lie inside that span and add
    // nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.3f);
    Run(1.5f);
    EXPECT_TRUE(done);
    // Steps of 1/60 s place each event in the frame at or just after its time.
    EXPECT_EQ(log, (std::vector<std::string>{"a+0", "b+0", "d+2", "b-3", "d-4", "a-5", "c+5", "c-10", "cb13"}));
}

TEST_F(TweenSequenceTest, AppendedMovesChainFromWhereThePreviousEnded) {
    Transform& t = world().CreateObject("t").transform();
    Tween::Sequence()
        .Append(Tween::MoveX(t, 2, 0.2f))
        .Append(Tween::MoveY(t, 3, 0.2f))
        .Append(Tween::Move(t, {1, 1, 0}, 0.2f).SetRelative());
    Run(0.7f);
    // The relative move has to take its start when its turn comes: (2, 3, 0) plus (1, 1, 0). Taken
    // at the origin while building, it would end at (1, 1, 0).
    EXPECT_EQ(t.position(), Vector3(3, 4, 0));
}

TEST_F(TweenSequenceTest, PrependShiftsTheRest) {
    SequenceHandle s = Tween::Sequence();
    // p takes 0 to 0.3 s, and a moves from 0 to 0.2 s over to 0.3 to 0.5 s.
    s.Append(Mark("a", 0.2f)).Prepend(Mark("p", 0.3f));
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"p+0", "p-3", "a+3", "a-5"}));
}

TEST_F(TweenSequenceTest, RestartLoopsReplayCallbacksAndYoyoPlaysBack) {
    int calls = 0;
    float value = 0;
    SequenceHandle s = Tween::Sequence();
    s.Append(Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { ++calls; });
    // Three passes of 0.2 s end at 0.6 s, within the run below, and the callback at 0.1 s fires
    // once in each.
    s.SetLoops(3);
    Run(0.7f);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(value, 1);

    float back = 0;
    SequenceHandle y = Tween::Sequence();
    y.Append(Tween::To([&] { return back; }, [&](float v) { back = v; }, 4.0f, 0.2f).SetEase(Ease::Linear));
    // One pass out to 4 and one back, 0.4 s in total, so 0.3 s falls in the middle of the return.
    y.SetLoops(2, LoopType::Yoyo);
    Run(0.3f);
    EXPECT_NEAR(back, 2, 0.25f);  // half-way back
    Run(0.2f);
    EXPECT_FLOAT_EQ(back, 0);
}

TEST_F(TweenSequenceTest, NestedTweensIgnoreTheirOwnControlsAndSequencesCannotChangeOnceRunning) {
    float value = 0;
    TweenHandle inner = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f);
    SequenceHandle s = Tween::Sequence();
    s.Append(inner);
    EXPECT_TRUE(inner.IsNested());
    // Once nested, the tween is controlled by its sequence, so this Kill must have no effect and
    // the value still reaches 1.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    Run(0.05f);
    // The call is ignored, not queued: the duration stays 0.2 where it would otherwise be 5.2.
    s.AppendInterval(5);  // too late: already running
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, DelayedCallWaitsInRealTimeByDefault) {
    int called = 0;
    world().time().timeScale = 0;
    Tween::DelayedCall(0.3f, [&] { ++called; });
    // false ties this call to scaled time, which stands still at scale 0, so only the first call
    // has fired by 0.35 s.
    Tween::DelayedCall(0.3f, [&] { ++called; }, false);
    Run(0.25f);
    EXPECT_EQ(called, 0);
    Run(0.1f);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenSequenceTest, CallbackOnlySequenceFiresAtOnce) {
    int called = 0;
    // With no tween or interval the sequence has zero length, yet a single frame must fire both
    // callbacks.
    Tween::Sequence().AppendCallback([&] { ++called; }).AppendCallback([&] { ++called; });
    Run(kFrame);
    EXPECT_EQ(called, 2);
}

}  // namespace
}  // namespace platform
