/*
 * Names the battlefield weapon effects and declares a registration function for each, so a caller
 * registers an effect in its world first and can then find the template there by the same
 * constant.
 */
#pragma once

namespace platform {
class World;
}

namespace content {

// The effects that throw the battlefield about, under their assets' names.
inline constexpr const char* kMeteorEffectTemplate = "MeteorEffect";
inline constexpr const char* kFallingStarEffectTemplate = "FallingStarEffect";
inline constexpr const char* kFireStormEffectTemplate = "FireStormEffect";
inline constexpr const char* kUfoEffectTemplate = "UfoEffect";
inline constexpr const char* kBlackHoleEffectTemplate = "BlackHoleEffect";

void RegisterMeteorEffect(platform::World& world);
void RegisterFallingStarEffect(platform::World& world);
void RegisterFireStormEffect(platform::World& world);
void RegisterUfoEffect(platform::World& world);
void RegisterBlackHoleEffect(platform::World& world);

}  // namespace content
