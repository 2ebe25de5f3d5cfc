/*
 * Owns the daily and special quest sets: loads them from the save or draws new ones, builds the
 * live quests and writes their progress back. Awake runs LoadOrGenerate and then BuildSet;
 * loadedData is what was read or drawn, data is the record being kept, and daily_ and special_
 * hold the live quests in the same order as data. A quest's OnUpdateQuest requests a Save, and
 * requests close together share one write. Enabling and disabling the component switches the
 * quests' counting on and off.
 */
#include "lobby/quests/quests_manager.h"

#include <algorithm>
#include <limits>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/shared_record_text.h"
#include "lobby/analytics/lobby_analytics_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/date_time.h"

namespace QuestsSystem {

KELDRATH_STATIC_RESET(QuestsManager) {
    QuestsManager::Instance = nullptr;
    // FillAllQuests skips a list that is already filled, so without this the earlier assets would
    // stay in use.
    QuestsManager::AllQuests().clear();
}

namespace {

platform::DateTime UtcNow() { return platform::World::Current().clock().UtcNow(); }

// A cursor step that cannot wrap to a negative index.
std::int32_t NextCursor(std::int32_t cursor) {
    // Any negative cursor steps to 0 and 4 steps to 5; the int32 maximum stays put, since adding
    // one would overflow.
    return cursor == std::numeric_limits<std::int32_t>::max() ? cursor : std::max(cursor, -1) + 1;
}

}  // namespace

std::vector<std::shared_ptr<QuestDataSO>>& QuestsManager::AllQuests() {
    static std::vector<std::shared_ptr<QuestDataSO>> all = [] {
        std::vector<std::shared_ptr<QuestDataSO>> v;
        v.reserve(100);
        return v;
    }();
    return all;
}

// Moves the end earlier by that many days; a negative count moves it later.
void QuestsManager::QuestsData::QuestsInTimeSpan::RemoveDay(int days) {
    if (endDate.empty()) return;
    platform::DateTime end;
    // Text that is not a date is left as it is.
    if (!platform::DateTime::TryParse(endDate, end)) return;
    // As a double: negating the lowest int overflows. Dates saturate at the calendar's ends.
    endDate = end.AddDays(-static_cast<double>(days)).ToString("G");
}

QuestsManager::QuestsData QuestsManager::QuestsData::Clone() const {
    QuestsData copy;
    (void)platform::FromJsonValue(platform::ToJsonValue(*this), copy);
    return copy;
}

const Lobby::Lobby_LobbyDataSO* QuestsManager::LobbyData() {
    // A lookup that finds nothing is not remembered, so the next call tries again.
    if (!lobbyData_) {
        const std::string name =
            gameData && !gameData->main.lobbyData.empty() ? gameData->main.lobbyData : "LobbyData";
        lobbyData_ = Lobby::Lobby_LobbyDataSO::Get(name);
    }
    return lobbyData_.get();
}

int QuestsManager::CurrentSeason() const {
    auto* controller = lobbyDataController.get();
    // Without a controller the season reads as 0. The value is stamped into the record and later
    // compared with it to decide whether the quests still belong to the current season.
    return controller ? controller->Data().battlePassRoadData.seasonsCounter : 0;
}

// Gathers the assets named by the four pool lists, which BuildSet then searches by questUID.
void QuestsManager::FillAllQuests(const Lobby::Lobby_LobbyDataSO& lobby) {
    auto& all = AllQuests();
    if (!all.empty()) return;
    for (const auto* list : {&lobby.dailyQuestsControlled, &lobby.specialQuestsControlled, &lobby.dailyQuestsRandom,
                             &lobby.specialQuestsRandom})
        for (const auto& pool : *list)
            for (const std::string& name : pool.questsItems) {
                auto asset = QuestDataSO::Get(name);
                if (!asset) {
                    platform::LogError("Quest asset " + name + " is missing");
                    continue;
                }
                // Pointers are compared: a name listed in several pools comes back from the config
                // cache as the same asset and is kept once.
                if (std::find(all.begin(), all.end(), asset) == all.end()) all.push_back(asset);
            }
}

void QuestsManager::Awake() {
    Instance = this;
    if (!gameData) gameData = Template::Managers::GameManager::GameData;
    if (!saveData && gameData) saveData = gameData->main.saves.get();
    const Lobby::Lobby_LobbyDataSO* lobby = LobbyData();
    if (lobby) FillAllQuests(*lobby);
    // Returning here leaves hasSets_ unset, so before the first level is reached there are no
    // quests to show or claim.
    if (!saveData || !lobby || saveData->GetInt(Prefs::CompletedLevels) < kFirstLevel) return;

    if (!analyticsManager) analyticsManager = gameObject().AddComponent<Lobby::Lobby_AnalyticsManager>();
    if (!lobbyDataController) lobbyDataController = gameObject().AddComponent<Lobby::Lobby_DataController>();
    // Has to come before LoadOrGenerate, whose season check reads the controller's data.
    lobbyDataController->Init(saveData, lobby, analyticsManager.get());

    LoadOrGenerate(*lobby);
    data = QuestsData{};
    data.season = CurrentSeason();
    // The cursors are carried into the kept record, so the next draw continues from the last pool
    // instead of starting over.
    data.dailyQuestsID = loadedData.dailyQuestsID;
    data.specialQuestsID = loadedData.specialQuestsID;
    BuildSet(loadedData.dailyQuests, false, *lobby);
    BuildSet(loadedData.specialQuests, true, *lobby);
    hasSets_ = true;
    // Requested only after both sets are built, because the write takes its content from data and
    // the live quests.
    if (regenerated) Save();
}

void QuestsManager::LoadOrGenerate(const Lobby::Lobby_LobbyDataSO& lobby) {
    const std::string text = saveData->GetString(Prefs::QuestsSave);
    // The key also holds the daily missions' members: a text without the
    // quests' members is no quest record.
    if (text.empty() || !SharedRecordText::HasMember(text, "dailyQuests")) {
        if (!text.empty() && !platform::ParseJson(text).value_or(platform::Json()).is_object())
            platform::LogWarning("QuestsSave is not a JSON object: the quests start again");
        GenerateAll(lobby);
        return;
    }
    loadedData = QuestsData{};
    // An unreadable record, one from another season or one without daily quests is dropped whole,
    // cursors included.
    if (!platform::FromJson(text, loadedData) || loadedData.dailyQuests.quests.empty() ||
        loadedData.season != CurrentSeason()) {
        GenerateAll(lobby);
        return;
    }
    const platform::DateTime now = UtcNow();
    // An unreadable end counts as expired. So does one too far ahead, as after a clock was set
    // back: with now in year Y, an end in Y+1 is kept, since a set drawn in late December may end
    // there, and one in Y+2 is replaced.
    const auto expired = [&](const QuestsData::QuestsInTimeSpan& set) {
        platform::DateTime end;
        if (!platform::DateTime::TryParse(set.endDate, end)) return true;
        return end < now || end.Year() > now.Year() + 1;
    };
    // The sets expire separately: a daily redraw leaves the special quests and their progress
    // alone.
    if (expired(loadedData.dailyQuests)) RegenerateSet(lobby, false);
    if (expired(loadedData.specialQuests)) RegenerateSet(lobby, true);
}

void QuestsManager::GenerateAll(const Lobby::Lobby_LobbyDataSO& lobby) {
    loadedData = QuestsData{};
    RegenerateSet(lobby, false);
    RegenerateSet(lobby, true);
    regenerated = true;
}

void QuestsManager::RegenerateSet(const Lobby::Lobby_LobbyDataSO& lobby, bool isSpecial) {
    QuestsData::QuestsInTimeSpan set;
    // The multiplier row is fixed when the set is drawn; levels completed later do not change the
    // rewards of a running set.
    set.levelMultiplyRowID = lobby.Multipliers().GetMultiplyRowIDByLevel(saveData->GetInt(Prefs::CompletedLevels));
    // A reference, so the step below is stored in loadedData and reaches the save with it.
    std::int32_t& cursor = isSpecial ? loadedData.specialQuestsID : loadedData.dailyQuestsID;
    cursor = NextCursor(cursor);
    const auto& controlled = isSpecial ? lobby.specialQuestsControlled : lobby.dailyQuestsControlled;
    const auto& random = isSpecial ? lobby.specialQuestsRandom : lobby.dailyQuestsRandom;
    const Lobby::Lobby_LobbyDataSO::QuestsDummy* pool = nullptr;
    // Controlled pools are used first and in order: with three of them, cursors 0, 1 and 2 take
    // one each, and from 3 on a random pool is drawn.
    if (cursor < static_cast<std::int32_t>(controlled.size())) {
        pool = &controlled[static_cast<std::size_t>(cursor)];
        set.questsPoolID = cursor;
    } else if (!random.empty()) {
        // The indexing below relies on Range leaving out its upper bound.
        const int index = world().random().Range(0, static_cast<int>(random.size()));
        pool = &random[static_cast<std::size_t>(index)];
        set.questsPoolID = index;
        set.isRandom = true;
    } else {
        platform::LogError(isSpecial ? "No special quest pools" : "No daily quest pools");
    }
    if (pool)
        for (const std::string& name : pool->questsItems)
            if (auto asset = QuestDataSO::Get(name)) set.quests.push_back({asset->questUID, 0, false, false});
    set.endDate = UtcNow().AddDays(isSpecial ? 7.0 : 1.0).ToString("G");
    (isSpecial ? loadedData.specialQuests : loadedData.dailyQuests) = std::move(set);
    regenerated = true;
}

// Turns saved entries into live quests. Text, target and reward come from the current asset, while
// progress and flags come from the save. An entry whose asset or kind no longer exists is left out
// of both set.quests and live, which keeps the two lists in step as WriteRecord needs.
void QuestsManager::BuildSet(const QuestsData::QuestsInTimeSpan& saved, bool isSpecial,
                             const Lobby::Lobby_LobbyDataSO& lobby) {
    QuestsData::QuestsInTimeSpan& set = isSpecial ? data.specialQuests : data.dailyQuests;
    Quests& live = isSpecial ? special_ : daily_;
    set = QuestsData::QuestsInTimeSpan{};
    set.endDate = saved.endDate;
    set.isRandom = saved.isRandom;
    set.questsPoolID = saved.questsPoolID;
    set.levelMultiplyRowID = saved.levelMultiplyRowID;
    // A row beyond the table (it lost rows since) scales by the default row.
    const auto row = lobby.Multipliers().GetMultiplyByRowID(saved.levelMultiplyRowID);
    const auto& all = AllQuests();
    for (std::size_t i = 0; i < saved.quests.size(); ++i) {
        const SavedQuest& s = saved.quests[i];
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& a) { return a->questUID == s.questID; });
        if (it == all.end()) {
            platform::LogError("q NULL");
            continue;
        }
        const QuestDataSO& asset = **it;
        auto prototype = QuestBuilder::GetQuestByName(asset.questType);
        if (!prototype) {
            platform::LogError("generate NULL = " + asset.questType + " " + asset.name);
            continue;
        }
        // The prototype only supplies the concrete type; the quest kept is the new object it
        // returns.
        auto quest = prototype->InstanceQuest(asset.questText, asset.targetValue, s.value, asset.questUID,
                                              asset.reward, s.isRewardClaimed);
        quest->SetCompleteReported(s.isCompleteReported);
        // When the component is not enabled yet, OnEnable starts the counting instead.
        if (enabled()) quest->Init();
        // Scales the quest's own copy of the reward. The asset keeps its base amounts, so loading
        // the set again does not compound the factor.
        quest->MultiplyReward(isSpecial ? row.specialQuestMult : row.dailyQuestMult);
        quest->OnUpdateQuest.Add(this, [this] { Save(); });
        ArmCompletionReport(*quest, isSpecial, set.questsPoolID, set.isRandom, static_cast<int>(i));
        set.quests.push_back(s);
        live.push_back(std::move(quest));
    }
}

