#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace Keldrath_Game::Gameplay {
class Player_Bastion;
}

namespace content {

// The boss levels with a fight of their own; any other boss level has the
// walking giant of the first region.
inline constexpr const char* kDragonLevel = "Level Boss 2";
inline constexpr const char* kHorseRiderLevel = "Level Boss 3";
inline constexpr const char* kGenieLevel = "Level Boss 4";
inline constexpr const char* kLaserManLevel = "Level Boss 5";
// A later region's boss level this build has a fight for.
[[nodiscard]] inline bool IsBuiltBossFight(const std::string& level) {
    return level == kDragonLevel || level == kHorseRiderLevel || level == kGenieLevel || level == kLaserManLevel;
}

// The boss fight of a boss level, beside its merge board: the root content
// object (named after the level) with its level settings, the level's boss and three towers, the
// boss camera's views, the projectile parent, the fight's manager and its
// canvas (start, aim controls, tower counter, win and lose screens).
void BuildBossFight(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player, const std::string& level);

}  // namespace content
