/*
 * Holds the authored data of a super weapon as plain fields, which Visit ties to the keys of the
 * data file. Load fills an asset through Visit and hands out the shared copy, and game code reads
 * it through the const getters. Since the fields are public and the asset is shared, a change made
 * by one holder shows up for the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/custom_config_asset.h"

namespace Keldrath_Game::Scriptable {

// One super weapon's authored data. Templates and the icon are names.
class SuperWeaponObject : public Template::Scriptable::CustomConfigAsset {
public:
    // Not part of Visit: Load copies it from the requested name, so an asset built without Load
    // has it empty.
    std::string name;  // the asset's own name; keys the weapon colours
    std::string weaponName;   // localization key
    std::string description;  // localization key
    std::string prepareEffectPrefab;
    std::string effectPrefab;
    std::string icon;
    std::int32_t turnsToReUse = 1;
    std::int32_t id = 0;
    std::int32_t openID = 0;
    std::int32_t levelsToOpen = 5;
    bool hided = false;
    bool useOnPlayerOnly = false;

    // The text getters return references into this asset, so keep the shared pointer for as long
    // as such a reference is in use.
    [[nodiscard]] const std::string& WeaponName() const noexcept { return weaponName; }
    [[nodiscard]] const std::string& WeaponDescription() const noexcept { return description; }
    [[nodiscard]] const std::string& PreparePrefab() const noexcept { return prepareEffectPrefab; }
    [[nodiscard]] const std::string& Prefab() const noexcept { return effectPrefab; }
    [[nodiscard]] const std::string& Icon() const noexcept { return icon; }
    [[nodiscard]] std::int32_t ReuseTurns() const noexcept { return turnsToReUse; }
    [[nodiscard]] std::int32_t ID() const noexcept { return id; }
    [[nodiscard]] std::int32_t OpenID() const noexcept { return openID; }
    [[nodiscard]] std::int32_t LevelsToOpen() const noexcept { return levelsToOpen; }
    [[nodiscard]] bool Hided() const noexcept { return hided; }
    [[nodiscard]] bool UseOnPlayerOnly() const noexcept { return useOnPlayerOnly; }

    // The shared asset of that name; null when there is no such file.
    [[nodiscard]] static std::shared_ptr<SuperWeaponObject> Load(const std::string& name);

    // The quoted keys are the file format: renaming a field is harmless, but changing its key cuts
    // it off from existing data files.
    template <class V>
    void Visit(V& v) {
        v("weaponName", weaponName);
        v("description", description);
        v("prepareEffectPrefab", prepareEffectPrefab);
        v("effectPrefab", effectPrefab);
        v("icon", icon);
        v("turnsToReUse", turnsToReUse);
        v("id", id);
        v("openID", openID);
        v("levelsToOpen", levelsToOpen);
        v("hided", hided);
        v("useOnPlayerOnly", useOnPlayerOnly);
    }
};

}  // namespace Keldrath_Game::Scriptable
