/*
 * Picks a root asset's name by the saved Level. The first call reads the table and takes the save
 * store into statics that later calls reuse, until the static reset drops them.
 */
#include "framework/config/game_datas_manager_object.h"

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"

namespace Template::Scriptable {

KELDRATH_STATIC_RESET(GameDatasManagerObject) {
    GameDatasManagerObject::Instance.reset();
    GameDatasManagerObject::SavesData.reset();
    GameDatasManagerObject::IsNull = false;
}

std::string GameDatasManagerObject::GetGameDataByLevel() {
    // IsNull remembers a failed read, so the table is not tried again on each call.
    if (!Instance && !IsNull) {
        SavesData = GameDataObject::GetData(true)->main.saves;
        auto asset = std::make_shared<GameDatasManagerObject>();
        if (ConfigAssets::Read(kAssetName, *asset)) Instance = asset;
        else IsNull = true;
    }
    if (Instance && SavesData) {
        const int level = SavesData->GetInt(Prefs::Level);
        // The first named match wins: with {3, ""} before {3, "A"}, level 3 gives "A".
        for (const auto& entry : Instance->gameDatas)
            if (entry.levelID == level && !entry.gameData.empty()) return entry.gameData;
    }
    return GameDataObject::kStandardName;
}

}  // namespace Template::Scriptable
