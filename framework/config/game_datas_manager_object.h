#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "framework/config/level_and_game_data.h"

namespace Template::Scriptable {

class AbstractSavesDataObject;

// "GameTypes": chooses a root asset by the saved Level.
class GameDatasManagerObject : public CustomConfigAsset {
public:
    static constexpr const char* kAssetName = "GameTypes";

    std::vector<LevelAndGameData> gameDatas;

    static inline std::shared_ptr<GameDatasManagerObject> Instance;
    static inline std::shared_ptr<AbstractSavesDataObject> SavesData;
    static inline bool IsNull = false;

    // The name of the root asset for the saved Level; "GameData" without a match.
    [[nodiscard]] static std::string GetGameDataByLevel();

    template <class V>
    void Visit(V& v) {
        v("gameDatas", gameDatas);
    }
};

}  // namespace Template::Scriptable
