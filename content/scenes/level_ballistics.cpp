#include "content/scenes/level_ballistics.h"

#include <algorithm>
#include <cmath>

namespace content::ballistics {

float FlightTime(float vy, float drop, float g) {
    const float d = vy * vy + 2 * g * drop;
    if (d < 0 || g <= 0) return NAN;
    return (vy + std::sqrt(d)) / g;
}

float Range(platform::Vector2 v, float drop, float g) { return std::fabs(v.x) * FlightTime(v.y, drop, g); }

platform::Vector2 VelocityFor(float range, float vy, float drop, float g) {
    const float t = FlightTime(vy, drop, g);
    return {range / t, vy};
}

float LevelShotSpeed(float range, float g) { return std::sqrt(std::fabs(range) * g / 2); }

EnemyAim EnemyAimFor(const AimLayout& l) {
    const float dir = (l.targetMinX + l.targetMaxX) / 2 < l.shooterX ? -1.0f : 1.0f;
    const float nearEdge = dir < 0 ? l.targetMaxX : l.targetMinX;
    const float farEdge = dir < 0 ? l.targetMinX : l.targetMaxX;
    const float rowNear = std::fabs(nearEdge - l.shooterX);
    const float rowFar = std::fabs(farEdge - l.shooterX);
    // The middle archer's arrow lands where the row's end archers' arrows
    // still come down inside the target row.
    float rNear = rowNear + l.shooterHalfSpread;
    float rFar = rowFar - l.shooterHalfSpread;
    const float band = std::min(l.minBand, rowFar - rowNear);
    if (rFar - rNear < band) {
        const float middle = (rowNear + rowFar) / 2;
        rNear = middle - band / 2;
        rFar = middle + band / 2;
    }
    const float drop = l.shooterY - l.targetY;
    const float vyMid = LevelShotSpeed((rNear + rFar) / 2, l.g);
    // Longer flights at higher vy: the x band must land inside the row at
    // both ends of the y band, so a narrow row narrows the y band too.
    const auto speedBand = [&](float rLo, float rHi, float vyLo, float vyHi) {
        return platform::Vector2{rLo / FlightTime(vyLo, drop, l.g), rHi / FlightTime(vyHi, drop, l.g)};
    };
    float spread = l.upSpread;
    platform::Vector2 hit = speedBand(rNear, rFar, vyMid - spread, vyMid + spread);
    while (hit.x > hit.y && spread > 0.001f) {
        spread /= 2;
        hit = speedBand(rNear, rFar, vyMid - spread, vyMid + spread);
    }
    const float vyLo = vyMid - spread;
    const float vyHi = vyMid + spread;
    EnemyAim aim;
    aim.hit.minForward = dir < 0 ? -hit.y : hit.x;
    aim.hit.maxForward = dir < 0 ? -hit.x : hit.y;
    aim.hit.minUp = vyLo;
    aim.hit.maxUp = vyHi;
    // The miss boxes: every force short of the row's near edge or past its far edge.
    // Every arrow of a missing volley, the end archers' too, lands clear of the row.
    const float shortOf = rowNear - l.shooterHalfSpread;
    const float pastOf = rowFar + l.shooterHalfSpread;
    const platform::Vector2 shortBand =
        speedBand(std::max(0.0f, shortOf - l.missFar), std::max(0.0f, shortOf - l.missNear), vyLo, vyHi);
    const platform::Vector2 longBand = speedBand(pastOf + l.missNear, pastOf + l.missFar, vyLo, vyHi);
    aim.miss.MinMissingMinRange = {dir * shortBand.x, vyLo};
    aim.miss.MinMissingMaxRange = {dir * shortBand.y, vyHi};
    aim.miss.MaxMissingMinRange = {dir * longBand.x, vyLo};
    aim.miss.MaxMissingMaxRange = {dir * longBand.y, vyHi};
    return aim;
}

}  // namespace content::ballistics
