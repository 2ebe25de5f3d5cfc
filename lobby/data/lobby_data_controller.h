#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// Owner of the lobby's saved record (JSON text in Prefs::LobbyData). Every
// controller on one save store works on one shared record: the lobby, the
// level's screens and the quests each change it and each save writes it
// whole, so no copy brings back what another already took.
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

                [[nodiscard]] const std::string& EndTime() const noexcept { return endTime; }
                [[nodiscard]] ProgressionReward::EChestType ChestType() const noexcept { return chestType; }
                [[nodiscard]] std::int32_t ChestID() const noexcept { return chestID; }
                [[nodiscard]] bool IsShowed() const noexcept { return isShowed; }
                [[nodiscard]] std::int32_t ChestCounter() const noexcept { return chestCounter; }
                void SetNewEndTime(std::string text) { endTime = std::move(text); }
                void ShowSelf() noexcept { isShowed = true; }
                // A chest reward of this chest (by id, else one of its type);
                // none when the configuration has neither.
                [[nodiscard]] ProgressionReward GenerateReward(const Lobby_LobbyDataSO& lobbyData) const;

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
            void AddDebugChest(const Lobby_ChestSO& chest);
            void RemoveChest(const ChestTime& chest);
            // A chest not seen yet (unless onlyToOpen) or one whose time is up.
            [[nodiscard]] bool HasChests(bool onlyToOpen) const;
            [[nodiscard]] const std::vector<ChestTime>& ChestsTime() const noexcept { return chestsTime; }

            template <class V>
            void Visit(V& v) {
                v("chestsTime", chestsTime);
                v("chestCounter", chestCounter);
            }
        };

        struct GloryToRoadData {
            std::vector<std::int32_t> takedItems;
            platform::Event<> OnGloryRoadChange;

            void AddItem(const ProgressionReward& reward);
            [[nodiscard]] bool HaveItem(std::int32_t scores) const;
            void RemoveItem(std::int32_t scores);
            [[nodiscard]] const std::vector<std::int32_t>& TakedItems() const noexcept { return takedItems; }

            template <class V>
            void Visit(V& v) {
                v("takedItems", takedItems);
            }
        };

        struct BattlePassRoadData {
            // One step taken, known by its points threshold.
            struct Item {
                std::int32_t scores = 0;
                bool normalTaked = false;
                bool passTaked = false;

                void Take(bool isPass) { (isPass ? passTaked : normalTaked) = true; }
                template <class V>
                void Visit(V& v) {
                    v("scores", scores);
                    v("normalTaked", normalTaked);
                    v("passTaked", passTaked);
                }
            };

            std::int32_t playerSeason = 0;
            std::int32_t randomSeason = 0;
            bool isRandomSeason = false;
            std::int32_t levelMultiplyRowID = -1;
            std::string nextSeasonTime;
            std::int32_t seasonsCounter = 2;
            bool isFirstSeasonComplete = false;
            std::vector<Item> takedItems;
            std::int32_t scores = 0;
            platform::Event<> OnChangeBattlePassData;
            platform::Event<int, int> OnAddedScores;

            [[nodiscard]] std::int32_t ActualSeason() const noexcept {
                return isRandomSeason ? randomSeason : playerSeason;
            }
            [[nodiscard]] std::int32_t Scores() const noexcept { return scores; }
            [[nodiscard]] std::int32_t SeasonsCounter() const noexcept { return seasonsCounter; }
            [[nodiscard]] std::int32_t LevelMultiplyRowID() const noexcept { return levelMultiplyRowID; }

            // Season set-up at every first Init; true when anything changed.
            bool SetSeason(int actualSeason, const Lobby_LobbyDataSO& lobbyData, int currentLevel);
            void SetSeasonMultiply(const Lobby_LobbyDataSO& lobbyData, int currentLevel);
            void ChestFirstSeasonTutorial(const Lobby_LobbyDataSO& lobbyData);
            void AddScores(std::int32_t points);
            void AddScoresAnimated(std::int32_t points);
            [[nodiscard]] bool IsTakedNormal(std::int32_t stepScores) const;
            [[nodiscard]] bool IsTakedPass(std::int32_t stepScores) const;
            void TakePass(std::int32_t stepScores, bool isPass);
            // Ends the season at the next set-up.
            void ChangeNextSeasonValue();

            template <class V>
            void Visit(V& v) {
                v("playerSeason", playerSeason);
                v("randomSeason", randomSeason);
                v("isRandomSeason", isRandomSeason);
                v("levelMultiplyRowID", levelMultiplyRowID);
                v("nextSeasonTime", nextSeasonTime);
                v("seasonsCounter", seasonsCounter);
                v("isFirstSeasonComplete", isFirstSeasonComplete);
                v("takedItems", takedItems);
                v("scores", scores);
            }

        private:
            void ResetSeasonProgress();
        };

        Inventory inventoryData;
        GloryToRoadData gloryToRoadData;
        BattlePassRoadData battlePassRoadData;
        std::string lastCoinsTimeStamp;
        std::string version;

        [[nodiscard]] Inventory& InventoryData() noexcept { return inventoryData; }
        [[nodiscard]] GloryToRoadData& GloryToRoad() noexcept { return gloryToRoadData; }
        [[nodiscard]] BattlePassRoadData& BattlePassRoad() noexcept { return battlePassRoadData; }
        [[nodiscard]] const std::string& LastCoinsTimeStamp() const noexcept { return lastCoinsTimeStamp; }
        void SetTimeStamp(std::string text) { lastCoinsTimeStamp = std::move(text); }
        void SetVersion(std::string text) { version = std::move(text); }

        template <class V>
        void Visit(V& v) {
            v("inventoryData", inventoryData);
            v("gloryToRoadData", gloryToRoadData);
            v("battlePassRoadData", battlePassRoadData);
            v("lastCoinsTimeStamp", lastCoinsTimeStamp);
            v("version", version);
        }
    };

    // The record of one save store with its one change event and its one
    // hook on the quest channel; dropped when another writer replaces the
    // stored text (a reset), so the next Init reads it again.
    struct SharedRecord;

    // Loads (or on the first run creates) the shared record; once per instance.
    void Init(Template::Scriptable::AbstractSavesDataObject* saves, const Lobby_LobbyDataSO* lobbyData,
              Lobby_AnalyticsManager* listener);
    // Writes the record and the save file; "DATA NULL" without a store.
    void Save();
    void ChangeData();
    void DisableFirstEnter();

    [[nodiscard]] LobbyData& Data();
    [[nodiscard]] platform::Event<>& OnLobbyDataChanged();
    [[nodiscard]] bool IsFirstLobbyGenerated() const;
    [[nodiscard]] bool IsInited() const noexcept { return isInited_; }
    [[nodiscard]] Template::Scriptable::AbstractSavesDataObject* SaveData() const noexcept { return saveData_; }
    [[nodiscard]] Lobby_AnalyticsManager* AnalyticsManager() const noexcept { return analyticsManager_; }

    // Grants (every one saves the lobby record at its end where it says so).
    void TakeReward(const ProgressionReward& reward, bool updateCounter);
    // The same with `mark` (a caller's note that the step is taken) run before the one save.
    void TakeReward(const ProgressionReward& reward, bool updateCounter, const std::function<void()>& mark);
    // Every card `count` times, then `mark` (a caller's note that the chest
    // is taken), then one save: a closed game keeps both or neither.
    void AddChestReward(const ProgressionReward& chestReward, const std::function<void()>& mark = {});
    void AddMoney(int count, bool updateCounter);
    void AddGems(int count, bool updateCounter);
    // On the board when it has a free cell, else into its storage; without a
    // board into the stored board record's storage.
    void AddUnit(const ProgressionReward& reward);
    void AddMagic(const ProgressionReward& reward);
    // One card of the reward's hero: a hero not owned yet is selected and
    // announced; every card adds one experience point.
    void AddHero(const ProgressionReward& reward);
    void AddSkipIt(const ProgressionReward& reward);
    // An arena item, through the arena's slot; false when nothing was granted.
    bool OpenEquipment(const ProgressionReward& reward);

    // Progression checks and operations.
    void AddBattlePassPoints(int points);
    [[nodiscard]] bool IsGloryWindowOpened() const;
    [[nodiscard]] bool IsCanGetGloryRoad(const Lobby_LobbyDataSO& lobbyData);
    [[nodiscard]] bool IsCanGetRewardHBattlePass(const Lobby_LobbyDataSO& lobbyData);
    void NextSeason();

    // Reports, forwarded to the lobby analytics when there is one.
    void ReportMissionCollect(bool isSpecial, int questPool, bool isRandom, int questInPoolID);
    void ReportMissionComplete(bool isSpecial, int questPool, bool isRandom, int questInPoolID);
    void ReportGloryRoad(const ProgressionReward& reward, int rewardIndex);
    void ReportBattlePass(const ProgressionReward& reward, int rewardIndex, bool isPass);
    void ReportGrabChest(int calculatedCoins, int calculatedGems);

    // Forgets every shared record (a new world, or the store was cleared).
    static void DropRecords();

private:
    void Grant(const ProgressionReward& reward, bool updateCounter);

    std::shared_ptr<SharedRecord> record_;
    Template::Scriptable::AbstractSavesDataObject* saveData_ = nullptr;
    Lobby_AnalyticsManager* analyticsManager_ = nullptr;
    bool isInited_ = false;
};

}  // namespace Lobby
