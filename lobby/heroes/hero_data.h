/*
 * Holds one hero's authored values and passes each to a visitor under its own key. The player's
 * roster stores just ids, experience and levels, so this record supplies the tables those numbers
 * are measured against: `levels` tells when a level is complete and `stats` gives the bonus at a
 * level. Both tables are indexed from 0 by the same level number, so their rows must stay in step.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/json_vector3_ref.h"
#include "platform/math/vector3.h"

namespace Heroes {

// One hero's authored data. Templates are names of object templates.
class HeroData : public Template::Scriptable::CustomConfigAsset {
public:
    struct HeroDataStats {
        std::int32_t power = 0;
        std::int32_t health = 0;

        HeroDataStats() = default;
        HeroDataStats(std::int32_t p, std::int32_t h) : power(p), health(h) {}
        [[nodiscard]] std::int32_t Power() const noexcept { return power; }
        [[nodiscard]] std::int32_t Health() const noexcept { return health; }

        template <class V>
        void Visit(V& v) {
            v("power", power);
            v("health", health);
        }
    };

    // The key that joins this record to the player's roster entry and to the catalogue lookup,
    // which takes the first match. It must not be -1, which the roster uses for "no hero
    // selected".
    std::int32_t id = 0;
    std::string heroName;
    // When false, GetClosedHero passes this hero over when it looks for the next one to offer.
    bool canBeOwned = true;
    std::string prefab;      // the archer unit placed beside the board
    std::string prefabBoss;  // its boss-mode model; may be empty
    std::string environment;
    std::string fxPrefab;
    std::string offerScene;
    std::string activeIcon;
    std::string disableIcon;
    float angleOffset = 0;
    // A factor on the template's own scale, so 1 leaves the authored proportion as it is.
    float scaleModify = 1;
    platform::Vector3 cameraPosOffset{};
    platform::Vector3 cameraRotOffset{};
    // Cumulative experience at which each level index begins.
    std::vector<std::int32_t> levels;
    // Bonus power and health per level index.
    std::vector<HeroDataStats> stats;

    [[nodiscard]] std::int32_t ID() const noexcept { return id; }
    [[nodiscard]] const std::string& HeroName() const noexcept { return heroName; }
    [[nodiscard]] bool CanBeOwned() const noexcept { return canBeOwned; }
    [[nodiscard]] const std::string& Prefab() const noexcept { return prefab; }
    [[nodiscard]] const std::string& PrefabBoss() const noexcept { return prefabBoss; }
    [[nodiscard]] const std::string& OfferPreview() const noexcept { return offerScene; }
    [[nodiscard]] const std::vector<std::int32_t>& GetLevelProgression() const noexcept { return levels; }
    [[nodiscard]] const std::string& ActiveIcon() const noexcept { return activeIcon; }
    [[nodiscard]] const std::string& DisableIcon() const noexcept { return disableIcon; }
    [[nodiscard]] const std::string& Environment() const noexcept { return environment; }
    [[nodiscard]] const std::string& FXPrefab() const noexcept { return fxPrefab; }
    [[nodiscard]] float AngleOffset() const noexcept { return angleOffset; }
    [[nodiscard]] float ScaleModify() const noexcept { return scaleModify; }
    [[nodiscard]] const platform::Vector3& CameraPosOffset() const noexcept { return cameraPosOffset; }
    [[nodiscard]] const platform::Vector3& CameraRotOffset() const noexcept { return cameraRotOffset; }

    // Designer aid: refills the thresholds (i(i+1)/2 - 1) and stats rows for
    // `count` levels; nothing for a count of 1 or less.
    void IterateAll(int count) {
        levels.clear();
        stats.clear();
        for (int i = 1; i < count; ++i) {
            // For i = 1, 2, 3, 4 the thresholds are 0, 2, 5, 9, so each level spans one point more
            // than the last, and the stats rows are (0, 0), (5, 2), (10, 4), (15, 6). The loop
            // starts at 1, so a count of 5 gives 4 rows.
            levels.push_back(i * (i + 1) / 2 - 1);
            stats.emplace_back(5 * (i - 1), 2 * (i - 1));
        }
    }

    // The row at `level` clamped to the table; zeros for an empty table.
    [[nodiscard]] HeroDataStats GetHeroStats(int level) const {
        // Must come before the clamp, whose upper bound would be -1 for an empty table. With 3
        // rows, level -1 reads row 0 and level 7 reads row 2.
        if (stats.empty()) return {};
        return stats[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(stats.size()) - 1))];
    }

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("heroName", heroName);
        v("canBeOwned", canBeOwned);
        v("prefab", prefab);
        v("prefabBoss", prefabBoss);
        v("environment", environment);
        v("fxPrefab", fxPrefab);
        v("offerScene", offerScene);
        v("activeIcon", activeIcon);
        v("disableIcon", disableIcon);
        v("angleOffset", angleOffset);
        v("scaleModify", scaleModify);
        JsonVector3Ref cameraPos{cameraPosOffset}, cameraRot{cameraRotOffset};
        v("cameraPosOffset", cameraPos);
        v("cameraRotOffset", cameraRot);
        v("levels", levels);
        v("stats", stats);
    }
};

}  // namespace Heroes
