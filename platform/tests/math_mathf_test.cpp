#include <gtest/gtest.h>

#include "platform/math/mathf.h"

namespace platform {
namespace {

TEST(MathfRound, HalvesGoToEvenNeighbour) {
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {2.0f, 2},  {-7.0f, -7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(MathfWrap, RepeatPingPongDeltaAngle) {
    const struct {
        float t, length, repeat;
    } repeats[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {0, 3, 0}, {7.5f, 2.5f, 0}, {-370, 360, 350}};
    for (const auto& c : repeats) EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;

    const struct {
        float t, length, pong;
    } pongs[] = {{0, 2, 0}, {1, 2, 1},       {2, 2, 2}, {3, 2, 1},
                 {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const auto& c : pongs) EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pong) << c.t;

    const struct {
        float from, to, delta;
    } deltas[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                  {0, 180, 180}, {0, -180, 180}, {720, 10, 10}, {-45, 45, 90}};
    for (const auto& c : deltas) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta) << c.from << " -> " << c.to;
    }
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

TEST(MathfInterpolation, ClampsAndInverts) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 9), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_LT(Mathf::SmoothStep(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0);
}

TEST(MathfMisc, SignApproximatelyMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0001f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
}

TEST(MathfPowerOfTwo, Table) {
    const struct {
        int in, next, closest;
        bool isPow;
    } cases[] = {{1, 1, 1, true},          {2, 2, 2, true},        {3, 4, 4, false},
                 {5, 8, 4, false},         {6, 8, 8, false},       {7, 8, 8, false},
                 {64, 64, 64, true},       {100, 128, 128, false}, {96, 128, 128, false},
                 {1025, 2048, 1024, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPow) << c.in;
    }
}

TEST(MathfMoveTowards, NeverOvershoots) {
    float v = 0.0f;
    for (int i = 0; i < 10; ++i) {
        v = Mathf::MoveTowards(v, 1.0f, 0.3f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_EQ(v, 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, -5, 2), 3);
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    const struct {
        float from, to, smoothTime, maxSpeed;
    } cases[] = {
        {0, 10, 0.3f, Mathf::Infinity}, {10, -4, 1.0f, Mathf::Infinity}, {0, 100, 0.2f, 20}};
    constexpr float dt = 1.0f / 60.0f;
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = 0.0f;
        float previous = value;
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        for (int i = 0; i < 60 * 20; ++i) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
            EXPECT_GE((value - previous) * dir, 0.0f) << "moved backwards at step " << i;
            EXPECT_LE((value - c.to) * dir, 0.0f) << "overshot at step " << i;
            EXPECT_LE(Mathf::Abs(value - previous), c.maxSpeed * dt * 1.001f);
            previous = value;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(MathfSmoothDamp, StopsOnTargetWhenStepWouldPassIt) {
    // A large velocity towards the target would carry past it in one step.
    float velocity = 1000.0f;
    const float v = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDampAngle, TakesTheShortWayRound) {
    float velocity = 0.0f;
    float angle = 350.0f;
    for (int i = 0; i < 600; ++i)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
    EXPECT_GT(angle, 350.0f);  // went up through 360, not down through 180
}

}  // namespace
}  // namespace platform
