/*
 * Maps a difficulty record to two multipliers and loads the tuning asset behind that mapping.
 * GetData picks the negative or positive ranges by the sign of the record's value and blends each
 * multiplier between the range's inner point and the extreme. A multiplier whose range is not
 * reached, or whose shot condition fails, stays at 1. The developer commands call the same GetData
 * on debugDifficult, so they show what a battle with that record would get.
 */
#include "battle/difficulty/dynamic_difficult_object.h"

#include <cstdio>

#include "framework/config/config_assets.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/math/mathf.h"

namespace {

using Range = DynamicDifficultObject::CustomRange;

// How far v has gone from the range's inner point toward the extreme.
float Toward(float v, float thirdPoint, float extreme) {
    // A range that starts at the extreme has no width: its min is used, and a division by zero is
    // avoided.
    if (thirdPoint == extreme) return 0;
    // On the negative side both differences are negative and the signs cancel: v = -0.7 between
    // -0.4 and -1 gives 0.5.
    return platform::Mathf::Clamp01((v - thirdPoint) / (extreme - thirdPoint));
}

float Blend(const Range& r, float v, float extreme) {
    return platform::Mathf::Lerp(r.min, r.max, Toward(v, r.thirdPoint, extreme));
}

bool DeveloperBuild() {
    auto* world = platform::World::TryCurrent();
    return world && world->device().isDebugBuild;
}

}  // namespace

DynamicDifficultObject::TargetData DynamicDifficultObject::GetData(const Gameplay::DifficultyData& data) const {
    const float v = data.DifficultLevel();
    const bool shotGate = data.GetLastEnemyShootCount() >= maxEnemyShootsCount;
    float damage = 1;
    float hitChance = 1;
    if (v < 0) {
        const auto& r = negativeData;
        // The shot count gates the hit chance on this side and the damage on the positive side;
        // the other multiplier follows the value alone.
        if (v <= r.hitChanceRange.thirdPoint && shotGate) hitChance = Blend(r.hitChanceRange, v, -1);
        if (v <= r.arrowDamageRange.thirdPoint) damage = Blend(r.arrowDamageRange, v, -1);
    } else if (v > 0) {
        const auto& r = positiveData;
        if (v >= r.arrowDamageRange.thirdPoint && shotGate) damage = Blend(r.arrowDamageRange, v, 1);
        if (v >= r.hitChanceRange.thirdPoint) hitChance = Blend(r.hitChanceRange, v, 1);
    }
    return TargetData(damage, hitChance);
}

void DynamicDifficultObject::DebugCalculate() {
    if (DeveloperBuild()) targetDataDebug = GetData(debugDifficult);
}

std::string DynamicDifficultObject::ExportData() const {
    if (!DeveloperBuild()) return {};
    std::string table = "difficultLevel;arrowDamageModify;hitChanceModify\n";
    Gameplay::DifficultyData row = debugDifficult;
    // With the battle part at 0, the value GetData works with equals the first column of the row.
    row.dynamicDifficultLevel = 0;
    // Counting in whole tenths gives 21 rows that meet -1, 0 and 1 exactly, with no rounding error
    // building up.
    for (int i = -10; i <= 10; ++i) {
        row.difficultLevel = static_cast<float>(i) / 10;
        const TargetData t = GetData(row);
        char line[96];
        std::snprintf(line, sizeof line, "%.1f;%.4f;%.4f\n", row.difficultLevel, t.arrowDamageModify - 1,
                      t.hitChanceModify - 1);
        table += line;
    }
    auto& files = platform::World::Current().files();
    const std::string path = files.DataPath() + "/DifficultExport.csv";
    if (!files.WriteText(path, table)) {
        Print::LogError("DynamicDifficultObject: export to " + path + " failed");
        return {};
    }
    Print::Log("DynamicDifficultObject: exported " + path);
    return path;
}

std::shared_ptr<DynamicDifficultObject> DynamicDifficultObject::Load(const std::string& name) {
    if (auto found = ConfigAssets::Find<DynamicDifficultObject>(name)) return found;
    auto asset = std::make_shared<DynamicDifficultObject>();
    if (!ConfigAssets::Read(name, *asset)) Print::LogWarning("DynamicDifficultObject: asset " + name + " missing");
    return ConfigAssets::Put(name, asset);
}
