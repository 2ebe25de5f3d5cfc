#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "arena/data/arena_data_controller.h"
#include "arena/data/legue_data_object.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Arena {

class ArenaDataObject;

// Builds the match's opponent once, when the match is created: identity, a
// rating near the player's, the equipment it fights with, the look it is
// shown wearing and the skill its aim reads; and the player's own row.
class ArenaAccountsBuilderService : public platform::Component {
public:
    using Equipment = Arena_DataController::ArenaData::ArenaPlayerData;
    using League = Template::Scriptable::LegueDataObject;

    // A league row with the league of its rating.
    struct ArenaPlayer : League::LeguePlayer {
        const League* legue = nullptr;

        ArenaPlayer() = default;
        ArenaPlayer(std::int32_t country, std::string name, std::int32_t rating, std::int32_t power, std::string avatar,
                    const League* league)
            : LeguePlayer(country, std::move(name), rating, power, std::move(avatar)), legue(league) {}
    };

    static constexpr const char* kPlayerAvatar = "avatar_player";

    // A set skill for the opponent instead of the one from the ratings.
    bool customDebugSkill = false;
    float customSkillValue = 0;

    // Raised whenever the player's row is rebuilt.
    platform::Event<> OnAccountDataChanged;

    // Draws, from the world's generator in this order: the strength's noise,
    // the hard match's extra, the look's three pieces, the rating offset,
    // then country, name and avatar.
    void Init(Arena_DataController& controller, std::shared_ptr<const ArenaDataObject> configuration);
    void CreatePlayer();
    void MatchmakeEquipAndRandom(const League& league, float strength);
    // A fake name, then a fake avatar.
    [[nodiscard]] std::pair<std::string, std::string> GetRandomPlayer();

    [[nodiscard]] const ArenaPlayer& LeguePlayerEnemy() const noexcept { return leguePlayerEnemy_; }
    [[nodiscard]] const ArenaPlayer& LeguePlayerLocal() const noexcept { return leguePlayerLocal_; }
    [[nodiscard]] const Equipment& EnemyEquipmentData() const noexcept { return enemyEquipmentData_; }
    [[nodiscard]] const Equipment& RandomEquipment() const noexcept { return randomEquipment_; }
    [[nodiscard]] float EnemySkill() const noexcept { return enemySkill_; }
    [[nodiscard]] const League* PlayerLegue() const noexcept { return playerLegue_; }
    [[nodiscard]] const ArenaDataObject* Configuration() const noexcept { return config_.get(); }

    // The hard match's addition to the opponent's skill, by the streak and the hard matches lost.
    [[nodiscard]] static float HardBonus(std::int32_t winStreak, std::int32_t hardLevelLooses) noexcept;
    // Where the rating lies in the league's range, 0 for a range of no width.
    [[nodiscard]] static float RangePercent(const League& league, std::int32_t rating);

private:
    platform::Ref<Arena_DataController> controller_;
    std::shared_ptr<const ArenaDataObject> config_;
    const League* playerLegue_ = nullptr;
    Equipment enemyEquipmentData_;
    Equipment randomEquipment_;
    ArenaPlayer leguePlayerEnemy_;
    ArenaPlayer leguePlayerLocal_;
    float enemySkill_ = 0;
};

}  // namespace Arena
