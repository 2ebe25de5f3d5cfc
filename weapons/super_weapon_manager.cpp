#include "weapons/super_weapon_manager.h"

#include "platform/core/static_reset.h"

namespace Keldrath_Game::SuperWeapons {

KELDRATH_STATIC_RESET(SuperWeaponManager) { SuperWeaponManager::Instance = nullptr; }

}  // namespace Keldrath_Game::SuperWeapons
