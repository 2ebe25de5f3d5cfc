/*
 * Keeps the player's arena progress as one record in memory for each save store, and moves it to
 * and from that store as JSON. Controllers on the same store work on the same record, so a change
 * by one is seen at once by the others. A controller has to load before it may save. The record's
 * own methods change only memory; their caller decides when to save.
 */
#include "arena/data/arena_data_controller.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "arena/data/arena_data_object.h"
#include "arena/data/arena_nickname.h"
#include "arena/data/country_flags.h"
#include "arena/items/arena_items_collection_object.h"
#include "framework/save/saves_data_object_json.h"
#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/io/device.h"
#include "platform/json/json.h"

namespace Arena {

using ArenaData = Arena_DataController::ArenaData;
using EItemType = ArenaItemObject::EItemType;

namespace {

// The record every controller of this world shares, by store.
std::map<const void*, std::shared_ptr<ArenaData>>& SharedRecords() {
    // Keyed by the store's address; controllers without a store share the entry for null.
    static std::map<const void*, std::shared_ptr<ArenaData>> records;
    return records;
}

// A stored record that does not read is kept beside the save file before a
// new one replaces it, so a damaged record can still be looked at or mended.
void KeepUnreadableAside(const std::string& text) {
    auto& world = platform::World::Current();
    const std::string base = Template::Scriptable::SavesDataObjectJson::Path + ".arena-unreadable-" +
                             world.clock().UtcNow().ToString("yyyyMMdd'-'HHmmss");
    std::string target = base;
    // The time stamp is only exact to the second, so a second file in the same second gets "-2",
    // the next "-3".
    for (int n = 2; world.files().Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (world.files().WriteText(target, text))
        Print::LogWarning("ArenaData: the unreadable arena record was kept in " + target);
    else
        Print::LogError("ArenaData: the unreadable arena record could not be kept aside");
}

}  // namespace

// The keys are bare addresses: without this, a new store placed at an old address would find the
// earlier record.
KELDRATH_STATIC_RESET(ArenaSharedRecords) { SharedRecords().clear(); }

// A null item empties the helmet or body slot, but the weapon slot ignores it, so the hand keeps
// its last weapon.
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
    // Asked before the rating and counters move, so the answer belongs to the state in which the
    // round was won.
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
    // The claims belong to the streak, so the same rewards can be claimed again in the next one.
    claimedChestsID.clear();
}

// Counts towards the first item in configuration order that is not owned yet. With a count of 3,
// two calls only raise the progress and the third opens the item and returns it to 0. If that item
// is gained another way at progress 2, the 2 carries over to the next item.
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
    // An item already owned does not raise the notice again.
    if (HasItem(item.guid)) return;
    openedItemsIds.push_back(item.guid);
    if (notify) hasNotViewedItems = true;
}

bool ArenaData::HasItem(const std::string& guid) const {
    return std::find(openedItemsIds.begin(), openedItemsIds.end(), guid) != openedItemsIds.end();
}

// Adds the league when it is unknown, so the search below always finds one. The reference points
// into a vector: adding another league may invalidate it.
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

// Not const, because asking about an unknown league adds it as unclaimed.
bool ArenaData::IsLegueChestClaimed(std::int32_t id) { return Legue(id).isChestOpened; }

void ArenaData::OpenLegueChest(std::int32_t id) { Legue(id).Open(); }

Template::Scriptable::AbstractSavesDataObject* Arena_DataController::Store() const {
    // A store set on the controller takes precedence over the one in the root configuration.
    if (saveData) return saveData;
    auto root = Template::Scriptable::GameDataObject::GetData();
    return root ? root->main.saves.get() : nullptr;
}

// Creates an empty record on first use without reading the store. The record sits behind a
// pointer, so references to it survive when the map grows.
ArenaData& Arena_DataController::Data() {
    auto& slot = SharedRecords()[Store()];
    if (!slot) slot = std::make_shared<ArenaData>();
    return *slot;
}

