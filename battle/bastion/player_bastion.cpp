#include "battle/bastion/player_bastion.h"

#include "battle/bastion/aim_drag.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

namespace Keldrath_Game::Gameplay {

float Player_Bastion::GetDist() const { return AimDrag::Dist(startPoint, world().input().pointer()); }

float Player_Bastion::GetForce() const { return AimDrag::Pull(GetDist(), forceSence); }

float Player_Bastion::GetAngle() const { return AimDrag::Angle(startPoint, world().input().pointer()); }

void Player_Bastion::MoveTrajectoryToCenter() {
    BastionMans* m = mans.get();
    if (!m) return;
    platform::Vector3 sum{};
    int count = 0;
    for (const auto& man : m->Arrowmans) {
        if (!man) continue;
        sum = sum + man->transform().position();
        ++count;
    }
    if (count > 0) trajectoryOffcet = sum / static_cast<float>(count);
}

void Player_Bastion::CheckFinal() {
    BastionMans* m = mans.get();
    if (!m || !m->Arrowmans.empty()) return;
    if (auto* screens = Template::Managers::UIManager::Instance.get())
        screens->Loose();
    else
        Template::Managers::GameManager::OnLevelEnd(false);  // a scene without screens still ends
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (Bastion* enemy = level->Enemy()) enemy->PlayDance();
}

}  // namespace Keldrath_Game::Gameplay
