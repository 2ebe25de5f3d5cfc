/*
 * Picks a scaling row by level or by row index, falling back to a default row so that callers get
 * a usable one. The lookup by level goes through the index lookup, so both agree on the row.
 */
#include "lobby/config/multipliers_data_object.h"

#include <string>

#include "platform/core/world.h"
#include "platform/log/log.h"

namespace Template::Scriptable {

const MultipliersDataObject::Multiplier& MultipliersDataObject::DefaultMultiplayer() noexcept {
    static const Multiplier row;
    return row;
}

int MultipliersDataObject::GetMultiplyRowIDByLevel(int currentLevel) const {
    const auto level = static_cast<float>(currentLevel);
    for (std::size_t i = 0; i < battlePassMultipliers.size(); ++i) {
        const auto& r = battlePassMultipliers[i].levelRange;
        // Both ends count, so with ranges 0 to 10 and 10 to 20, level 10 takes the first row.
        if (r.minimum <= level && level <= r.maximum) return static_cast<int>(i);
    }
    // A level in a gap or below the first range also lands on the last row, so ranges should cover
    // every level from the lowest up.
    return static_cast<int>(battlePassMultipliers.size()) - 1;
}

MultipliersDataObject::Multiplier MultipliersDataObject::GetMultiplyByLevel(int currentLevel) const {
    const int id = GetMultiplyRowIDByLevel(currentLevel);
    return id < 0 ? DefaultMultiplayer() : battlePassMultipliers[static_cast<std::size_t>(id)];
}

MultipliersDataObject::Multiplier MultipliersDataObject::GetMultiplyByRowID(int id) const {
    if (id >= 0 && id < static_cast<int>(battlePassMultipliers.size()))
        return battlePassMultipliers[static_cast<std::size_t>(id)];
    if (platform::World* world = platform::World::TryCurrent())
        world->log().Error("multipliers: no row " + std::to_string(id) + " of " +
                           std::to_string(battlePassMultipliers.size()) + ", the default row is used");
    return DefaultMultiplayer();
}

}  // namespace Template::Scriptable
