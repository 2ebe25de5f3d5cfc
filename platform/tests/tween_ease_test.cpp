/*
 * Checks the easing curves and the keyframe curve class by sampling them directly, with no world
 * and no clock. One table, kCases, drives two tests: the first compares both ends and the middle
 * with known values, the second scans each curve in 200 steps for backward moves and for values
 * outside 0 to 1. The other tests pin what a table row cannot express: bounce contacts, the
 * overshoot argument, tangents, wrap modes and key order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/tween/easing.h"

namespace platform {
namespace {

// The two flags are independent: the bounce eases go back yet stay between 0 and 1, while the back
// and elastic eases do both.
struct EaseCase {
    Ease ease;
    float half;            // value at t = 0.5
    bool monotonic;        // never goes back
    bool leavesRange;      // dips below 0 or rises above 1 somewhere
};

// Half-way values worked out by hand from each curve's formula.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.5f, true, false},
    {Ease::InSine, 0.2928932f, true, false},   {Ease::OutSine, 0.7071068f, true, false},
    {Ease::InOutSine, 0.5f, true, false},      {Ease::InQuad, 0.25f, true, false},
    {Ease::OutQuad, 0.75f, true, false},       {Ease::InOutQuad, 0.5f, true, false},
    {Ease::InCubic, 0.125f, true, false},      {Ease::OutCubic, 0.875f, true, false},
    {Ease::InOutCubic, 0.5f, true, false},     {Ease::InQuart, 0.0625f, true, false},
    {Ease::OutQuart, 0.9375f, true, false},    {Ease::InOutQuart, 0.5f, true, false},
    {Ease::InQuint, 0.03125f, true, false},    {Ease::OutQuint, 0.96875f, true, false},
    {Ease::InOutQuint, 0.5f, true, false},     {Ease::InExpo, 0.03125f, true, false},
    {Ease::OutExpo, 0.96875f, true, false},    {Ease::InOutExpo, 0.5f, true, false},
    {Ease::InCirc, 0.1339746f, true, false},   {Ease::OutCirc, 0.8660254f, true, false},
    {Ease::InOutCirc, 0.5f, true, false},      {Ease::InBack, -0.0876975f, false, true},
    {Ease::OutBack, 1.0876975f, false, true},  {Ease::InOutBack, 0.5f, false, true},
    {Ease::InElastic, -0.015625f, false, true}, {Ease::OutElastic, 1.015625f, false, true},
    {Ease::InOutElastic, 0.5f, false, true},   {Ease::InBounce, 0.234375f, false, false},
    {Ease::OutBounce, 0.765625f, false, false}, {Ease::InOutBounce, 0.5f, false, false},
};

TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
    for (const EaseCase& c : kCases) {
        // All rows share the same assertion lines, so the enum number in the trace is what
        // identifies a failing ease.
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(TweenEase, MonotonicEasesNeverGoBackAndOnlyBackAndElasticLeaveTheRange) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        float prev = 0;
        bool back = false;
        bool outside = false;
        for (int i = 1; i <= 200; ++i) {
            const float v = Easing::Evaluate(c.ease, static_cast<float>(i) / 200);
            // prev starts at 0, the value at t = 0, so the first sample at t = 0.005 is compared
            // too. The margin keeps float rounding on flat stretches from counting as a backward
            // move.
            back = back || v < prev - 1e-6f;
            outside = outside || v < -1e-6f || v > 1 + 1e-6f;
            prev = v;
        }
        // Only a true flag is enforced here, whereas leavesRange is compared both ways.
        if (c.monotonic) {
            EXPECT_FALSE(back);
        }
        EXPECT_EQ(outside, c.leavesRange);
    }
}

TEST(TweenEase, BounceTouchesGroundBetweenHops) {
    // OutBounce lands exactly on 1 at the end of each hop.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);
    // The contacts lie at about t = 0.364 and t = 0.727, where one parabola of the bounce hands
    // over to the next.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBounce, 2 / 2.75f), 1, 1e-5f);
}

TEST(TweenEase, BackOvershootIsAdjustable) {
    // The usual back formula is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. With s = 0 and t = 0.5 that
    // leaves 1 - 0.125 = 0.875.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0), 0.875f, 1e-6f);  // no overshoot: OutCubic
    // At t = 0.7 an overshoot of 3 gives about 1.16, against about 1.08 for the default.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 3), Easing::Evaluate(Ease::OutBack, 0.7f));
}

TEST(AnimationCurveTest, EvaluatesKeysTangentsAndWrapModes) {
    // The line runs from value 0 at time 0 to value 4 at time 2, a slope of 2.
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);  // clamped before the first key
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // flat tangents start slow

    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.postWrapMode = WrapMode::Loop;
    // Loop wraps 1.25 to 0.25, while PingPong below reflects it to 2 - 1.25 = 0.75.
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-6f);
    loop.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.75f, 1e-6f);

    // An infinite outgoing tangent holds the first key's value until the next key, so 0.9 still
    // gives 1 and nothing on the way to 5. A curve with no keys gives 0.
    AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRejectsDuplicates) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    // AddKey returns the index where the key landed: time 0 goes in front of time 1, so it gets 0
    // as well and moves the earlier key to index 1.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    // A second key at time 1 is refused with -1 and the stored 10 stays.
    EXPECT_EQ(c.AddKey(1, 3), -1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c[1].value, 10);
}

}  // namespace
}  // namespace platform
