#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arena/data/legue_data_object.h"

// The arena leagues in ascending order of rating.
class LeguesListData {
public:
    using Legue = std::shared_ptr<Template::Scriptable::LegueDataObject>;

    std::vector<Legue> legues;

    // The league whose range holds the rating; below the first league's
    // range the first league, at or above the last one's the last league.
    // Null without leagues.
    [[nodiscard]] Template::Scriptable::LegueDataObject* CalcualteLegue(std::int32_t rating) const;
    [[nodiscard]] Template::Scriptable::LegueDataObject* GetLastLegue() const;
    // Position of the league in the list, -1 when not listed.
    [[nodiscard]] std::int32_t IndexOf(const Template::Scriptable::LegueDataObject* legue) const;
    void ClearAvalilableArmorsLists();
    // Into the first league whose strength range holds the build strictly;
    // a build no league holds is dropped.
    void PutArmorInLegue(const Arena::ArenaItemsCollectionObject::ArmorData& build);
};
