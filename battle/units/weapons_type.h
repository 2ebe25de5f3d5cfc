#pragma once

#include <cstdint>

namespace Keldrath_Game::Gameplay {

// A unit's projectile kind; the second index of the projectile templates and
// of the arrow pool. The numbers are stored in authored data.
enum class WeaponsType : std::int32_t {
    Arrow = 0,
    BigArrow = 1,
    Axe = 2,
    Spear = 3,
    BigAxe = 4,
    BigSpear = 5,
    Fireball = 6,
    Fork = 7,
    Cannonball = 8,  // authored as "Сannonball", its first letter the Cyrillic Es
    Stone = 9,
    MLRSArrow = 10,
    ExposionOrb = 11,
    Hammer = 12,
    SpearmanSpear = 13,
    ShamanOrb = 14,
};

inline constexpr int kWeaponsTypeCount = 15;

}  // namespace Keldrath_Game::Gameplay
