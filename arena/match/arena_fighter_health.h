#pragma once

namespace Arena {

// A fighter's health in a match. Authored modifiers may push the maximum to
// zero or below: both figures stay at least 1, so a fighter always takes a hit
// to fall and the bar's ratio is defined.
struct ArenaFighterHealth {
    float maxHealth = 100;
    float health = 100;
    bool dead = false;
    int hitsTaken = 0;

    // The base health with the set's bonuses added, floored at 1.
    void Init(float baseHealth, float bonuses) noexcept;
    // Takes a hit; true only for the hit that kills, so the match's result is
    // applied once however many arrows land on a fallen fighter.
    bool Damage(float amount) noexcept;
    // 0 to 1 whatever the figures.
    [[nodiscard]] float Ratio() const noexcept;
};

}  // namespace Arena
