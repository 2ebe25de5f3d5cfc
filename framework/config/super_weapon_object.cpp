/*
 * Loads a super weapon's data once per name: a stored asset is returned as it is, otherwise the
 * file is read, named and stored.
 */
#include "framework/config/super_weapon_object.h"

#include "framework/config/config_assets.h"

namespace Keldrath_Game::Scriptable {

std::shared_ptr<SuperWeaponObject> SuperWeaponObject::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<SuperWeaponObject>(name)) return found;
    auto asset = std::make_shared<SuperWeaponObject>();
    if (!ConfigAssets::Read(name, *asset)) return nullptr;
    // Set by hand because Visit does not carry the name.
    asset->name = name;
    return ConfigAssets::Put(name, asset);
}

}  // namespace Keldrath_Game::Scriptable
