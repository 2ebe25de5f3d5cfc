#pragma once

namespace platform {
class World;
}

namespace content {

// The super weapons' effect templates, by the names their assets give in
// `effectPrefab`. A weapon whose effect is not registered refuses to fire.
inline constexpr const char* kBombEffectTemplate = "BombEffect";
inline constexpr const char* kSuperBombEffectTemplate = "SuperBombEffect";

void RegisterWeaponTemplates(platform::World& world);

}  // namespace content