std::int32_t Arena_DataController::CalcualtePower(const ArenaData::ArenaPlayerData& playerData) const {
    const ArenaItemsCollectionObject* items = arenaDataObject ? arenaDataObject->ArenaItems() : nullptr;
    const auto find = [&](const std::string& guid) -> const ArenaItemObject* {
        if (!items || guid.empty()) return nullptr;
        return items->GetItem(guid).get();
    };
    // An empty or unknown weapon is the base bow; other unknown pieces add nothing.
    const ArenaItemObject* weapon = find(playerData.itemHandID);
    if (!weapon) weapon = baseBow.get();
    float sum = 0;
    for (const ArenaItemObject* item : {weapon, find(playerData.itemBodyID), find(playerData.itemHelmetID)})
        if (item) sum += item->Strength();
    // Rounded before the multiplication, so power is a multiple of ten: a sum of 12.6 gives 130.
    // In the default rounding mode halves go to the even number, so 12.5 gives 120.
    return static_cast<std::int32_t>(std::nearbyint(sum)) * 10;
}

// The controller lives on a temporary object, so the callback must not keep a reference to it.
void Arena_DataController::WithRecord(const std::function<void(Arena_DataController&)>& use) {
    auto& world = platform::World::Current();
    platform::GameObject& holder = world.CreateObject("ArenaRecord");
    auto* record = holder.AddComponent<Arena_DataController>();
    record->UpdateData();
    use(*record);
    world.Destroy(holder);
}

void Arena_DataController::Init() {
    if (isInited) return;
    Load();
    isInited = true;
}

void Arena_DataController::Load() {
    // The configuration's base items and data serve where none were set.
    if (!arenaDataObject) arenaDataObject = ArenaDataObject::Load();
    if (arenaDataObject && !baseBow) baseBow = arenaDataObject->baseBow;
    if (arenaDataObject && !baseHelmet) baseHelmet = arenaDataObject->baseHelmet;
    auto* store = Store();
    const std::string text = store ? store->GetString(Prefs::ArenaData) : std::string();
    // Parsed into a local first, so a half-read text does not reach the shared record.
    ArenaData loaded;
    // An unreadable record is kept aside and replaced by a new one, saved at once.
    const bool unreadable = !text.empty() && !platform::FromJson(text, loaded);
    if (unreadable) KeepUnreadableAside(text);
    const bool fresh = text.empty() || unreadable;
    ArenaData& data = Data();
    // Overwrites the shared record in place: other controllers see the loaded state at once, and
    // changes not yet put into the store are lost.
    data = fresh ? ArenaData{} : std::move(loaded);
    // Has to be set before the save below, which refuses to run without it.
    hasRecord_ = true;
    if (fresh) Save();
    // Every player owns the base bow and helmet; the bow is taken up again
    // when nothing is in hand. These reach the store with the next save.
    if (data.playerData.itemHandID.empty() && baseBow) {
        data.playerData.SetItem(baseBow.get(), EItemType::Weapon);
        // Opened without notice, since a base item is not news to the player.
        data.OpenItem(*baseBow, false);
    }
    if (baseHelmet && !data.HasItem(baseHelmet->guid)) data.OpenItem(*baseHelmet, false);
    // Taken from the device on each load, replacing the stored country.
    data.playerCountry = CountryFlagIndex(world().device().regionCode);
}

void Arena_DataController::Save() {
    auto* store = Store();
    // Data() would hand out an empty record before a load; this check keeps it from overwriting
    // the stored one.
    if (!hasRecord_ || !store) {
        Print::LogError("DATA NULL");
        return;
    }
    (void)store->SetPref(Prefs::ArenaData, PrefValue(platform::ToJson(Data())));
    (void)store->Save();
    Print::Log("Save");
}

// Puts the record into the store without calling the store's own Save, which is left to a later
// call.
void Arena_DataController::Write() {
    auto* store = Store();
    if (!hasRecord_ || !store) {
        Print::LogError("DATA NULL");
        return;
    }
    (void)store->SetPref(Prefs::ArenaData, PrefValue(platform::ToJson(Data())));
}

void Arena_DataController::SetAnimated() {
    Data().SetRating();
    Save();
}

bool Arena_DataController::UpdatePlayerName(const std::string& text) {
    // The name window checks the same rules; this is the last word before the save.
    const auto name = ArenaNickname::Clean(text);
    if (!name) {
        Print::LogWarning("ArenaData: a nickname outside the rules is not saved");
        return false;
    }
    // The cleaned form is stored, not the text as typed; a refused name leaves the old one in
    // place.
    Data().UpdatePlayerName(*name);
    Save();
    return true;
}

}  // namespace Arena