void QuestsManager::ArmCompletionReport(QuestBase& quest, bool isSpecial, int pool, bool isRandom, int inPoolID) {
    // A completion reported in an earlier session came back with the saved flag and needs no
    // listener.
    if (quest.IsCompleteReported()) return;
    // The handler is stored in the quest's own event, so this pointer is not used after the quest
    // is gone.
    QuestBase* q = &quest;
    quest.OnUpdateQuest.Add(this, [this, q, isSpecial, pool, isRandom, inPoolID] {
        // Runs on each later change too; the flag keeps the report to one per quest.
        if (!q->IsCompleted() || q->IsCompleteReported()) return;
        q->SetCompleteReported(true);
        if (auto* analytics = analyticsManager.get())
            analytics->ReportMissionCompleteData(isSpecial, pool, isRandom, inPoolID);
        platform::LogError("Complete quest report");
        // On a disabled manager the listener added in BuildSet may already have written the record
        // without the new flag; this call stores it.
        Save();
    });
}

bool QuestsManager::IsCanGetQuest() const {
    if (!hasSets_) return false;
    for (const Quests* set : {&daily_, &special_})
        for (const auto& q : *set)
            if (q->IsCompleted() && !q->IsRewardClaimed()) return true;
    return false;
}

void QuestsManager::Save() {
    // Requests made while a save is pending join it. Values are read at write time, so ten kills
    // within the two frames lead to one write that holds all ten.
    if (isSaveInProcess) return;
    isSaveInProcess = true;
    // A disabled manager cannot wait frames: the record goes out at once.
    if (!isActiveAndEnabled()) {
        WriteRecord(true);
        return;
    }
    StartCoroutine(SaveRoutine());
}

