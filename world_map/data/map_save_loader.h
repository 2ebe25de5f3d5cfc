#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/levels/map_data.h"
#include "platform/core/component.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}
namespace Keldrath_Game::Scriptable {
class LevelsRegionsData;
}

namespace Map {

// The map scene's door to the map progress: forwards to the level plan, which
// owns the live record, and to the save store.
class mapSaveLoader : public platform::Component {
public:
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> saveData;
    std::shared_ptr<Keldrath_Game::Scriptable::LevelsRegionsData> regions;

    [[nodiscard]] bool mustBeAnimateMap() const;
    [[nodiscard]] mapData& MapData() const;
    [[nodiscard]] bool IsRandom() const;
    void ConfigureVisibility() const;
    bool SaveMapData(const mapData& data) const;
    mapData& LoadData() const;
    bool SaveData() const;
    [[nodiscard]] std::string GetLevel() const;
    [[nodiscard]] int CompletedLevels() const;
    [[nodiscard]] std::vector<Map::MapItems::MapItemCords>& PickupedItems() const;
    // The current region's name; empty without a plan or regions.
    [[nodiscard]] std::string GetRegion() const;
};

}  // namespace Map
