#pragma once

namespace platform {
class World;
}

namespace content {

// Units with projectiles or machines of their own, and the two heroes.
inline constexpr const char* kAxeThrower = "Axe Thrower";
inline constexpr const char* kBeeArcher = "Bee Archer";
inline constexpr const char* kStoneThrower = "Stone Thrower";
// The stone thrower's throw clip, on its layer of its own.
inline constexpr const char* kStoneThrowClip = "Throw";
inline constexpr const char* kCannoneer = "Cannoneer";
inline constexpr const char* kRocketGunner = "Rocket Gunner";
inline constexpr const char* kMountedArcher = "Mounted Archer";
inline constexpr const char* kDragonArcher = "Dragon Archer";
inline constexpr const char* kHammerHero = "Hero Hammer";
inline constexpr const char* kMageHero = "Hero Mage";
inline constexpr const char* kHammerPreview = "Hero Hammer Preview";
inline constexpr const char* kMagePreview = "Hero Mage Preview";
// The previews' own clip, whose events move them.
inline constexpr const char* kPreviewClip = "Preview";
// The heroes' ids in the roster the hard levels offer them from.
inline constexpr int kHammerHeroId = 1;
inline constexpr int kMageHeroId = 2;
// The collectible key the root asset names.
inline constexpr const char* kKeyTemplate = "Key";

// Their projectile templates, by the weapon kinds no nation throws.
inline constexpr const char* kThrownAxeTemplate = "Projectile Thrown Axe";
inline constexpr const char* kBeeArrowTemplate = "Projectile Bee Arrow";
inline constexpr const char* kStoneTemplate = "Projectile Stone";
inline constexpr const char* kCannonballTemplate = "Projectile Cannonball";
inline constexpr const char* kRocketTemplate = "Projectile Rocket";
inline constexpr const char* kFireballTemplate = "Projectile Fireball";
inline constexpr const char* kHammerTemplate = "Projectile Hammer";
inline constexpr const char* kOrbTemplate = "Projectile Orb";

void RegisterSpecialUnits(platform::World& world);

}  // namespace content
