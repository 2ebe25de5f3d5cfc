// The opponent's aim between its shots: forced misses on a predicted path,
// the reset after it is hit, the corrections after its arrows, the bounds on
// authored curves and on predictions that keep meeting the player.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/match/arena_bot_data_object.h"
#include "arena/match/arena_game_manager.h"
#include "arena/match/enemy_control_service.h"
#include "platform/core/random.h"

namespace {

using Arena::EnemyControlService;
using platform::AnimationCurve;
using Template::Scriptable::ArenaBotDataObject;

AnimationCurve Flat(float v) { return AnimationCurve::Constant(0, 1, v); }

ArenaBotDataObject Bot() {
    ArenaBotDataObject bot;
    bot.firstShotAngleOffset = {2, 10};
    bot.missAngleLower = Flat(2);
    bot.missAngleUpper = Flat(4);
    bot.hitAngleLower = Flat(6);
    bot.hitAngleUpper = Flat(8);
    bot.lerpSystemChance = Flat(0);
    bot.lerpShotsForHit = Flat(3);
    return bot;
}

constexpr float kPerfect = 30;

TEST(EnemyControlServiceTest, TheFirstShotsAreForcedMissesUntilTheOpponentIsHit) {
    const ArenaBotDataObject bot = Bot();
    platform::Random random(7);
    EnemyControlService c;
    c.Init(bot, 0.5f, kPerfect, 5, 80, random);
    int asked = 0;
    // The path meets the player within two degrees of the exact angle.
    const auto predict = [&](float a) {
        ++asked;
        return std::abs(a - kPerfect) < 2;
    };
    // Shots 1 and 2 are tried on a path and leave the player; shot 3 starts
    // from the exact angle plus an offset, untried; shot 4 is untried too.
    for (int shot = 1; shot <= 4; ++shot) {
        asked = 0;
        c.StartAim(kPerfect, predict, random);
        EXPECT_EQ(asked > 0, shot <= 2) << shot;
        if (shot <= 2) EXPECT_GE(std::abs(c.targetAngle() - kPerfect), 2) << shot;
        if (shot == 3) EXPECT_LE(std::abs(c.targetAngle() - kPerfect), 6.0f + 1e-4f);
        c.Fired();
    }
    // A hit on the opponent: the next shot is the reset, not tried.
    EnemyControlService d;
    d.Init(bot, 0.5f, kPerfect, 5, 80, random);
    d.OnDamageEnemy();
    asked = 0;
    d.StartAim(kPerfect, predict, random);
    EXPECT_EQ(asked, 0);
    EXPECT_LE(std::abs(d.targetAngle() - kPerfect), 6.0f + 1e-4f);
}

TEST(EnemyControlServiceTest, APathThatAlwaysMeetsThePlayerIsTriedABoundedNumberOfTimes) {
    ArenaBotDataObject bot = Bot();
    bot.hitAngleLower = bot.hitAngleUpper = Flat(0);  // never moves far
    platform::Random random(3);
    EnemyControlService c;
    c.Init(bot, 0, kPerfect, 5, 80, random);
    c.StartAim(kPerfect, [](float) { return true; }, random);
    EXPECT_EQ(c.predictions(), EnemyControlService::kMaxPredictions);
    EXPECT_GE(c.targetAngle(), 6);
    EXPECT_LE(c.targetAngle(), 79);
}

TEST(EnemyControlServiceTest, AHitRangeDrawUnderFiveGetsAnExtraDraw) {
    struct Case {
        float draw;
        bool extra;
    } cases[] = {{3, true}, {5, false}};
    for (const Case& k : cases) {
        ArenaBotDataObject bot = Bot();
        bot.hitAngleLower = bot.hitAngleUpper = Flat(k.draw);
        bool moved = false;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            platform::Random random(seed);
            EnemyControlService c;
            c.Init(bot, 0, kPerfect, 5, 80, random);
            c.SetTarget(20);
            int n = 0;
            c.StartAim(kPerfect, [&](float) { return n++ == 0; }, random);
            EXPECT_LE(std::abs(c.targetAngle() - 20 - k.draw), k.extra ? 5.0f + 1e-4f : 1e-4f) << k.draw;
            moved = moved || std::abs(c.targetAngle() - 20 - k.draw) > 0.01f;
            EXPECT_EQ(c.startAngleLerp(), c.targetAngle());
        }
        EXPECT_EQ(moved, k.extra) << k.draw;
    }
}

