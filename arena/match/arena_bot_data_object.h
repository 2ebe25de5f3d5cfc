#pragma once

#include "platform/animation/animation_curve.h"
#include "platform/math/vector2.h"

namespace platform {
class Random;
}

namespace Template::Scriptable {

// How well the arena opponent aims, over its skill (0 a beginner, 1 and more
// the best): the scene's authored curves.
struct ArenaBotDataObject {
    // Limits of the offset added to the exact angle: x at skill 0, y at skill 1.
    platform::Vector2 firstShotAngleOffset{8, 1};
    // The random correction after a miss, and the change after a hit on the player (lower, upper).
    platform::AnimationCurve missAngleLower, missAngleUpper;
    platform::AnimationCurve hitAngleLower, hitAngleUpper;
    // Chance that the correction after a shot is a step toward the exact angle.
    platform::AnimationCurve lerpSystemChance;
    // Steps from the start of the correction to the exact angle.
    platform::AnimationCurve lerpShotsForHit;
    float force = 20;

    [[nodiscard]] float Force() const noexcept { return force; }
    // Rounded half to even, and at least 1: a curve authored below 1 would
    // leave the aim at no angle at all.
    [[nodiscard]] int GetShotsForHit(float skill) const;
    [[nodiscard]] float GetFirstShotOffsetBySkill(float skill, platform::Random& random) const;
    [[nodiscard]] float GetMissRandomAngle(float skill, platform::Random& random) const;
    [[nodiscard]] float GetHitRandomAngle(float skill, platform::Random& random) const;
    [[nodiscard]] bool IsLerpShot(float skill, platform::Random& random) const;
};

}  // namespace Template::Scriptable
