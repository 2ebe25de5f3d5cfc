#pragma once

namespace Keldrath_Game::Gameplay {

// One volley's hit-or-miss record: the hit chance in percent and whether the
// miss was forced. The enemy groups of the volley read the same record.
struct CurrentMissData {
    float chance = 100;
    bool isCustomMiss = false;

    CurrentMissData() = default;
    CurrentMissData(float chance_, bool isCustomMiss_) : chance(chance_), isCustomMiss(isCustomMiss_) {}

    [[nodiscard]] float Chance() const noexcept { return chance; }
    [[nodiscard]] bool IsCustomMiss() const noexcept { return isCustomMiss; }
    // False for a forced miss (and no draw then); otherwise one draw r in
    // [0, 1] and a hit when r·100 < chance × the difficulty's hit multiplier.
    [[nodiscard]] bool HitChance() const;
    // The roll's rule, strictly below: r·100 < chance × modify.
    [[nodiscard]] static bool IsHit(float r, float chance, float modify) noexcept { return r * 100 < chance * modify; }
};

}  // namespace Keldrath_Game::Gameplay
