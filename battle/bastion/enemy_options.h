#pragma once

#include "platform/math/vector2.h"

namespace Keldrath_Game::Gameplay {

// The hitting force ranges of an enemy volley. The enemy shoots toward
// decreasing x, so the forward range is negative.
struct EnemyOptions {
    float minForward = -35;
    float maxForward = -25;
    float minUp = 3;
    float maxUp = 9;

    // A force from the ranges: x first, then y, from the world's generator.
    [[nodiscard]] platform::Vector2 CalculateNextForce() const;
    // The bastion moved `distance` toward the player.
    void AddToOptions(float distance) noexcept {
        minForward -= distance;
        maxForward -= distance;
    }
    [[nodiscard]] EnemyOptions Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("minForward", minForward);
        v("maxForward", maxForward);
        v("minUp", minUp);
        v("maxUp", maxUp);
    }
};

}  // namespace Keldrath_Game::Gameplay
