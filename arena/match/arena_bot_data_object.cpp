/*
 * Turns the opponent's skill into aiming figures by reading the authored curves and limits, with
 * the random ones drawn from the caller's generator.
 */
#include "arena/match/arena_bot_data_object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace Template::Scriptable {

int ArenaBotDataObject::GetShotsForHit(float skill) const {
    // A curve value of 2.5 gives 2 and 3.5 gives 4.
    const float n = std::nearbyint(lerpShotsForHit.Evaluate(skill));  // the default rounding is to even
    return std::max(1, static_cast<int>(n));
}

float ArenaBotDataObject::GetFirstShotOffsetBySkill(float skill, platform::Random& random) const {
    // Skill above 1 gets the limit of skill 1. With the default limits 8 and 1, skill 0.5 gives m
    // = 4.5 and an offset between -4.5 and 4.5.
    const float k = std::clamp(skill, 0.0f, 1.0f);
    const float m = firstShotAngleOffset.x + k * (firstShotAngleOffset.y - firstShotAngleOffset.x);
    return random.Range(-m, m);
}

float ArenaBotDataObject::GetMissRandomAngle(float skill, platform::Random& random) const {
    return random.Range(missAngleLower.Evaluate(skill), missAngleUpper.Evaluate(skill));
}

float ArenaBotDataObject::GetHitRandomAngle(float skill, platform::Random& random) const {
    return random.Range(hitAngleLower.Evaluate(skill), hitAngleUpper.Evaluate(skill));
}

bool ArenaBotDataObject::IsLerpShot(float skill, platform::Random& random) const {
    return lerpSystemChance.Evaluate(skill) > random.Value();
}

}  // namespace Template::Scriptable
