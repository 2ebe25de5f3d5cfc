/*
 * Turns four JSON texts into one checked arena configuration and keeps it in ConfigAssets. Load
 * returns the stored configuration if there is one; otherwise it reads the four assets and hands
 * their text to FromFiles. FromFiles parses them into plain file shapes, builds the item
 * collection first, hangs the leagues on it, and then resolves every guid through that collection.
 * Entries that fail a check are logged and then dropped, replaced or kept, so a bad entry does not
 * stop the load. A missing main file makes Load return null.
 */
#include "arena/data/arena_data_object.h"

#include <algorithm>
#include <set>

#include "arena/data/fake_player_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/items/arena_items_collection_object.h"
#include "framework/config/config_assets.h"
#include "framework/log/print.h"
#include "platform/json/json.h"

namespace Arena {

using Template::Scriptable::FakePlayerObject;
using Template::Scriptable::LegueDataObject;

namespace {

constexpr const char* kItemsAsset = "arena/ArenaItems";
constexpr const char* kLeguesAsset = "arena/Legues";
constexpr const char* kPlayersAsset = "arena/FakePlayers";

// The files' own shapes: items and leagues by value, references by guid.
struct DataFile {
    // Names its item by guid; FromFiles swaps the guid for a pointer into the collection.
    struct Opened {
        std::string item;
        std::int32_t count = 0;
        template <class V>
        void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };
    std::string baseBow;
    std::string baseHelmet;
    std::int32_t ratingScoresForWin = 10;
    std::vector<Opened> itemsToOpen;
    std::vector<ArenaDataObject::ArenaPlayerData> botsDatas;
    std::vector<float> customHealth;
    template <class V>
    void Visit(V& v) {
        v("baseBow", baseBow);
        v("baseHelmet", baseHelmet);
        v("ratingScoresForWin", ratingScoresForWin);
        v("itemsToOpen", itemsToOpen);
        v("botsDatas", botsDatas);
        v("customHealth", customHealth);
    }
};
struct ItemsFile {
    std::vector<ArenaItemObject> itemsDataBase;
    template <class V>
    void Visit(V& v) {
        v("itemsDataBase", itemsDataBase);
    }
};
struct LeguesFile {
    std::vector<LegueDataObject> legues;
    template <class V>
    void Visit(V& v) {
        v("legues", legues);
    }
};

// A failed parse is only logged. The caller still gets `out`, so the checks that follow must cope
// with default values such as empty lists and empty guids.
template <class T>
T Parse(const std::string& text, const char* what) {
    T out;
    if (!platform::FromJson(text, out)) Print::LogError(std::string("ArenaData: ") + what + " is not readable");
    return out;
}

void Problem(const std::string& text) { Print::LogError("ArenaData: " + text); }

// Copies the usable items into shared const objects, in file order. That order matters later,
// because the fallback for a base item is the first one of its kind.
std::shared_ptr<ArenaItemsCollectionObject> Items(const ItemsFile& file) {
    auto items = std::make_shared<ArenaItemsCollectionObject>();
    std::set<std::string> seen;
    for (const ArenaItemObject& item : file.itemsDataBase) {
        // The first item with a guid wins and later duplicates are dropped. The guid is recorded
        // here, before the kind is checked, so an item left out below still uses up its guid.
        if (item.guid.empty() || !seen.insert(item.guid).second) {
            Problem("an item without a guid of its own is left out (\"" + item.guid + "\")");
            continue;
        }
        if (item.itemType == ArenaItemObject::EItemType::None || static_cast<int>(item.itemType) > 3) {
            Problem("item " + item.guid + " has no slot and is left out");
            continue;
        }
        items->itemsDataBase.push_back(std::make_shared<const ArenaItemObject>(item));
    }
    return items;
}

// Keeps the leagues in file order, which is expected to be ascending by rating, since each one is
// compared only with the last one kept.
std::shared_ptr<LeguesListData> LeagueList(const LeguesFile& file) {
    auto list = std::make_shared<LeguesListData>();
    for (const LegueDataObject& legue : file.legues) {
        // Written as a negated "less than" so that equal bounds and NaN are rejected too: 100 to
        // 100 is left out.
        if (!(legue.ratingsRange.x < legue.ratingsRange.y)) {
            Problem("league " + legue.legueName + " has an empty rating range and is left out");
            continue;
        }
        // An overlap is logged but the league stays. After a league of 0 to 100, one starting at
        // 90 is reported and one starting at 100 is not, as the upper bound is exclusive.
        if (!list->legues.empty() && list->legues.back()->ratingsRange.y > legue.ratingsRange.x)
            Problem("league " + legue.legueName + " starts inside the league before it");
        if (legue.players.empty()) Problem("league " + legue.legueName + " has no ladder");
        list->legues.push_back(std::make_shared<LegueDataObject>(legue));
    }
    if (list->legues.empty()) Problem("no league");
    return list;
}

}  // namespace

// The pointer belongs to the item collection, so it must not outlive this configuration.
const LeguesListData* ArenaDataObject::Legues() const { return arenaItems ? arenaItems->legues.get() : nullptr; }

std::shared_ptr<const ArenaItemObject> ArenaDataObject::GetItem(const std::string& guid) const {
    if (guid.empty() || !arenaItems) return nullptr;
    return arenaItems->GetItem(guid);
}

std::shared_ptr<ArenaDataObject> ArenaDataObject::FromFiles(const std::string& dataText, const std::string& itemsText,
                                                            const std::string& leguesText,
                                                            const std::string& playersText) {
    auto config = std::make_shared<ArenaDataObject>();
    const auto data = Parse<DataFile>(dataText, "the configuration");
    // Must come before any GetItem call below: without the collection every guid would resolve to
    // null.
    config->arenaItems = Items(Parse<ItemsFile>(itemsText, "the item collection"));
    // The leagues are attached before BuildStrengthMap runs, so that call has both the items and
    // the leagues at hand.
    config->arenaItems->legues = LeagueList(Parse<LeguesFile>(leguesText, "the leagues"));
    (void)config->arenaItems->BuildStrengthMap();
    config->fakePlayers = std::make_shared<FakePlayerObject>(Parse<FakePlayerObject>(playersText, "the fake players"));
    if (config->fakePlayers->fakePlayers.empty()) Problem("no fake player names: they read \"Archer\"");
    if (config->fakePlayers->avatarGroups.empty()) Problem("no avatar groups: the default avatar serves");

    using Kind = ArenaItemObject::EItemType;
    // Fallback for a base item: the first of that kind in the collection, or null when it has
    // none, so baseBow and baseHelmet can still end up null.
    const auto firstOf = [&](Kind kind) -> std::shared_ptr<const ArenaItemObject> {
        for (const auto& item : config->arenaItems->itemsDataBase)
            if (item->itemType == kind) return item;
        return nullptr;
    };
    config->baseBow = config->GetItem(data.baseBow);
    // The kind is checked as well as the guid, so a helmet's guid given as the base bow also leads
    // to the fallback.
    if (!config->baseBow || config->baseBow->itemType != Kind::Weapon) {
        Problem("the base bow \"" + data.baseBow + "\" is not a weapon of the collection");
        config->baseBow = firstOf(Kind::Weapon);
    }
    config->baseHelmet = config->GetItem(data.baseHelmet);
    if (!config->baseHelmet || config->baseHelmet->itemType != Kind::Helmet) {
        Problem("the base helmet \"" + data.baseHelmet + "\" is not a helmet of the collection");
        config->baseHelmet = firstOf(Kind::Helmet);
    }
    // Unknown guids are skipped and the rest keep their file order, which sets the order in which
    // progress items are earned. The counts are taken as they are.
    for (const auto& entry : data.itemsToOpen) {
        if (auto item = config->GetItem(entry.item))
            config->itemsToOpen.push_back({item, entry.count});
        else
            Problem("progress item \"" + entry.item + "\" is not in the collection");
    }
    // Copied without looking up the equipment guids; a user of these sets has to handle a guid
    // that GetItem does not know.
    config->botsDatas = data.botsDatas;
    config->customHealth = data.customHealth;
    config->ratingScoresForWin = data.ratingScoresForWin;
    // The message shows the value from the file, while the configuration gets the nearest bound: 0
    // becomes 1 and 40 becomes 15.
    if (config->ratingScoresForWin < 1 || config->ratingScoresForWin > 15) {
        Problem("ratingScoresForWin " + std::to_string(data.ratingScoresForWin) + " is outside 1 to 15");
        config->ratingScoresForWin = std::clamp(config->ratingScoresForWin, 1, 15);
    }
    return config;
}

std::shared_ptr<const ArenaDataObject> ArenaDataObject::Load() {
    // A stored configuration is shared with every later caller, which is why it is handed out as
    // const.
    if (auto found = ConfigAssets::Find<ArenaDataObject>(kAssetName)) return found;
    // A missing asset becomes empty text. The JSON is dumped back to a string because FromFiles
    // takes text only.
    const auto text = [](const char* name) {
        auto json = ConfigAssets::ReadJson(name);
        return json ? platform::DumpJson(*json) : std::string();
    };
    const std::string data = text(kAssetName);
    // Only the main file is required here. Nothing is stored on this path, so the next call looks
    // for the file again.
    if (data.empty()) {
        Problem("no configuration file");
        return nullptr;
    }
    // Stored under the same name that Find is asked for at the top.
    return ConfigAssets::Put(kAssetName, FromFiles(data, text(kItemsAsset), text(kLeguesAsset), text(kPlayersAsset)));
}

}  // namespace Arena
