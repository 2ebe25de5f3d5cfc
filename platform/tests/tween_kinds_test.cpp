/*
 * Runs the special-purpose tweens in a stepped world and checks the transforms or captured values
 * they leave behind: punches, shakes, jumps, paths, rotations, look-at, mixed value types and
 * revealed text. Tests usually start their tweens, advance with Run to a known point in the
 * middle, then call Finish and compare the end state. Both helpers step whole 1/60 s frames, so a
 * time such as 0.25 s is 15 steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/tests/world_fixture.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

class TweenKindsTest : public testing::WorldTest {
protected:
    // Objects all share one name, so tests tell them apart by the returned reference.
    Transform& NewTransform() { return world().CreateObject("t").transform(); }
    // Whole frames, so consecutive runs add up exactly.
    void Run(float seconds) { world().StepFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    // One frame more, past any float shortfall at the end.
    void Finish(float seconds) { world().StepFrames(static_cast<int>(std::lround(seconds / kFrame)) + 1, kFrame); }
};

TEST_F(TweenKindsTest, PunchesSwingAndReturnToTheStart) {
    Transform& t = NewTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({2, 2, 2});
    Tween::PunchPosition(t, {0, 1, 0}, 0.5f);
    // The trailing 0 is the elasticity and separates the two cases below: the position punch keeps
    // the default and swings past its start, while this one may not drop below 2.
    Tween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 0);
    Tween::PunchRotation(t, {0, 0, 30}, 0.5f);
    float highest = 0;
    float lowest = 0;
    float smallestScale = 2;
    // 30 frames are the full 0.5 s. The position extremes are offsets from the starting height of
    // 2, so they begin at 0.
    for (int i = 0; i < 30; ++i) {
        world().Step(kFrame);
        highest = std::max(highest, t.localPosition().y - 2);
        lowest = std::min(lowest, t.localPosition().y - 2);
        smallestScale = std::min(smallestScale, t.localScale().x);
    }
    Finish(0);
    EXPECT_GT(highest, 0.5f);
    EXPECT_LT(lowest, -0.05f);               // elastic: swings past the start
    EXPECT_GE(smallestScale, 2 - 1e-4f);     // no elasticity: never below the start
    // The start position and scale differ from a new transform's defaults, so a punch that reset
    // them instead of restoring them would show here.
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t.localRotation(), Quaternion::Identity());
}

TEST_F(TweenKindsTest, ShakeStaysWithinStrengthFadesOutAndEndsOnTheStart) {
    Transform& t = NewTransform();
    t.SetLocalPosition({5, 5, 0});
    const Vector3 strength{1, 0.5f, 0};
    Tween::ShakePosition(t, 1, strength, 10, 90, false, true).SetEase(Ease::Linear);
    float early = 0;
    float late = 0;
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        world().Step(kFrame);
        const Vector3 off = t.localPosition() - Vector3(5, 5, 0);
        // The limit applies to each axis on its own, and z has strength 0, so it may not move.
        // ASSERT stops at the first bad frame instead of repeating the failure for the rest of the
        // loop.
        ASSERT_LE(std::abs(off.x), strength.x + 1e-4f);
        ASSERT_LE(std::abs(off.y), strength.y + 1e-4f);
        ASSERT_FLOAT_EQ(off.z, 0);
        // A squared length above 0.01 means more than 0.1 units away. A tween that never moved
        // would meet every limit in this loop, hence the flag.
        moved = moved || off.SqrMagnitude() > 0.01f;
        // A shake can pass near its start at any moment, so single frames say little about fading.
        // The peak of the first 20 frames is compared with the peak of the last 15 instead.
        if (i < 20) early = std::max(early, off.Magnitude());
        if (i >= 45) late = std::max(late, off.Magnitude());
    }
    Finish(0);
    EXPECT_TRUE(moved);
    EXPECT_LT(late, early);
    EXPECT_EQ(t.localPosition(), Vector3(5, 5, 0));
}

TEST_F(TweenKindsTest, ShakeReplaysWithTheSameSeed) {
    // Seeding comes before the tween is created, and each sample shakes a new transform. The first
    // shake still has 0.3 s to go when the second sample runs, so the two must match in spite of
    // it.
    auto sample = [&](std::uint32_t seed) {
        world().random().InitState(seed);
        Transform& t = NewTransform();
        Tween::ShakePosition(t, 0.5f, 2.0f);
        Run(0.2f);
        return t.localPosition();
    };
    const Vector3 a = sample(7);
    const Vector3 b = sample(7);
    EXPECT_EQ(a, b);
}

TEST_F(TweenKindsTest, JumpHopsAndLands) {
    Transform& t = NewTransform();
    // Two hops of height 2 in 1 s take 0.5 s and cover 2 units of x each, which puts the first
    // peak at 0.25 s with x = 1.
    Tween::Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Run(0.25f);  // top of the first hop
    EXPECT_NEAR(t.position().y, 2, 0.1f);
    EXPECT_NEAR(t.position().x, 1, 0.1f);
    Run(0.25f);  // between hops
    EXPECT_NEAR(t.position().y, 0, 0.15f);
    Finish(0.5f);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
}

TEST_F(TweenKindsTest, PathVisitsEveryWaypointAtEvenSpeed) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        Transform& t = NewTransform();
        std::vector<int> reached;
        PathOptions options;
        options.type = type;
        options.lookAhead = 0.05f;
        // reached lives for one pass of the loop, so the tween has to end within that pass; a
        // later callback would write to a destroyed vector.
        options.onWaypoint = [&](int i) { reached.push_back(i); };
        Tween::Path(t, {{2, 0, 0}, {2, 2, 0}}, 1, options).SetEase(Ease::Linear);
        Run(0.5f);
        // Both legs are 2 long, so half of the 4 units ends at (2, 0, 0). A curve through the same
        // points has a length of its own, so only the straight path is checked here.
        if (type == PathType::Linear) {
            EXPECT_NEAR(t.position().x, 2, 0.05f);  // half the length is the corner
            EXPECT_NEAR(t.position().y, 0, 0.05f);
        }
        Finish(0.5f);
        EXPECT_EQ(t.position(), Vector3(2, 2, 0));
        // The starting position counts as waypoint 0, so two given points report three indexes,
        // once each and in order.
        EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
        EXPECT_NEAR(t.forward().y, 1, 0.05f);  // facing along the last leg
    }
}

TEST_F(TweenKindsTest, RotationsTakeTheShortWayOrGoPast360) {
    Transform& fast = NewTransform();
    Transform& beyond = NewTransform();
    Tween::Rotate(fast, {0, 270, 0}, 1).SetEase(Ease::Linear);  // the short way is -90
    Tween::Rotate(beyond, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.5f);
    // An angle of -45 may be reported as 315; DeltaAngle from 0 folds it back.
    EXPECT_NEAR(Mathf::DeltaAngle(0, fast.eulerAngles().y), -45, 1);
    EXPECT_NEAR(beyond.eulerAngles().y, 0, 1);  // a full turn at half time
    Run(0.25f);
    // Three quarters of 720 is 540, which is 180 after one full turn.
    EXPECT_NEAR(beyond.eulerAngles().y, 180, 1);
    Finish(0.25f);
    // A quaternion and its negation are the same rotation, so the angle between the two is
    // compared, not the components.
    EXPECT_LT(Quaternion::Angle(fast.rotation(), Quaternion::Euler(0, 270, 0)), 0.1f);
}

TEST_F(TweenKindsTest, LookAtFacesThePoint) {
    Transform& t = NewTransform();
    Tween::LookAt(t, {5, 0, 0}, 0.3f);
    Finish(0.3f);
    EXPECT_NEAR(t.forward().x, 1, 1e-4f);
}

TEST_F(TweenKindsTest, ValueTweensOfEveryType) {
    int coins = 0;
    Color color = Color::White();
    Vector2 v2;
    Quaternion q = Quaternion::Identity();
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 100, 0.5f).SetEase(Ease::Linear);
    Tween::Fade([&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f);
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 0.5f);
    Tween::To([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 0.5f);
    Run(0.25f);
    EXPECT_NEAR(coins, 50, 3);
    // Fade has to reread the colour as it goes and change only alpha. Writing back a colour
    // captured at the start would return red to 1.
    color.r = 0.5f;  // changed by someone else mid-fade: kept
    Finish(0.25f);
    EXPECT_EQ(coins, 100);
    EXPECT_FLOAT_EQ(color.a, 0);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));

    Color tint = Color::Black();
    Tween::Color([&] { return tint; }, [&](Color c) { tint = c; }, Color::Red(), 0.2f);
    Finish(0.2f);
    EXPECT_FLOAT_EQ(tint.r, 1);
}

TEST_F(TweenKindsTest, TypewriterRevealsCharactersAndKeepsTagsWhole) {
    std::string text;
    std::vector<std::string> shown;
    // Tags take no time of their own: only H, é and ! count as characters, and the closing tag
    // appears together with the ! behind it.
    Tween::Text(nullptr, [&](const std::string& s) { shown.push_back(s); }, "<b>Hé</b>!", 0.3f).SetEase(Ease::Linear);
    Finish(0.3f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "");
    EXPECT_EQ(shown.back(), "<b>Hé</b>!");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "<b>H"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "<b>Hé"), shown.end());
    // The run lasts 19 frames but expects four calls, so the setter may run only when the visible
    // text changes.
    EXPECT_EQ(shown.size(), 4u);  // "", 1, 2, 3 characters; never half a UTF-8 sequence
}

}  // namespace
}  // namespace platform
