#pragma once

namespace platform {
class World;
}

namespace content {

// The lobby's weapon page: header, the paged grid of weapon cards, arrows and
// the random-weapon offer. The lobby places it on its magic tab.
inline constexpr const char* kWeaponPageTemplate = "WeaponPage";
inline constexpr const char* kWeaponPageSheetTemplate = "WeaponPage Sheet";
inline constexpr const char* kWeaponCardTemplate = "WeaponPage Card";

void RegisterWeaponPage(platform::World& world);

}  // namespace content
