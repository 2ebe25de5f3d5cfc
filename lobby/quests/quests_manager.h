#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lobby/quests/quest_base.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
class GameDataObject;
}  // namespace Template::Scriptable

namespace Lobby {
class Lobby_AnalyticsManager;
class Lobby_DataController;
class Lobby_LobbyDataSO;
}  // namespace Lobby

namespace QuestsSystem {

// The daily and the special quest sets, saved as JSON members of
// Prefs::QuestsSave beside the daily missions' members: built from the
// saved record at every level-scene load, regenerated when a set ends or a
// season turns, counting the quest channel's events while enabled.
class QuestsManager : public platform::Component {
public:
    // The saved fields of one quest.
    struct SavedQuest {
        std::int32_t questID = 0;
        std::int32_t value = 0;
        bool isRewardClaimed = false;
        bool isCompleteReported = false;

        template <class V>
        void Visit(V& v) {
            v("questID", questID);
            v("value", value);
            v("isRewardClaimed", isRewardClaimed);
            v("isCompleteReported", isCompleteReported);
        }
    };

    struct QuestsData {
        struct QuestsInTimeSpan {
            std::string endDate;  // UTC, general date-and-time text
            std::int32_t questsPoolID = 0;
            bool isRandom = false;
            std::int32_t levelMultiplyRowID = 1;
            std::vector<SavedQuest> quests;

            [[nodiscard]] const std::string& EndDate() const noexcept { return endDate; }
            // Moves the end `days` days earlier; an empty end date stays empty.
            void RemoveDay(int days);

            template <class V>
            void Visit(V& v) {
                v("endDate", endDate);
                v("questsPoolID", questsPoolID);
                v("isRandom", isRandom);
                v("levelMultiplyRowID", levelMultiplyRowID);
                v("quests", quests);
            }
        };

        std::int32_t season = 0;
        std::int32_t dailyQuestsID = -1;
        std::int32_t specialQuestsID = -1;
        QuestsInTimeSpan dailyQuests;
        QuestsInTimeSpan specialQuests;

        void RemoveDay(int days) {
            dailyQuests.RemoveDay(days);
            specialQuests.RemoveDay(days);
        }
        // A copy through the saved form.
        [[nodiscard]] QuestsData Clone() const;

        template <class V>
        void Visit(V& v) {
            v("season", season);
            v("dailyQuestsID", dailyQuestsID);
            v("specialQuestsID", specialQuestsID);
            v("dailyQuests", dailyQuests);
            v("specialQuests", specialQuests);
        }
    };

    using Quests = std::vector<std::unique_ptr<QuestBase>>;

    // Quests begin at this many completed levels.
    static constexpr int kFirstLevel = 8;

    static inline platform::Ref<QuestsManager> Instance;

    // Every quest asset of every pool, without repeats; filled once per run.
    [[nodiscard]] static std::vector<std::shared_ptr<QuestDataSO>>& AllQuests();

    // Authored; the running game's root asset and its store when unset.
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    // Made beside the manager when unset.
    platform::Ref<Lobby::Lobby_AnalyticsManager> analyticsManager;
    platform::Ref<Lobby::Lobby_DataController> lobbyDataController;

    QuestsData loadedData;
    // The live record; the sets' saved quests are refreshed from the built
    // ones at every write.
    QuestsData data;
    bool regenerated = false;
    bool isSaveInProcess = false;

    [[nodiscard]] QuestsData& Data() noexcept { return data; }
    [[nodiscard]] const Quests& DailyQuests() const noexcept { return daily_; }
    [[nodiscard]] const Quests& SpecialQuests() const noexcept { return special_; }
    [[nodiscard]] bool HasSets() const noexcept { return hasSets_; }

    // Writes the record two frames later; a call while a save is pending does nothing.
    void Save();
    // Writes the record into the store now (before a caller's own file save)
    // and ends a pending save; `writeFile` also writes the store's file.
    void WriteRecord(bool writeFile);
    // Some quest of the daily, then the special set is completed and unclaimed.
    [[nodiscard]] bool IsCanGetQuest() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] const Lobby::Lobby_LobbyDataSO* LobbyData();
    [[nodiscard]] int CurrentSeason() const;
    void LoadOrGenerate(const Lobby::Lobby_LobbyDataSO& lobby);
    void GenerateAll(const Lobby::Lobby_LobbyDataSO& lobby);
    void RegenerateSet(const Lobby::Lobby_LobbyDataSO& lobby, bool isSpecial);
    void BuildSet(const QuestsData::QuestsInTimeSpan& saved, bool isSpecial, const Lobby::Lobby_LobbyDataSO& lobby);
    void ArmCompletionReport(QuestBase& quest, bool isSpecial, int pool, bool isRandom, int inPoolID);
    void FillAllQuests(const Lobby::Lobby_LobbyDataSO& lobby);
    void DisposeAll();
    platform::Routine SaveRoutine();

    Quests daily_;
    Quests special_;
    bool hasSets_ = false;
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> lobbyData_;
};

}  // namespace QuestsSystem
