// The level builder's ballistics: every arrow of a hitting volley lands in
// the target row, every arrow of a missing one short of it or past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/level_ballistics.h"

namespace {

using namespace content::ballistics;
using V = platform::Vector2;

TEST(LevelBallistics, FlightAndInverse) {
    const float g = 9.81f;
    EXPECT_NEAR(FlightTime(9.81f, 0, g), 2, 1e-5f);
    EXPECT_NEAR(Range({5, 9.81f}, 0, g), 10, 1e-4f);
    const V v = VelocityFor(-24, 12, 1.5f, g);
    EXPECT_NEAR(Range(v, 1.5f, g), 24, 1e-3f);
    EXPECT_LT(v.x, 0);
    EXPECT_TRUE(std::isnan(FlightTime(1, -10, g)));  // never rises 10 m
}

TEST(LevelBallistics, BoxesLandWhereTheySay) {
    AimLayout toLeft;
    toLeft.shooterX = 12;
    toLeft.shooterY = 5.4f;
    toLeft.targetMinX = -13.3f;
    toLeft.targetMaxX = -9.7f;
    toLeft.targetY = 4.9f;
    AimLayout toRight = toLeft;
    toRight.shooterX = -12;
    toRight.targetMinX = 9.7f;
    toRight.targetMaxX = 13.3f;
    AimLayout narrow = toLeft;
    narrow.targetMinX = -10.3f;  // a single archer
    // A row of three shooting the one force: its end archers' arrows land
    // 1.5 before and past the middle one's.
    AimLayout row = toLeft;
    row.shooterHalfSpread = 1.5f;
    AimLayout rowToRight = toRight;
    rowToRight.shooterHalfSpread = 1.5f;
    // Six shooters against three archers: no force keeps every arrow on the
    // row; the middle one's lands within one spacing about its middle.
    AimLayout wide = toLeft;
    wide.shooterHalfSpread = 3.75f;
    for (const AimLayout& l : {toLeft, toRight, narrow, row, rowToRight, wide}) {
        const EnemyAim aim = EnemyAimFor(l);
        const float drop = l.shooterY - l.targetY;
        const float dir = l.targetMinX < l.shooterX ? -1.0f : 1.0f;
        const float width = l.targetMaxX - l.targetMinX;
        const bool fits = 2 * l.shooterHalfSpread <= width - std::min(l.minBand, width);
        const float middle = (l.targetMinX + l.targetMaxX) / 2;
        for (float a : {0.0f, 0.5f, 1.0f})
            for (float b : {0.0f, 0.5f, 1.0f}) {
                const V hit{aim.hit.minForward + (aim.hit.maxForward - aim.hit.minForward) * a,
                            aim.hit.minUp + (aim.hit.maxUp - aim.hit.minUp) * b};
                EXPECT_EQ(hit.x < 0, dir < 0);
                const float land = l.shooterX + dir * Range(hit, drop, l.g);
                if (fits) {
                    for (float end : {-l.shooterHalfSpread, l.shooterHalfSpread}) {
                        EXPECT_GE(land + end, l.targetMinX - 1e-3f);
                        EXPECT_LE(land + end, l.targetMaxX + 1e-3f);
                    }
                } else {
                    EXPECT_LE(std::fabs(land - middle), l.minBand / 2 + 1e-3f);
                }
                const auto at = [&](V lo, V hi) {
                    return V{lo.x + (hi.x - lo.x) * a, lo.y + (hi.y - lo.y) * b};
                };
                const float shortLand =
                    l.shooterX + dir * Range(at(aim.miss.MinMissingMinRange, aim.miss.MinMissingMaxRange), drop, l.g);
                const float longLand =
                    l.shooterX + dir * Range(at(aim.miss.MaxMissingMinRange, aim.miss.MaxMissingMaxRange), drop, l.g);
                const float nearEdge = dir < 0 ? l.targetMaxX : l.targetMinX;
                const float farEdge = dir < 0 ? l.targetMinX : l.targetMaxX;
                // Every arrow of a missing volley, the end archers' too.
                EXPECT_GE(dir * (nearEdge - shortLand) - l.shooterHalfSpread, l.missNear - 1e-3f);
                EXPECT_GE(dir * (longLand - farEdge) - l.shooterHalfSpread, l.missNear - 1e-3f);
            }
    }
}

}  // namespace
