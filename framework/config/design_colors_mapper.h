#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/e_unit_nation.h"
#include "framework/config/json_color_ref.h"
#include "platform/math/color.h"

namespace Keldrath_Game::Scriptable {
class SuperWeaponObject;
}

// The UI colour table: colours by archer nation, by super weapon and by reward type.
class DesignColorsMapper : public Template::Scriptable::CustomConfigAsset {
public:
    static constexpr const char* kAssetName = "DesignColorsMapper";
    // Reward types (ProgressionReward::ERewardType) the fallbacks use.
    static constexpr std::int32_t kRewardArcher = 2;
    static constexpr std::int32_t kRewardMagic = 3;

    struct NationColor {
        EUnitNation nation = EUnitNation::NoNation;
        platform::Color color;
        template <class V>
        void Visit(V& v) {
            JsonColorRef c{color};
            v("nation", nation);
            v("color", c);
        }
    };
    struct MagicColor {
        std::string weapon;  // the weapon asset's name
        platform::Color color;
        template <class V>
        void Visit(V& v) {
            JsonColorRef c{color};
            v("weapon", weapon);
            v("color", c);
        }
    };
    struct RewardColor {
        std::int32_t rewardType = 0;
        platform::Color color;
        template <class V>
        void Visit(V& v) {
            JsonColorRef c{color};
            v("rewardType", rewardType);
            v("color", c);
        }
    };

    std::vector<NationColor> nationUIColors;
    std::vector<MagicColor> magicColors;
    std::vector<RewardColor> rewardTypeColors;

    static inline std::map<EUnitNation, platform::Color> nationColorsMap;
    static inline std::map<std::string, platform::Color> weaponsColorsMap;
    static inline std::map<std::int32_t, platform::Color> rewardsColorsMap;
    static inline bool mapped = false;

    // Once per run; a key listed twice keeps its first colour.
    void GenerateMaps() const;
    // A Magic reward gives its weapon's colour; any other the colour of its type.
    [[nodiscard]] platform::Color GetColorByReward(std::int32_t rewardType,
                                                   const Keldrath_Game::Scriptable::SuperWeaponObject* magic) const;
    // The weapon's colour, else the Magic type colour.
    [[nodiscard]] platform::Color GetMagicColor(const Keldrath_Game::Scriptable::SuperWeaponObject* weapon) const;
    // The nation's colour, else the Archer type colour.
    [[nodiscard]] platform::Color GetArcherColor(EUnitNation nation) const;

    static void ResetMaps();
    // The shared colour table; an empty one when its file is missing.
    [[nodiscard]] static std::shared_ptr<DesignColorsMapper> Load(const std::string& name = kAssetName);

    template <class V>
    void Visit(V& v) {
        v("nationUIColors", nationUIColors);
        v("magicColors", magicColors);
        v("rewardTypeColors", rewardTypeColors);
    }

private:
    [[nodiscard]] static platform::Color TypeColor(std::int32_t rewardType);
};
