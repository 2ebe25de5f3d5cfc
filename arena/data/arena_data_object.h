#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/data/arena_data_controller.h"
#include "framework/config/arena_item_object.h"

class LeguesListData;

namespace Template::Scriptable {
class FakePlayerObject;
class LegueDataObject;
}  // namespace Template::Scriptable

namespace Arena {

class ArenaItemsCollectionObject;

// The arena's authored configuration ("config/arena/ArenaData.json" with the
// item collection, the leagues and the fake players it names), checked at load.
class ArenaDataObject {
public:
    static constexpr const char* kAssetName = "arena/ArenaData";

    using ArenaPlayerData = Arena_DataController::ArenaData::ArenaPlayerData;

    struct OpenedItem {
        std::shared_ptr<const ArenaItemObject> item;
        std::int32_t count = 0;
    };

    std::shared_ptr<ArenaItemsCollectionObject> arenaItems;
    std::shared_ptr<Template::Scriptable::FakePlayerObject> fakePlayers;
    std::shared_ptr<const ArenaItemObject> baseBow;
    std::shared_ptr<const ArenaItemObject> baseHelmet;
    std::vector<OpenedItem> itemsToOpen;
    std::vector<ArenaPlayerData> botsDatas;
    std::vector<float> customHealth;
    std::int32_t ratingScoresForWin = 10;

    [[nodiscard]] const std::vector<OpenedItem>& ProgressItems() const noexcept { return itemsToOpen; }
    [[nodiscard]] const std::vector<ArenaPlayerData>& BotsDatas() const noexcept { return botsDatas; }
    [[nodiscard]] const std::vector<float>& CustomHealth() const noexcept { return customHealth; }
    [[nodiscard]] std::int32_t RatingScoresForWin() const noexcept { return ratingScoresForWin; }
    [[nodiscard]] const ArenaItemsCollectionObject* ArenaItems() const noexcept { return arenaItems.get(); }
    [[nodiscard]] const LeguesListData* Legues() const;
    // The item of that guid; null for an empty or unknown one.
    [[nodiscard]] std::shared_ptr<const ArenaItemObject> GetItem(const std::string& guid) const;

    // The game's configuration, read once per world from the assets; null
    // (logged) when its file is missing.
    [[nodiscard]] static std::shared_ptr<const ArenaDataObject> Load();
    // Builds the configuration from the four files' JSON, logging what does
    // not check out and leaving it out or putting a fallback in its place.
    [[nodiscard]] static std::shared_ptr<ArenaDataObject> FromFiles(const std::string& dataText,
                                                                    const std::string& itemsText,
                                                                    const std::string& leguesText,
                                                                    const std::string& playersText);
};

}  // namespace Arena