TEST(EnemyControlServiceTest, CorrectionsStepTowardTheExactAngleOrTowardThePlayersSide) {
    // Lerp steps from 10 toward 40 in thirds: the first fraction that comes
    // nearer than the target is kept, else the last.
    struct Lerp {
        float target;
        int shotsForHit;
        float expected;
    } lerps[] = {{10, 0, 20}, {40, 0, 30}, {10, 1, 20}, {40, 1, 40}, {25, 1, 30}};
    for (const Lerp& l : lerps) {
        ArenaBotDataObject bot = Bot();
        bot.lerpSystemChance = Flat(2);
        platform::Random random(1);
        EnemyControlService c;
        c.Init(bot, 0, 40, 5, 80, random);
        c.SetStartAngleLerp(10);
        c.SetTarget(l.target);
        c.SetShotsForHit(l.shotsForHit);
        c.CalculateNextAngle(0, -8, 40, random);
        EXPECT_NEAR(c.targetAngle(), l.expected, 1e-3f) << l.target << " " << l.shotsForHit;
        EXPECT_EQ(c.shotsForHit(), l.shotsForHit + 1);
    }
    // A shots-for-hit curve below 1 still takes one step (to the exact angle), not to no angle.
    ArenaBotDataObject low = Bot();
    low.lerpSystemChance = Flat(2);
    low.lerpShotsForHit = Flat(0.3f);
    EXPECT_EQ(low.GetShotsForHit(0), 1);
    platform::Random random(2);
    EnemyControlService c;
    c.Init(low, 0, 40, 5, 80, random);
    c.SetStartAngleLerp(10);
    c.SetTarget(10);
    c.SetShotsForHit(1);
    c.CalculateNextAngle(0, -8, 40, random);
    EXPECT_NEAR(c.targetAngle(), 40, 1e-3f);
    // Halves round to even.
    low.lerpShotsForHit = Flat(2.5f);
    EXPECT_EQ(low.GetShotsForHit(0), 2);

    // Skirmish: short of the player (landing beyond it toward the opponent) raises the arc by the
    // miss range, past it lowers it; exactly at the player nothing changes.
    struct Skirmish {
        float landingX;
        int sign;
    } skirmishes[] = {{-2, 1}, {-12, -1}, {-8, 0}};
    for (const Skirmish& s : skirmishes) {
        const ArenaBotDataObject bot = Bot();
        platform::Random r(4);
        EnemyControlService e;
        e.Init(bot, 0, 40, 5, 80, r);
        e.SetTarget(30);
        e.CalculateNextAngle(s.landingX, -8, 40, r);
        const float change = e.targetAngle() - 30;
        if (s.sign == 0) {
            EXPECT_EQ(change, 0);
            EXPECT_EQ(e.shotsForHit(), 0);
        } else {
            EXPECT_GE(change * static_cast<float>(s.sign), 2 - 1e-4f) << s.landingX;
            EXPECT_LE(change * static_cast<float>(s.sign), 4 + 1e-4f) << s.landingX;
            EXPECT_EQ(e.shotsForHit(), 1);
        }
    }
}

TEST(EnemyControlServiceTest, OffsetsHitsOnThePlayerAndTheFiringPause) {
    // Skill 0.5 between offsets 2 and 10: within [-6, 6], and reaching near both ends.
    const ArenaBotDataObject bot = Bot();
    platform::Random random(11);
    float lo = 0, hi = 0;
    for (int i = 0; i < 400; ++i) {
        const float o = bot.GetFirstShotOffsetBySkill(0.5f, random);
        lo = std::min(lo, o);
        hi = std::max(hi, o);
    }
    EXPECT_GE(lo, -6.0f - 1e-4f);
    EXPECT_LE(hi, 6.0f + 1e-4f);
    EXPECT_LT(lo, -5.5f);
    EXPECT_GT(hi, 5.5f);

    // A hit on the player moves the aim by the hit range and starts the steps anew.
    EnemyControlService c;
    c.Init(bot, 0, kPerfect, 5, 80, random);
    c.SetTarget(30);
    c.SetShotsForHit(3);
    c.OnDamagePlayer(random);
    EXPECT_GE(c.targetAngle(), 36 - 1e-4f);
    EXPECT_LE(c.targetAngle(), 38 + 1e-4f);
    EXPECT_EQ(c.startAngleLerp(), c.targetAngle());
    EXPECT_EQ(c.shotsForHit(), 0);

    // Turning for two seconds or more fires 0.2 s after lining up, a shorter turn 1.2 s.
    struct Turn {
        float sense, from;
        float delay;
    } turns[] = {{3, 10, 1.2f}, {0.5f, 70, 0.2f}};
    for (const Turn& t : turns) {
        EnemyControlService e;
        e.sense = t.sense;
        e.Init(bot, 0, kPerfect, 5, 80, random);
        e.SetShotsForHit(0);
        e.StartAim(kPerfect, {}, random);
        float shown = t.from;
        int frames = 0;
        while (!e.Turn(shown, 1.0f / 60) && frames < 60 * 60) ++frames;
        EXPECT_LT(std::abs(shown - e.targetAngle()), 1);
        EXPECT_EQ(e.FireDelay(), t.delay) << t.sense;
    }
}

TEST(EnemyControlServiceTest, TheHardBonusByStreakAndHardMatchesLost) {
    struct Case {
        int streak, looses;
        float bonus;
    } cases[] = {{4, 0, 0.4f}, {9, 0, 1}, {4, 5, 0}, {9, 2, 1}, {19, 5, 0.9f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Arena::ArenaAccountsBuilderService::HardBonus(c.streak, c.looses), c.bonus, 1e-5f) << c.streak << " " << c.looses;
}

}  // namespace
