#include "arena/data/arena_data_controller.h"

#include <algorithm>

#include "arena/data/arena_data_object.h"
#include "arena/data/country_flags.h"
#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/json/json.h"

namespace Arena {

using ArenaData = Arena_DataController::ArenaData;
using EItemType = ArenaItemObject::EItemType;

void ArenaData::ArenaPlayerData::SetItem(const ArenaItemObject* item, EItemType kind) {
    const std::string id = item ? item->guid : std::string();
    switch (kind) {
        case EItemType::None:
            return;
        case EItemType::Weapon:
            if (!id.empty()) itemHandID = id;
            return;
        case EItemType::Helmet:
            itemHelmetID = id;
            return;
        case EItemType::Body:
            itemBodyID = id;
            return;
    }
    Print::LogError("ArenaPlayerData: no equipment slot of kind " + Print::ToText(kind));
}

void ArenaData::AddRating(std::int32_t points) {
    const bool hard = IsHardLevel();
    oldRatingScores = ratingScores;
    ratingScores += points;
    ++roundsPlayed;
    ++winsPlayed;
    if (hard) hardLevelLooses = 0;
}

void ArenaData::RemoveRating(std::int32_t points) {
    oldRatingScores = ratingScores;
    ratingScores -= points;
    ++roundsPlayed;
    if (IsHardLevel()) ++hardLevelLooses;
}

void ArenaData::BreakWinStreak() {
    winStreak = 0;
    claimedChestsID.clear();
}

void ArenaData::AddItemProgress(const ArenaDataObject& config) {
    const ArenaDataObject::OpenedItem* next = nullptr;
    for (const auto& entry : config.itemsToOpen)
        if (entry.item && !HasItem(entry.item->guid)) {
            next = &entry;
            break;
        }
    if (!next) return;
    ++itemProgress;
    if (itemProgress >= next->count) {
        OpenItem(*next->item, true);
        itemProgress = 0;
    }
}

bool ArenaData::IsClaimed(std::int32_t id) const {
    return std::find(claimedChestsID.begin(), claimedChestsID.end(), id) != claimedChestsID.end();
}

void ArenaData::AddStreakReward(std::int32_t id) {
    if (!IsClaimed(id)) claimedChestsID.push_back(id);
}

void ArenaData::OpenItem(const ArenaItemObject& item, bool notify) {
    if (HasItem(item.guid)) return;
    openedItemsIds.push_back(item.guid);
    if (notify) hasNotViewedItems = true;
}

bool ArenaData::HasItem(const std::string& guid) const {
    return std::find(openedItemsIds.begin(), openedItemsIds.end(), guid) != openedItemsIds.end();
}

ArenaData::ArenaOpenedLegues& ArenaData::Legue(std::int32_t id) {
    AddLegue(id);
    return *std::find_if(openedLeagues.begin(), openedLeagues.end(),
                         [id](const ArenaOpenedLegues& l) { return l.legueID == id; });
}

void ArenaData::AddLegue(std::int32_t id) {
    const bool known = std::any_of(openedLeagues.begin(), openedLeagues.end(),
                                   [id](const ArenaOpenedLegues& l) { return l.legueID == id; });
    if (!known) openedLeagues.push_back({id, false});
}

bool ArenaData::IsLegueChestClaimed(std::int32_t id) { return Legue(id).isChestOpened; }

void ArenaData::OpenLegueChest(std::int32_t id) { Legue(id).Open(); }

Template::Scriptable::AbstractSavesDataObject* Arena_DataController::Store() const {
    if (saveData) return saveData;
    auto root = Template::Scriptable::GameDataObject::GetData();
    return root ? root->main.saves.get() : nullptr;
}

void Arena_DataController::Init() {
    if (isInited) return;
    Load();
    isInited = true;
}

void Arena_DataController::Load() {
    auto* store = Store();
    const std::string text = store ? store->GetString(Prefs::ArenaData) : std::string();
    ArenaData loaded;
    // An unreadable record is replaced by a new one, saved at once.
    const bool fresh = text.empty() || !platform::FromJson(text, loaded);
    data = fresh ? ArenaData{} : std::move(loaded);
    hasRecord_ = true;
    if (fresh) Save();
    // Every player owns the base bow and helmet; the bow is taken up again
    // when nothing is in hand. These reach the store with the next save.
    if (data.playerData.itemHandID.empty() && baseBow) {
        data.playerData.SetItem(baseBow.get(), EItemType::Weapon);
        data.OpenItem(*baseBow, false);
    }
    if (baseHelmet && !data.HasItem(baseHelmet->guid)) data.OpenItem(*baseHelmet, false);
    data.playerCountry = CountryFlagIndex(world().device().regionCode);
}

void Arena_DataController::Save() {
    auto* store = Store();
    if (!hasRecord_ || !store) {
        Print::LogError("DATA NULL");
        return;
    }
    (void)store->SetPref(Prefs::ArenaData, PrefValue(platform::ToJson(data)));
    (void)store->Save();
    Print::Log("Save");
}

void Arena_DataController::SetAnimated() {
    data.SetRating();
    Save();
}

void Arena_DataController::UpdatePlayerName(const std::string& text) {
    data.UpdatePlayerName(text);
    Save();
}

}  // namespace Arena
