#pragma once

#include <functional>

#include "arena/match/arena_bot_data_object.h"

namespace platform {
class Random;
}

namespace Arena {

// The opponent's aim between its shots: the first shots of a sequence are
// forced misses tried on a predicted path, a hit on the opponent resets its
// aim to the exact angle plus a skill-wide offset, a hit on the player moves
// it by the hit range, and after each of its arrows it either steps toward
// the exact angle or corrects toward the side where the player stands.
// Angles are elevations in degrees within [lower + 1, upper - 1].
class EnemyControlService {
public:
    // Predictions a forced miss may try before the arrow goes at the last target.
    static constexpr int kMaxPredictions = 10;
    // Draws of the miss range until one moves the aim by a degree.
    static constexpr int kMaxRedraws = 20;

    // True when an arrow at this angle meets the player.
    using Predict = std::function<bool(float angle)>;

    int cantShotTrys = 2;
    // Gain of the turn toward the target, per second.
    float sense = 3;

    void Init(const Template::Scriptable::ArenaBotDataObject& bot, float skill, float perfect, float lower,
              float upper, platform::Random& random);
    // The turn begins: the forced misses, or the reset after a hit on the opponent.
    void StartAim(float perfect, const Predict& predict, platform::Random& random);
    // One frame of turning the shown angle toward the target; true once it is
    // within a degree (the arrow may then go after FireDelay).
    bool Turn(float& shown, float dt);
    [[nodiscard]] float FireDelay() const noexcept { return timeToShot_ < 2 ? 1.2f : 0.2f; }
    void Fired() noexcept { ++shotsCount_; }
    // After the opponent's arrow stopped at `landingX` (the player stands at `playerX`).
    void CalculateNextAngle(float landingX, float playerX, float perfect, platform::Random& random);
    void OnDamagePlayer(platform::Random& random);
    void OnDamageEnemy() noexcept { shotsCount_ = cantShotTrys; }

    [[nodiscard]] float targetAngle() const noexcept { return targetAngle_; }
    [[nodiscard]] float startAngleLerp() const noexcept { return startAngleLerp_; }
    [[nodiscard]] int shotsCount() const noexcept { return shotsCount_; }
    [[nodiscard]] int shotsForHit() const noexcept { return shotsForHit_; }
    [[nodiscard]] int predictions() const noexcept { return predictions_; }
    [[nodiscard]] float skill() const noexcept { return skill_; }
    void SetTarget(float angle) noexcept { targetAngle_ = angle; }
    void SetShotsForHit(int n) noexcept { shotsForHit_ = n; }
    void SetStartAngleLerp(float angle) noexcept { startAngleLerp_ = angle; }

private:
    [[nodiscard]] float Clamp(float angle) const noexcept;
    [[nodiscard]] float GetRandomAngleAdd(platform::Random& random) const;

    const Template::Scriptable::ArenaBotDataObject* bot_ = nullptr;
    float skill_ = 0;
    float lower_ = 0, upper_ = 90;
    float targetAngle_ = 0;
    float startAngleLerp_ = 0;
    int shotsCount_ = 0;
    int shotsForHit_ = 0;
    int predictions_ = 0;
    float timeToShot_ = 0;
};

}  // namespace Arena
