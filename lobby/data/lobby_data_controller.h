#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Lobby {

class Lobby_AnalyticsManager;
class Lobby_LobbyDataSO;
struct Lobby_ChestSO;

// Owner of the lobby's saved record (JSON text in Prefs::LobbyData). Each
// owner loads the record at its first Init and writes its whole record back.
class Lobby_DataController : public platform::Component {
public:
    struct LobbyData {
        struct Inventory {
            struct ChestTime {
                std::int32_t chestID = -1;
                bool isShowed = false;
                ProgressionReward::EChestType chestType = ProgressionReward::EChestType::Wood;
                std::string endTime;
                std::int32_t chestCounter = 0;
                template <class V>
                void Visit(V& v) {
                    v("chestID", chestID);
                    v("isShowed", isShowed);
                    v("chestType", chestType);
                    v("endTime", endTime);
                    v("chestCounter", chestCounter);
                }
            };

            std::vector<ChestTime> chestsTime;
            std::int32_t chestCounter = 0;

            // A timed chest of the chest's type ending after the next timing;
            // false when a chest of that type already waits.
            bool AddChest(const Lobby_ChestSO& chest, const Lobby_LobbyDataSO& lobbyData);
            bool AddTimeChest(ProgressionReward::EChestType type, const std::string& endTime, std::int32_t id,
                              std::int32_t counter);

            template <class V>
            void Visit(V& v) {
                v("chestsTime", chestsTime);
                v("chestCounter", chestCounter);
            }
        };

        struct GloryToRoadData {
            std::vector<std::int32_t> takedItems;
            template <class V>
            void Visit(V& v) {
                v("takedItems", takedItems);
            }
        };

        struct BattlePassRoadData {
            std::int32_t playerSeason = 0;
            std::int32_t randomSeason = 0;
            bool isRandomSeason = false;
            std::int32_t levelMultiplyRowID = -1;
            std::string nextSeasonTime;
            std::int32_t seasonsCounter = 2;
            bool isFirstSeasonComplete = false;
            std::int32_t scores = 0;
            platform::Event<> OnChangeBattlePassData;

            void AddScores(std::int32_t points);

            template <class V>
            void Visit(V& v) {
                v("playerSeason", playerSeason);
                v("randomSeason", randomSeason);
                v("isRandomSeason", isRandomSeason);
                v("levelMultiplyRowID", levelMultiplyRowID);
                v("nextSeasonTime", nextSeasonTime);
                v("seasonsCounter", seasonsCounter);
                v("isFirstSeasonComplete", isFirstSeasonComplete);
                v("scores", scores);
            }
        };

        Inventory inventoryData;
        GloryToRoadData gloryToRoadData;
        BattlePassRoadData battlePassRoadData;
        std::string lastCoinsTimeStamp;
        std::string version;

        template <class V>
        void Visit(V& v) {
            v("inventoryData", inventoryData);
            v("gloryToRoadData", gloryToRoadData);
            v("battlePassRoadData", battlePassRoadData);
            v("lastCoinsTimeStamp", lastCoinsTimeStamp);
            v("version", version);
        }
    };

    LobbyData data;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    platform::Event<> OnLobbyDataChanged;
    bool isFirstLobbyGenerated = false;
    bool isInited = false;
    Lobby_AnalyticsManager* analyticsManager = nullptr;

    // Loads (or on the first run creates) the record; once per instance.
    void Init(Template::Scriptable::AbstractSavesDataObject* saves, const Lobby_LobbyDataSO* lobbyData,
              Lobby_AnalyticsManager* listener);
    // Writes the record and the save file.
    void Save();
    // One card of the reward's hero: a hero not owned yet is selected and
    // announced; every card adds one experience point.
    void AddHero(const ProgressionReward& reward);
    void ChangeData();
};

}  // namespace Lobby