platform::Routine QuestsManager::SaveRoutine() {
    co_await platform::WaitFrames(2);
    // The flag is already cleared if another path wrote the record during the wait.
    if (isSaveInProcess) WriteRecord(true);
}

void QuestsManager::WriteRecord(bool writeFile) {
    isSaveInProcess = false;
    if (!saveData) return;
    const auto refresh = [](QuestsData::QuestsInTimeSpan& set, const Quests& live) {
        // Entries are paired by index, so lists of unequal length are left as they are rather than
        // mixed up.
        if (live.size() != set.quests.size()) return;
        for (std::size_t i = 0; i < live.size(); ++i) {
            SavedQuest& s = set.quests[i];
            s.questID = live[i]->QuestID();
            s.value = live[i]->Value();
            s.isRewardClaimed = live[i]->IsRewardClaimed();
            s.isCompleteReported = live[i]->IsCompleteReported();
        }
    };
    refresh(data.dailyQuests, daily_);
    refresh(data.specialQuests, special_);
    // Read again just before merging, because the key also holds members that do not belong to the
    // quests.
    const std::string stored = saveData->GetString(Prefs::QuestsSave);
    (void)saveData->SetPref(Prefs::QuestsSave, PrefValue(SharedRecordText::Merge(stored, platform::ToJsonValue(data))));
    if (writeFile) (void)saveData->Save();
}

void QuestsManager::DisposeAll() {
    for (auto& q : daily_) q->Dispose();
    for (auto& q : special_) q->Dispose();
}

// Resumes counting after a disable; while the lists are still empty it does nothing.
void QuestsManager::OnEnable() {
    for (auto& q : daily_) q->Init();
    for (auto& q : special_) q->Init();
}

void QuestsManager::OnDisable() {
    DisposeAll();
    // The next level often loads in the frame the level ends: a pending save
    // would die with this scene.
    if (isSaveInProcess) {
        // The waiting routine is stopped and its write done here in its place.
        StopAllCoroutines();
        WriteRecord(true);
    }
}

void QuestsManager::OnDestroy() {
    if (isSaveInProcess) WriteRecord(true);
    DisposeAll();
    // A newer manager may already have put itself into Instance in its Awake, so only this
    // object's own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace QuestsSystem
