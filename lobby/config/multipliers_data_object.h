#pragma once

#include <cstdint>
#include <vector>

namespace Template::Scriptable {

// The progression-scaling rows: by completed-level range, the coin factor of
// scaled rewards, the levels added to archer rewards, the quests' factors and
// the income chest's capacities.
class MultipliersDataObject {
public:
    struct Multiplier {
        struct Range {
            float minimum = 0;
            float maximum = 0;
            template <class V>
            void Visit(V& v) {
                v("minimum", minimum);
                v("maximum", maximum);
            }
        };
        Range levelRange;
        float battlePassMult = 1;
        std::int32_t unitLevelAdd = 0;
        float dailyQuestMult = 1;
        float specialQuestMult = 1;
        std::int32_t chestCapacity = 0;
        std::int32_t chestGemsCapacity = 0;

        Multiplier() = default;
        // A row that only scales coins (the VIP chest).
        explicit Multiplier(float coinsMultiplier) : battlePassMult(coinsMultiplier) {}

        [[nodiscard]] float BattlePassMult() const noexcept { return battlePassMult; }
        [[nodiscard]] std::int32_t UnitLevelAdd() const noexcept { return unitLevelAdd; }
        [[nodiscard]] float DailyQuestMult() const noexcept { return dailyQuestMult; }
        [[nodiscard]] float SpecialQuestMult() const noexcept { return specialQuestMult; }
        [[nodiscard]] std::int32_t ChestCapacity() const noexcept { return chestCapacity; }
        [[nodiscard]] std::int32_t ChestGemsCapacity() const noexcept { return chestGemsCapacity; }

        template <class V>
        void Visit(V& v) {
            v("levelRange", levelRange);
            v("battlePassMult", battlePassMult);
            v("unitLevelAdd", unitLevelAdd);
            v("dailyQuestMult", dailyQuestMult);
            v("specialQuestMult", specialQuestMult);
            v("chestCapacity", chestCapacity);
            v("chestGemsCapacity", chestGemsCapacity);
        }
    };

    std::vector<Multiplier> battlePassMultipliers;

    [[nodiscard]] static const Multiplier& DefaultMultiplayer() noexcept;
    // The first row whose range holds the level, else the last row; the
    // default row for an empty table.
    [[nodiscard]] Multiplier GetMultiplyByLevel(int currentLevel) const;
    // That row's index; the last index when none holds the level, -1 for an
    // empty table.
    [[nodiscard]] int GetMultiplyRowIDByLevel(int currentLevel) const;
    // The row at the index; the default row outside the table (a saved row
    // of an older, longer table), logged.
    [[nodiscard]] Multiplier GetMultiplyByRowID(int id) const;

    template <class V>
    void Visit(V& v) {
        v("battlePassMultipliers", battlePassMultipliers);
    }
};

}  // namespace Template::Scriptable
