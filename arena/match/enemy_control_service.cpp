/*
 * Picks the opponent's target angle from shot to shot and turns the shown angle toward it.
 * StartAim opens a turn, Turn runs each frame until it returns true, and the landing or a hit then
 * adjusts the target for the next turn. shotsCount_ selects what StartAim does, while shotsForHit_
 * and startAngleLerp_ carry the progress toward the exact angle.
 */
#include "arena/match/enemy_control_service.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace Arena {

void EnemyControlService::Init(const Template::Scriptable::ArenaBotDataObject& bot, float skill, float perfect,
                               float lower, float upper, platform::Random& random) {
    // The bot data is kept by address, so it must outlive this service or the next Init.
    bot_ = &bot;
    skill_ = skill;
    lower_ = lower;
    upper_ = upper;
    targetAngle_ = perfect + bot.GetFirstShotOffsetBySkill(skill, random);
    startAngleLerp_ = targetAngle_;
    shotsCount_ = shotsForHit_ = 0;
}

float EnemyControlService::Clamp(float angle) const noexcept { return std::clamp(angle, lower_ + 1, upper_ - 1); }

void EnemyControlService::StartAim(float perfect, const Predict& predict, platform::Random& random) {
    timeToShot_ = 0;
    predictions_ = 0;
    targetAngle_ = Clamp(targetAngle_);
    if (!bot_) return;
    // With cantShotTrys at 2, the turns at counts 0 and 1 are forced misses, the turn at 2 aims
    // afresh near the exact angle, and later turns keep the corrected target.
    if (shotsCount_ < cantShotTrys) {
        // Moved off the player until a path misses it; a hit range that keeps
        // finding the player stops after a bound and shoots all the same.
        while (predictions_ < kMaxPredictions) {
            ++predictions_;
            // Without a predictor the current target is accepted at once.
            if (!predict || !predict(targetAngle_)) break;
            float d = bot_->GetHitRandomAngle(skill_, random);
            if (d < 5) d += random.Range(-5.0f, 5.0f);
            targetAngle_ = Clamp(targetAngle_ + d);
            startAngleLerp_ = targetAngle_;
        }
    }
    if (shotsCount_ == cantShotTrys) targetAngle_ = Clamp(perfect + bot_->GetFirstShotOffsetBySkill(skill_, random));
}

bool EnemyControlService::Turn(float& shown, float dt) {
    if (std::abs(targetAngle_ - shown) < 1) return true;
    timeToShot_ += dt;
    // Closes a share of the gap, so the turn slows near the target: a gap of 30 degrees at dt 0.02
    // and sense 3 shrinks by 1.8. dt * sense must stay below 1 to avoid overshooting.
    shown += -(shown - targetAngle_) * dt * sense;
    return false;
}

// Needs bot_ set, which CalculateNextAngle checks first. If every redraw stays under a degree, the
// last one is used.
float EnemyControlService::GetRandomAngleAdd(platform::Random& random) const {
    float d = bot_->GetMissRandomAngle(skill_, random);
    for (int i = 0; i < kMaxRedraws && std::abs(targetAngle_ - (targetAngle_ + d)) < 1; ++i)
        d = bot_->GetMissRandomAngle(skill_, random);
    return d;
}

void EnemyControlService::CalculateNextAngle(float landingX, float playerX, float perfect, platform::Random& random) {
    if (!bot_) return;
    if (bot_->IsLerpShot(skill_, random)) {
        const int n = bot_->GetShotsForHit(skill_);
        float a = 0;
        // Takes the first step that is closer to perfect than the current target. From start and
        // target 30, perfect 50, n 4 and shotsForHit_ 0, i = 1 gives 30, no gain, and i = 2 gives
        // 35, which is taken.
        for (int i = 1; i <= n; ++i) {
            const float f = std::clamp(static_cast<float>(i + shotsForHit_ - 1) / static_cast<float>(n), 0.0f, 1.0f);
            a = startAngleLerp_ + (perfect - startAngleLerp_) * f;
            if (std::abs(perfect - a) < std::abs(perfect - targetAngle_)) break;
        }
        targetAngle_ = a;
        ++shotsForHit_;
        return;
    }
    // Short of the player raises the arc, past it lowers it.
    if (playerX < landingX) {
        targetAngle_ += GetRandomAngleAdd(random);
        ++shotsForHit_;
    } else if (playerX > landingX) {
        targetAngle_ -= GetRandomAngleAdd(random);
        ++shotsForHit_;
    }
}

void EnemyControlService::OnDamagePlayer(platform::Random& random) {
    if (!bot_) return;
    targetAngle_ += bot_->GetHitRandomAngle(skill_, random);
    // The moved angle becomes the new start of the interpolation, and its step count begins again.
    startAngleLerp_ = targetAngle_;
    shotsForHit_ = 0;
}

}  // namespace Arena
