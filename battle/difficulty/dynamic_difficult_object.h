/*
 * Holds the numbers that tune the difficulty model and the types that shape them. The solution,
 * fine and part fields feed DifficultyData, which turns results and armies into one value;
 * positiveData and negativeData then let GetData turn that value into a TargetData. Visit hands
 * the fields to a visitor by name, nested types included, and a field the visitor does not set
 * keeps its initial value. With the initial ranges both multipliers stay at 1.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/difficulty/difficulty_data.h"

// Tuning of the difficulty model (authored in "config/DynamicDifficultObject.json").
class DynamicDifficultObject {
public:
    static constexpr const char* kAssetName = "DynamicDifficultObject";

    // A pair of factors in which 1 means no change. The constructor takes the damage first; both
    // arguments are floats, so swapping them would compile.
    struct TargetData {
        float arrowDamageModify = 1;
        float hitChanceModify = 1;

        TargetData() = default;
        TargetData(float damage, float hitChance) : arrowDamageModify(damage), hitChanceModify(hitChance) {}
        [[nodiscard]] float ArrowDamageModify() const noexcept { return arrowDamageModify; }
        [[nodiscard]] float HitChanceModify() const noexcept { return hitChanceModify; }
        bool operator==(const TargetData&) const = default;

        template <class V>
        void Visit(V& v) {
            v("arrowDamageModify", arrowDamageModify);
            v("hitChanceModify", hitChanceModify);
        }
    };

    // A multiplier range: `min` at the inner point `thirdPoint`, `max` at the extreme (-1 or 1).
    struct CustomRange {
        // These are the two ends of a blend, not a lower and an upper bound, so min may be the
        // larger: min 1 and max 0.6 give 0.8 halfway.
        float min = 1;
        float max = 1;
        // Belongs between 0 and the extreme of its side, so it is negative in negativeData. At 0
        // the blend begins as soon as the value leaves 0.
        float thirdPoint = 0;
        [[nodiscard]] float Min() const noexcept { return min; }
        [[nodiscard]] float Max() const noexcept { return max; }
        [[nodiscard]] float ThirdPoint() const noexcept { return thirdPoint; }

        template <class V>
        void Visit(V& v) {
            v("min", min);
            v("max", max);
            v("thirdPoint", thirdPoint);
        }
    };

    // The ranges for one side of the scale; each multiplier has its own inner point, so one can
    // start to change before the other.
    struct ProportionData {
        CustomRange arrowDamageRange;
        CustomRange hitChanceRange;
        [[nodiscard]] const CustomRange& ArrowDamageRange() const noexcept { return arrowDamageRange; }
        [[nodiscard]] const CustomRange& HitChanceRange() const noexcept { return hitChanceRange; }

        template <class V>
        void Visit(V& v) {
            v("arrowDamageRange", arrowDamageRange);
            v("hitChanceRange", hitChanceRange);
        }
    };

    // The expected army (L^a + b·L) / c of completed level L, and the dead zone of the comparison.
    struct PerfectArmyModifiers {
        // With the initial a, b and c the expected army is L itself.
        float a = 1;
        float b = 0;
        // The divisor: at 0 the formula is not finite, and the army comparison then returns 0.
        float c = 1;
        // Fractions of the expected army, not whole percents: with -0.1 and 0.2, an army of 11
        // against 10 gives 0.1 and counts as equal. With both at 0 there is no dead zone.
        float leftPercent = 0;
        float rightPercent = 0;
        [[nodiscard]] float A() const noexcept { return a; }
        [[nodiscard]] float B() const noexcept { return b; }
        [[nodiscard]] float C() const noexcept { return c; }
        [[nodiscard]] float LeftPercent() const noexcept { return leftPercent; }
        [[nodiscard]] float RightPercent() const noexcept { return rightPercent; }

        template <class V>
        void Visit(V& v) {
            v("a", a);
            v("b", b);
            v("c", c);
            v("leftPercent", leftPercent);
            v("rightPercent", rightPercent);
        }
    };

    // Used for values above 0, with its extreme at 1; negativeData serves values below 0. A value
    // of exactly 0 uses neither.
    ProportionData positiveData;
    ProportionData negativeData;
    // The last level's shot count must reach this number before the hit chance (negative side) or
    // the damage (positive side) is changed.
    int maxEnemyShootsCount = 0;
    // Taken off once for each loss since the latest win when a battle starts.
    float looseFine = 0;
    // Stored as the size of the step and negated on use, so a positive number lowers the
    // difficulty after two or more losses in the history.
    float difficultSolutionSub = 0;
    // Added when the history holds no loss.
    float difficultSolutionAdd = 0;
    // Used with its own sign, unlike difficultSolutionSub, so it must be negative to lower the
    // difficulty.
    float difficultSolutionLoseAfterWins = 0;
    // Weight of the army comparison in the lasting value at the level's end. The next field weighs
    // the same comparison in the battle part, which is rebuilt for each battle.
    float staticDifficultPart = 0;
    float staticDifficultPartStart = 0;
    // Weight of the step taken from the win and loss history.
    float analyticsSolutionPart = 0;
    float playerBadArmyModify = 0;
    float playerSuperArmyModify = 0;
    // The model starts above this number of completed levels, not at it: with 10, the first level
    // it works in is the one played after 11 are completed.
    int startLevel = 10;
    // Selects the yardstick for the player's army: the enemy's strength when set, the formula of
    // perfectArmyModifiers otherwise.
    bool perfectArmyIsEnemy = false;
    PerfectArmyModifiers perfectArmyModifiers;
    bool debug = false;
    // Input of both developer commands. Its newest shot count decides whether the gated
    // multipliers move at all.
    Gameplay::DifficultyData debugDifficult;
    TargetData targetDataDebug;
    bool debugSO = false;

    [[nodiscard]] float LooseFine() const noexcept { return looseFine; }
    [[nodiscard]] float DifficultSolutionSub() const noexcept { return difficultSolutionSub; }
    [[nodiscard]] float DifficultSolutionAdd() const noexcept { return difficultSolutionAdd; }
    [[nodiscard]] float DifficultSolutionLoseAfterWins() const noexcept { return difficultSolutionLoseAfterWins; }
    [[nodiscard]] float StaticDifficultPart() const noexcept { return staticDifficultPart; }
    [[nodiscard]] float StaticDifficultPartStart() const noexcept { return staticDifficultPartStart; }
    [[nodiscard]] float AnalyticsSolutionPart() const noexcept { return analyticsSolutionPart; }
    [[nodiscard]] const PerfectArmyModifiers& ArmyModifiers() const noexcept { return perfectArmyModifiers; }
    [[nodiscard]] float PlayerBadArmyModify() const noexcept { return playerBadArmyModify; }
    [[nodiscard]] float PlayerSuperArmyModify() const noexcept { return playerSuperArmyModify; }
    [[nodiscard]] int StartLevel() const noexcept { return startLevel; }
    [[nodiscard]] bool PerfectArmyIsEnemy() const noexcept { return perfectArmyIsEnemy; }
    [[nodiscard]] bool DebugSo() const noexcept { return debugSO; }

    // The enemy hit-chance and player damage multipliers for a record.
    [[nodiscard]] TargetData GetData(const Gameplay::DifficultyData& data) const;

    // Developer commands: they act only in a developer build (Device::isDebugBuild).
    void DebugCalculate();
    // Writes the multipliers of `debugDifficult`, less 1, for a sweep of its
    // lasting value from -1 to 1 as a semicolon-separated table into the data
    // folder. Returns the file's path; empty when not written.
    std::string ExportData() const;

    // The named asset, read once and shared; code defaults when the file is missing.
    [[nodiscard]] static std::shared_ptr<DynamicDifficultObject> Load(const std::string& name = kAssetName);

    // A field not listed here is never seen by a visitor, so a new one needs its line. The strings
    // are the names the visitor gets, and changing one breaks the match with data stored under the
    // old name.
    template <class V>
    void Visit(V& v) {
        v("positiveData", positiveData);
        v("negativeData", negativeData);
        v("maxEnemyShootsCount", maxEnemyShootsCount);
        v("looseFine", looseFine);
        v("difficultSolutionSub", difficultSolutionSub);
        v("difficultSolutionAdd", difficultSolutionAdd);
        v("difficultSolutionLoseAfterWins", difficultSolutionLoseAfterWins);
        v("staticDifficultPart", staticDifficultPart);
        v("staticDifficultPartStart", staticDifficultPartStart);
        v("analyticsSolutionPart", analyticsSolutionPart);
        v("playerBadArmyModify", playerBadArmyModify);
        v("playerSuperArmyModify", playerSuperArmyModify);
        v("startLevel", startLevel);
        v("perfectArmyIsEnemy", perfectArmyIsEnemy);
        v("perfectArmyModifiers", perfectArmyModifiers);
        v("debug", debug);
        v("debugDifficult", debugDifficult);
        v("targetDataDebug", targetDataDebug);
        v("debugSO", debugSO);
    }
};
