#pragma once

namespace platform {
class World;
}

namespace content {

// The super weapons' effect templates, by the names their assets give in
// `effectPrefab`. A weapon whose effect is not registered refuses to fire.
inline constexpr const char* kBombEffectTemplate = "BombEffect";
inline constexpr const char* kSuperBombEffectTemplate = "SuperBombEffect";
inline constexpr const char* kReviveEffectTemplate = "ReviveEffect";
inline constexpr const char* kLightningEffectTemplate = "LightningEffect";
inline constexpr const char* kEarthquakeEffectTemplate = "EarthquakeEffect";
inline constexpr const char* kHealEffectTemplate = "HealEffect";
inline constexpr const char* kSheepEffectTemplate = "SheepEffect";
inline constexpr const char* kPoisonSkullEffectTemplate = "PoisonSkullEffect";
inline constexpr const char* kSnowStormEffectTemplate = "SnowStormEffect";
inline constexpr const char* kShieldEffectTemplate = "ShieldEffect";
// Parts of the effects.
inline constexpr const char* kSheepTemplate = "Sheep";
inline constexpr const char* kPoisonHitTemplate = "PoisonHit";
inline constexpr const char* kIceBlockTemplate = "IceBlock";
inline constexpr float kShieldRadius = 8;

void RegisterWeaponTemplates(platform::World& world);

}  // namespace content
