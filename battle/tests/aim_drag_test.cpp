// The drag measures of the player's aim: distance, pull, angle, force, clamp, easing.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/bastion/aim_drag.h"

namespace {

using Keldrath_Game::Gameplay::AimDrag;
using V = platform::Vector2;

constexpr V kMax{20, 40};
constexpr V kMin{0, -5};

TEST(AimDrag, DistPullAndAngle) {
    const V start{500, 500};
    EXPECT_FLOAT_EQ(AimDrag::Dist(start, {500 - 124.2f, 500}), 10);
    struct Case {
        float dist, sense, pull;
    };
    const Case pulls[] = {{10, 20, 0.5f}, {20, 20, 1}, {40, 20, 1}, {0, 20, 0},
                          {5, 0, 1},      {0, 0, 0},  {5, -3, 0}, {0, -3, 0}};
    for (const Case& c : pulls) {
        const float pull = AimDrag::Pull(c.dist, c.sense);
        EXPECT_TRUE(std::isfinite(pull));
        EXPECT_FLOAT_EQ(pull, c.pull) << c.dist << " " << c.sense;
    }
    // Dragging the pointer down gives -90: the shot goes straight up (elevation = -angle).
    EXPECT_FLOAT_EQ(AimDrag::Angle(start, {500, 400}), -90);
    EXPECT_FLOAT_EQ(AimDrag::Angle(start, {500, 600}), 90);
    EXPECT_FLOAT_EQ(AimDrag::Angle(start, {400, 500}), 0);
    EXPECT_FLOAT_EQ(AimDrag::Angle(start, {600, 500}), 0);
    EXPECT_NEAR(AimDrag::Angle(start, {400, 400}), -45, 1e-4f);
    EXPECT_FLOAT_EQ(AimDrag::Angle(start, start), -90);
}

TEST(AimDrag, ForceSignRuleAndFullPull) {
    const V start{600, 600};
    const float sense = 20;  // 248.4 px for full pull
    struct Case {
        V pointer;
        V force;
    };
    const Case cases[] = {
        {{600, 600}, {0, 0}},                   // no drag
        {{600 - 248.4f, 600}, {20, 0}},         // full pull back, sideways
        {{600 + 248.4f, 600}, {20, 0}},         // toward the enemy: same x
        {{600 - 2000, 600}, {20, 0}},           // longer drags add nothing
        {{600 - 124.2f, 600}, {10, 0}},         // half pull
        {{600, 600 - 248.4f}, {0, 40}},         // straight down: straight up
        {{600, 600 + 124.2f}, {0, -20}},        // dragging up aims down
    };
    for (const Case& c : cases) {
        const V f = AimDrag::Force(start, c.pointer, sense, 1, 1, kMax);
        EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.pointer.x << "," << c.pointer.y;
    }
    // With a backward maximum the sign follows it.
    EXPECT_NEAR(AimDrag::Force(start, {600 - 248.4f, 600}, sense, 1, 1, {-20, 40}).x, -20, 1e-3f);
    // Direction weights scale each component.
    const V w = AimDrag::Force(start, {600 - 248.4f, 600}, sense, 0.5f, 2, kMax);
    EXPECT_NEAR(w.x, 10, 1e-3f);
}

TEST(AimDrag, ClampPerComponentLowerBoundWins) {
    struct Case {
        V f, min, max, out;
    };
    const Case cases[] = {
        {{5, 5}, kMin, kMax, {5, 5}},
        {{-3, -9}, kMin, kMax, {0, -5}},
        {{25, 50}, kMin, kMax, {20, 40}},
        {{25, -9}, kMin, kMax, {20, -5}},
        // Crossing bounds: a value below the lower one takes it although it is above the upper one.
        {{5, 5}, {10, 10}, {2, 2}, {10, 10}},
        {{15, 1}, {10, 10}, {2, 2}, {2, 10}},
    };
    for (const Case& c : cases) {
        const V out = AimDrag::Clamp(c.f, c.min, c.max);
        EXPECT_EQ(out.x, c.out.x);
        EXPECT_EQ(out.y, c.out.y);
    }
}

TEST(AimDrag, EasingAndTheInverseDrag) {
    const V eased = AimDrag::Ease({0, 0}, {10, 20}, 0.1f);
    EXPECT_FLOAT_EQ(eased.x, 5);
    EXPECT_FLOAT_EQ(eased.y, 10);
    const V done = AimDrag::Ease({0, 0}, {10, 20}, 1);
    EXPECT_FLOAT_EQ(done.x, 10);
    const V start{600, 600};
    for (const V want : {V{12, 25}, V{20, 0}, V{3, 38}, V{0, 10}}) {
        const V offset = AimDrag::DragFor(want, 20, 1, 1, kMax);
        const V got = AimDrag::Force(start, start + offset, 20, 1, 1, kMax);
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
    EXPECT_EQ(AimDrag::DragFor({0, 0}, 20, 1, 1, kMax).x, 0);
}

}  // namespace
