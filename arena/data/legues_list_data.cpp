/*
 * Finds leagues by rating, strength or address by walking one ordered vector from the front, so
 * the order of its entries settles overlaps and decides which league counts as first and last.
 */
#include "arena/data/legues_list_data.h"

using Template::Scriptable::LegueDataObject;

LegueDataObject* LeguesListData::CalcualteLegue(std::int32_t rating) const {
    if (legues.empty()) return nullptr;
    const auto r = static_cast<float>(rating);
    for (const Legue& l : legues)
        if (l && l->ratingsRange.x <= r && r < l->ratingsRange.y) return l.get();
    // A rating under the first range (the rating has no floor) is the first league's.
    if (legues.front() && r < legues.front()->ratingsRange.x) return legues.front().get();
    // With ranges 0-100 and 100-200, a rating of 100 is already found in the second range, while
    // 200 ends here.
    return GetLastLegue();
}

LegueDataObject* LeguesListData::GetLastLegue() const { return legues.empty() ? nullptr : legues.back().get(); }

std::int32_t LeguesListData::IndexOf(const LegueDataObject* legue) const {
    for (std::size_t i = 0; i < legues.size(); ++i)
        if (legues[i].get() == legue) return static_cast<std::int32_t>(i);
    return -1;
}

void LeguesListData::ClearAvalilableArmorsLists() {
    for (const Legue& l : legues)
        if (l) l->ClearAvailableBuilds();
}

void LeguesListData::PutArmorInLegue(const Arena::ArenaItemsCollectionObject::ArmorData& build) {
    // Both bounds are exclusive, unlike the rating test above: with ranges 0-10 and 10-20, a build
    // of exactly 10 joins neither.
    for (const Legue& l : legues)
        if (l && l->legueStrengthRange.x < build.strength && build.strength < l->legueStrengthRange.y) {
            l->AddAvailableArmorBuild(build);
            return;
        }
}
