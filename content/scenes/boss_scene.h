#pragma once

namespace platform {
class Scene;
}

namespace Keldrath_Game::Gameplay {
class Player_Bastion;
}

namespace content {

// The boss fight of a boss level, beside its merge board: the root content
// object with its level settings, one walking boss and three towers, the
// boss camera's views, the projectile parent, the fight's manager and its
// canvas (start, aim controls, tower counter, win and lose screens).
void BuildBossFight(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player);

}  // namespace content
