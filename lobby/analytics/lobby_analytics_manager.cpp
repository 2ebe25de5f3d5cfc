/*
 * Builds a snapshot of the player's level, coins and purchases and passes it to AnalyticsManager
 * with the details of one lobby event. Each report method returns early without an analytics
 * instance, then takes a fresh LevelContext and makes a single call. Both mission reports go
 * through ReportMission, while the battle pass and glory road reports share RewardTypeName. No
 * context is kept between reports.
 */
#include "lobby/analytics/lobby_analytics_manager.h"

#include <cctype>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/lobby_links.h"
#include "lobby/quests/quests_manager.h"
#include "services/ads/analytics_manager.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;

}  // namespace

// The store is chosen in order: the authored saveData, then the store of the authored gameData,
// then that of the running game. The result is null when the chosen root is missing or has no
// store.
Template::Scriptable::AbstractSavesDataObject* Lobby_AnalyticsManager::Saves() {
    if (saveData) return saveData;
    auto& root = gameData ? gameData : Template::Managers::GameManager::GameData;
    return root ? root->main.saves.get() : nullptr;
}

// Saves() has already applied the fallbacks; ContextOf repeats them only if it receives null,
// which matters for its outside callers.
Lobby_AnalyticsManager::LevelContext Lobby_AnalyticsManager::Context() { return ContextOf(gameData, Saves()); }

Lobby_AnalyticsManager::LevelContext Lobby_AnalyticsManager::ContextOf(
    const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData,
    Template::Scriptable::AbstractSavesDataObject* saveData) {
    LevelContext c;
    auto& root = gameData ? gameData : Template::Managers::GameManager::GameData;
    auto* saves = saveData ? saveData : root ? root->main.saves.get() : nullptr;
    // Without a store the numbers stay 0 and levelRandom stays false, and the context is still
    // returned.
    if (saves) {
        c.levelNumber = saves->GetInt(Prefs::CompletedLevels);
        c.levelCount = saves->GetInt(Prefs::StartsCount);
        c.levelRandom = saves->GetBool(Prefs::GameCompleted);
        c.coins = saves->GetInt(Prefs::Points);
        c.boughtUnits = saves->GetInt(Prefs::BuyCount);
    }
    // The level name comes from the root asset, not the store, so it can be empty while the
    // numbers are filled in.
    if (root && root->main.levelsData) c.levelName = root->main.levelsData->GetCurrentLevel();
    const auto& boss = LobbyLinks::Get().bossFightPresent;
    // The hook may be unset, so it is tested before it is called; an unset hook counts as
    // "normal".
    c.levelType = boss && boss() ? "boss" : "normal";
    return c;
}

// A value outside the listed kinds matches no case and gives an empty string.
std::string Lobby_AnalyticsManager::RewardTypeName(ERewardType type) {
    std::string name;
    switch (type) {
        case ERewardType::Coins: name = "Coins"; break;
        case ERewardType::Chest: name = "Chest"; break;
        case ERewardType::Archer: name = "Archer"; break;
        case ERewardType::Magic: name = "Magic"; break;
        case ERewardType::Gems: name = "Gems"; break;
        case ERewardType::Skipits: name = "Skipits"; break;
        case ERewardType::Hero: name = "Hero"; break;
        case ERewardType::ArenaItem: name = "ArenaItem"; break;
    }
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

void Lobby_AnalyticsManager::ReportMission(const char* actionType, bool isSpecial, int questPool, bool isRandom,
                                           int questInPoolID) {
    auto* analytics = AnalyticsManager::Instance.get();
    // Checked first, so no save data is read when there is nothing to report to.
    if (!analytics) return;
    const LevelContext c = Context();
    auto* quests = QuestsSystem::QuestsManager::Instance.get();
    // -1 stands for "no quests manager", which keeps it apart from an ID of 0.
    const int day = quests ? quests->Data().dailyQuestsID : -1;
    // The call takes questInPoolID before isRandom, the reverse of this method's own parameters.
    // Since int and bool convert to each other silently, swapping them would still compile.
    analytics->LobbyMissionReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                  "mission", actionType, c.boughtUnits, day, isSpecial, questPool, questInPoolID,
                                  isRandom);
}

void Lobby_AnalyticsManager::ReportMissionCompleteData(bool isSpecial, int questPool, bool isRandom, int questInPoolID) {
    ReportMission("mission_complete", isSpecial, questPool, isRandom, questInPoolID);
}

void Lobby_AnalyticsManager::ReportMissionCollectedData(bool isSpecial, int questPool, bool isRandom,
                                                        int questInPoolID) {
    ReportMission("mission_collected", isSpecial, questPool, isRandom, questInPoolID);
}

void Lobby_AnalyticsManager::ReportBattlePassData(const ProgressionReward& reward, int rewardIndex, bool isPassReward,
                                                  int seasonID) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const LevelContext c = Context();
    // Both the reward's position in the track and its score threshold field are sent, followed by
    // the pass flag and the season.
    analytics->LobbyBattlePassReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                     RewardTypeName(reward.rewardType), "battlepass_reward", c.boughtUnits,
                                     rewardIndex, reward.scores, isPassReward, seasonID);
}

void Lobby_AnalyticsManager::ReportGloryRoad(const ProgressionReward& reward, int rewardIndex) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const LevelContext c = Context();
    analytics->LobbyGloryRoadReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                    RewardTypeName(reward.rewardType), "glory_road_reward", c.boughtUnits,
                                    rewardIndex, reward.scores);
}

void Lobby_AnalyticsManager::ReportGetMoneyFromChest(int coinsGrabbed, int playerCoinsCount, int gemsGrabbed,
                                                     int playerGemsCount) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const LevelContext c = Context();
    // The coin and gem figures come from the caller, so the context's own coins and boughtUnits
    // are not sent here.
    analytics->LobbGetMoneyFromChestReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType,
                                           coinsGrabbed, playerCoinsCount, gemsGrabbed, playerGemsCount);
}

}  // namespace Lobby
