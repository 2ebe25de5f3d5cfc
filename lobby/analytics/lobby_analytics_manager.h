#pragma once

#include <memory>
#include <string>

#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
class GameDataObject;
}  // namespace Template::Scriptable

namespace Lobby {

// Hands the lobby's reports to the game's analytics with the level context
// each carries, read from the save store at the moment of the report.
class Lobby_AnalyticsManager : public platform::Component {
public:
    // Authored; the running game's root asset and store when unset.
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;

    // The level context of every report.
    struct LevelContext {
        int levelNumber = 0;
        std::string levelName;
        int levelCount = 0;
        bool levelRandom = false;
        std::string levelType;  // "boss" during a boss fight, else "normal"
        int coins = 0;
        int boughtUnits = 0;
    };
    [[nodiscard]] LevelContext Context();
    // The same for other reporters: the root asset and store given, or the running game's.
    [[nodiscard]] static LevelContext ContextOf(const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData,
                                                Template::Scriptable::AbstractSavesDataObject* saveData);
    // The reward's kind as the reports name it: Coins gives "coins", ArenaItem "arenaitem".
    [[nodiscard]] static std::string RewardTypeName(ProgressionReward::ERewardType type);

    void ReportMissionCompleteData(bool isSpecial, int questPool, bool isRandom, int questInPoolID);
    void ReportMissionCollectedData(bool isSpecial, int questPool, bool isRandom, int questInPoolID);
    void ReportBattlePassData(const ProgressionReward& reward, int rewardIndex, bool isPassReward, int seasonID);
    void ReportGloryRoad(const ProgressionReward& reward, int rewardIndex);
    void ReportGetMoneyFromChest(int coinsGrabbed, int playerCoinsCount, int gemsGrabbed, int playerGemsCount);

private:
    [[nodiscard]] Template::Scriptable::AbstractSavesDataObject* Saves();
    void ReportMission(const char* actionType, bool isSpecial, int questPool, bool isRandom, int questInPoolID);
};

}  // namespace Lobby
