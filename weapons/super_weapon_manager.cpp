#include "weapons/super_weapon_manager.h"

#include "battle/bastion/battle_hooks.h"
#include "platform/core/static_reset.h"

namespace Keldrath_Game::SuperWeapons {

KELDRATH_STATIC_RESET(SuperWeaponManager) { SuperWeaponManager::Instance = nullptr; }

void SuperWeaponManager::Awake() {
    Instance = this;
    platform::Ref<SuperWeaponManager> self(this);
    demoCheck_ = Gameplay::BattleHooks::AddDemoCheck([self] { return self && self->IsDemo(); });
}

void SuperWeaponManager::OnDestroy() { Gameplay::BattleHooks::RemoveDemoCheck(demoCheck_); }

}  // namespace Keldrath_Game::SuperWeapons
