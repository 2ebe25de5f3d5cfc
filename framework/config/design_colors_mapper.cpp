/*
 * Answers colour lookups from static maps filled once from an asset's authored lists. The public
 * getters call GenerateMaps first, then fall from the specific colour to the reward type's colour
 * and finally to white. The maps belong to the class, so until ResetMaps runs every instance reads
 * the colours of whichever one filled them.
 */
#include "framework/config/design_colors_mapper.h"

#include "framework/config/config_assets.h"
#include "framework/config/super_weapon_object.h"
#include "platform/core/static_reset.h"

KELDRATH_STATIC_RESET(DesignColorsMapper) { DesignColorsMapper::ResetMaps(); }

void DesignColorsMapper::ResetMaps() {
    nationColorsMap.clear();
    weaponsColorsMap.clear();
    rewardsColorsMap.clear();
    mapped = false;
}

void DesignColorsMapper::GenerateMaps() const {
    if (mapped) return;
    for (const auto& e : nationUIColors) nationColorsMap.emplace(e.nation, e.color);
    for (const auto& e : magicColors) weaponsColorsMap.emplace(e.weapon, e.color);
    for (const auto& e : rewardTypeColors) rewardsColorsMap.emplace(e.rewardType, e.color);
    mapped = true;
}

// Reads the map as it stands, so callers must run GenerateMaps first.
platform::Color DesignColorsMapper::TypeColor(std::int32_t rewardType) {
    // An unlisted type is a gap in the data; white keeps the view readable.
    auto it = rewardsColorsMap.find(rewardType);
    return it == rewardsColorsMap.end() ? platform::Color::White() : it->second;
}

platform::Color DesignColorsMapper::GetColorByReward(std::int32_t rewardType,
                                                     const Keldrath_Game::Scriptable::SuperWeaponObject* magic) const {
    GenerateMaps();
    if (rewardType == kRewardMagic) return GetMagicColor(magic);
    return TypeColor(rewardType);
}

platform::Color DesignColorsMapper::GetMagicColor(const Keldrath_Game::Scriptable::SuperWeaponObject* weapon) const {
    GenerateMaps();
    if (weapon) {
        if (auto it = weaponsColorsMap.find(weapon->name); it != weaponsColorsMap.end()) return it->second;
    }
    // Reached for a null weapon and for a name with no colour of its own.
    return TypeColor(kRewardMagic);
}

platform::Color DesignColorsMapper::GetArcherColor(EUnitNation nation) const {
    GenerateMaps();
    if (auto it = nationColorsMap.find(nation); it != nationColorsMap.end()) return it->second;
    return TypeColor(kRewardArcher);
}

std::shared_ptr<DesignColorsMapper> DesignColorsMapper::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<DesignColorsMapper>(name)) return found;
    auto asset = std::make_shared<DesignColorsMapper>();
    (void)ConfigAssets::Read(name, *asset);
    // Registered even when the read failed, so later calls share this object and do not try the
    // file again until the cache is cleared.
    return ConfigAssets::Put(name, asset);
}
