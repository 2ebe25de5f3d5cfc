/*
 * Keeps the lobby's progress (timed chests, glory road, battle pass) in one shared record per save
 * store and pays out rewards. Init finds or loads the record of its store, sets up the season and
 * hooks the store and the quest channel; Data then hands out the record to be changed in place.
 * Coins and gems go to the store's own prefs, other rewards to their managers. A change made
 * through Data reaches the store only when Save turns the whole record into text, and Save needs
 * Init to have run with a store.
 */
#include "lobby/data/lobby_data_controller.h"

#include <algorithm>
#include <map>

#include "battle/merge/archer_grant.h"
#include "lobby/analytics/lobby_analytics_manager.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "framework/config/arena_item_object.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/date_time.h"
#include "weapons/super_weapon_manager.h"

namespace Lobby {

using LobbyData = Lobby_DataController::LobbyData;
using Store = Template::Scriptable::AbstractSavesDataObject;
using ERewardType = ProgressionReward::ERewardType;

struct Lobby_DataController::SharedRecord {
    LobbyData data;
    platform::Event<> OnLobbyDataChanged;
    bool isFirstLobbyGenerated = false;
    Store* store = nullptr;
    platform::ListenerId storeListener = 0;
    // True only while Save writes Prefs::LobbyData; the store listener set in Init checks it to
    // tell this record's own write from another writer's.
    bool saving = false;
    platform::Ref<QuestsSystem::QuestEventsService> channel;
    platform::ListenerId channelListener = 0;

    // Takes the listeners off the store and the channel, then clears the ids and the channel so
    // that a second call finds nothing to remove.
    void Unhook() {
        if (store && storeListener) store->OnPrefChanged.Remove(storeListener);
        if (auto* c = channel.get()) c->OnLobbyQuestChanged.Remove(channelListener);
        storeListener = channelListener = 0;
        channel = nullptr;
    }
};

namespace {

std::map<Store*, std::shared_ptr<Lobby_DataController::SharedRecord>>& Records() {
    static std::map<Store*, std::shared_ptr<Lobby_DataController::SharedRecord>> records;
    return records;
}

platform::World& World() { return platform::World::Current(); }

platform::DateTime UtcNow() { return World().clock().UtcNow(); }

int CompletedLevels(Store* store) { return store ? store->GetInt(Prefs::CompletedLevels) : 0; }

Store* GameStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

KELDRATH_STATIC_RESET(Lobby_DataController) { Lobby_DataController::DropRecords(); }

void Lobby_DataController::DropRecords() {
    // Unhook runs before the map lets go of the records: their listeners would otherwise stay
    // registered in the store and the quest channel.
    for (auto& [store, record] : Records()) record->Unhook();
    Records().clear();
}

// ---- the timed chests ----

ProgressionReward LobbyData::Inventory::ChestTime::GenerateReward(const Lobby_LobbyDataSO& lobbyData) const {
    return ProgressionReward(lobbyData.GetChestByIDOrRandom(chestID, chestType, World().random()));
}

bool LobbyData::Inventory::AddTimeChest(ProgressionReward::EChestType type, const std::string& endTime,
                                        std::int32_t id, std::int32_t counter) {
    // One waiting chest per type: a second one is refused. Entries with id -1 count as empty and
    // do not block their type; HasChests skips them too.
    for (const ChestTime& c : chestsTime)
        if (c.chestID != -1 && c.chestType == type) return false;
    ChestTime chest;
    chest.chestID = id;
    chest.chestType = type;
    chest.endTime = endTime;
    chest.chestCounter = counter;
    chestsTime.push_back(chest);
    return true;
}

bool LobbyData::Inventory::AddChest(const Lobby_ChestSO& chest, const Lobby_LobbyDataSO& lobbyData) {
    // The timing is looked up before the counter goes up. With chestCounter 3 the chest gets the
    // timing for 3 and stores 3, then the counter becomes 4; a refused chest leaves it at 3, so no
    // timing is used up.
    const auto row = lobbyData.GetTimingChestTime(chestCounter);
    const platform::DateTime end = UtcNow().AddSeconds(row.timeSpan.TotalSeconds());
    if (!AddTimeChest(chest.chestType, end.ToString("G"), chest.uid, chestCounter)) return false;
    ++chestCounter;
    return true;
}

void LobbyData::Inventory::AddDebugChest(const Lobby_ChestSO& chest) {
    platform::Random& random = World().random();
    const int hours = random.Range(2, 6);
    const int minutes = random.Range(0, 60);
    // A draw of 3 hours and 30 minutes gives 3 * 3600 + 30 * 60 = 12600 seconds. The chest is
    // stored with counter 0 and chestCounter stays put, so the timings of ordinary chests do not
    // shift.
    const platform::DateTime end = UtcNow().AddSeconds(hours * 3600.0 + minutes * 60.0);
    (void)AddTimeChest(chest.chestType, end.ToString("G"), chest.uid, 0);
}

// Takes either a reference into chestsTime or a copy of an entry, matched by id, type and end
// time. It returns right after the erase, which invalidates the iterator.
void LobbyData::Inventory::RemoveChest(const ChestTime& chest) {
    for (auto it = chestsTime.begin(); it != chestsTime.end(); ++it)
        if (&*it == &chest || (it->chestID == chest.chestID && it->chestType == chest.chestType &&
                               it->endTime == chest.endTime)) {
            chestsTime.erase(it);
            return;
        }
}

bool LobbyData::Inventory::HasChests(bool onlyToOpen) const {
    const platform::DateTime now = UtcNow();
    for (const ChestTime& c : chestsTime) {
        if (c.chestID == -1) continue;
        if (!onlyToOpen && !c.isShowed) return true;
        platform::DateTime end;
        // The exact end moment already counts as ready. An end time that cannot be parsed never
        // does, so such a chest is reported only while it is unseen and onlyToOpen is false.
        if (platform::DateTime::TryParse(c.endTime, end) && now >= end) return true;
    }
    return false;
}

// ---- the glory road ----

void LobbyData::GloryToRoadData::AddItem(const ProgressionReward& reward) {
    takedItems.push_back(reward.scores);
    OnGloryRoadChange.Raise();
}

bool LobbyData::GloryToRoadData::HaveItem(std::int32_t scores) const {
    return std::find(takedItems.begin(), takedItems.end(), scores) != takedItems.end();
}

void LobbyData::GloryToRoadData::RemoveItem(std::int32_t scores) {
    const auto it = std::find(takedItems.begin(), takedItems.end(), scores);
    if (it != takedItems.end()) takedItems.erase(it);
}

// ---- the battle pass ----

void LobbyData::BattlePassRoadData::ResetSeasonProgress() {
    takedItems.clear();
    OnChangeBattlePassData.Raise();
    scores = 0;
    ++seasonsCounter;
    World().log().Info("battle pass: season counter " + std::to_string(seasonsCounter));
}

bool LobbyData::BattlePassRoadData::SetSeason(int actualSeason, const Lobby_LobbyDataSO& lobbyData,
                                               int currentLevel) {
    // Must come before the reset empties takedItems: steps already taken show a player past the
    // first season, who then gets no starting points from ChestFirstSeasonTutorial.
    if (!isFirstSeasonComplete && !takedItems.empty()) isFirstSeasonComplete = true;
    const platform::DateTime now = UtcNow();
    // A different configured season, or a record never fully set up, starts actualSeason itself.
    // Otherwise the end time decides: a running season is left to go on, one that has run out is
    // followed by a drawn one.
    if (actualSeason != playerSeason || nextSeasonTime.empty() || levelMultiplyRowID == -1) {
        playerSeason = actualSeason;
        ResetSeasonProgress();
        isRandomSeason = false;
    } else {
        platform::DateTime end;
        const bool readable = platform::DateTime::TryParse(nextSeasonTime, end);
        // An unreadable end time counts as run out; otherwise such a season would never end.
        if (readable && now < end) return false;
        isRandomSeason = true;
        const auto* drawn = lobbyData.GetRandomSeason(World().random());
        // playerSeason keeps the configured id, so the next set-up still finds actualSeason
        // unchanged and goes by the end time instead of restarting. If nothing is drawn,
        // playerSeason is played again.
        randomSeason = drawn ? drawn->season : playerSeason;
        ResetSeasonProgress();
    }
    nextSeasonTime = now.AddSeconds(lobbyData.seasonLength.TotalSeconds()).ToString("G");
    SetSeasonMultiply(lobbyData, currentLevel);
    // Has to follow the reset, which zeroes scores: this call may raise them again.
    ChestFirstSeasonTutorial(lobbyData);
    return true;
}

void LobbyData::BattlePassRoadData::SetSeasonMultiply(const Lobby_LobbyDataSO& lobbyData, int currentLevel) {
    // An empty table would leave -1 here, which restarts the season at every
    // set-up: the first row stands in, and the table's load logged the fault.
    levelMultiplyRowID = std::max(0, lobbyData.multipliers.GetMultiplyRowIDByLevel(currentLevel));
}

void LobbyData::BattlePassRoadData::ChestFirstSeasonTutorial(const Lobby_LobbyDataSO& lobbyData) {
    if (isFirstSeasonComplete) return;
    const auto* season = lobbyData.GetSeasonByID(playerSeason);
    // The first season starts with just enough points for its first free step: with a first
    // threshold of 50, scores becomes 50 and that step can be taken at once. The flag set below
    // makes this a one-time gift.
    if (season && !season->normal.empty()) scores = season->normal.front().scores;
    isFirstSeasonComplete = true;
}

void LobbyData::BattlePassRoadData::AddScores(std::int32_t points) {
    scores += points;
    OnChangeBattlePassData.Raise();
}

void LobbyData::BattlePassRoadData::AddScoresAnimated(std::int32_t points) {
    // Read before AddScores changes the total: 120 points plus 30 raise OnAddedScores with 120 and
    // 150, after OnChangeBattlePassData.
    const int old = scores;
    AddScores(points);
    World().log().Info("battle pass: " + std::to_string(scores) + " points");
    OnAddedScores.Raise(old, scores);
}

bool LobbyData::BattlePassRoadData::IsTakedNormal(std::int32_t stepScores) const {
    for (const Item& i : takedItems)
        if (i.scores == stepScores) return i.normalTaked;
    return false;
}

bool LobbyData::BattlePassRoadData::IsTakedPass(std::int32_t stepScores) const {
    for (const Item& i : takedItems)
        if (i.scores == stepScores) return i.passTaked;
    return false;
}

// Keeps one entry per threshold for both lanes: taking the free lane of step 100 and later its
// pass lane sets two flags on the same entry, which is what IsTakedNormal and IsTakedPass rely on.
void LobbyData::BattlePassRoadData::TakePass(std::int32_t stepScores, bool isPass) {
    Item* step = nullptr;
    for (Item& i : takedItems)
        if (i.scores == stepScores) step = &i;
    if (!step) {
        takedItems.push_back(Item{stepScores});
        step = &takedItems.back();
    }
    step->Take(isPass);
    OnChangeBattlePassData.Raise();
}

void LobbyData::BattlePassRoadData::ChangeNextSeasonValue() {
    // A moment in the past makes the next SetSeason see the season as run out; if the configured
    // season is still the same, it then draws a random one.
    nextSeasonTime = UtcNow().AddHours(-5).ToString("G");
}

// ---- the controller ----

void Lobby_DataController::Init(Store* saves, const Lobby_LobbyDataSO* lobbyDataSO, Lobby_AnalyticsManager* listener) {
    if (isInited_) return;
    isInited_ = true;
    analyticsManager_ = listener;
    saveData_ = saves;
    if (lobbyDataSO) const_cast<Lobby_LobbyDataSO*>(lobbyDataSO)->Init();
    if (!saves) {
        // Without a store the record is private to this controller and lives only in memory; Save
        // then logs an error and writes nothing.
        record_ = std::make_shared<SharedRecord>();
        return;
    }
    auto& slot = Records()[saves];
    // Only the first controller on a store loads the text, sets up the season and listens to the
    // store; later ones go straight to the shared record.
    if (!slot) {
        slot = std::make_shared<SharedRecord>();
        SharedRecord& r = *slot;
        r.store = saves;
        const std::string text = saves->GetString(Prefs::LobbyData);
        bool fresh = text.empty();
        if (!fresh && !platform::FromJson(text, r.data)) {
            // A damaged record would otherwise fail every lobby load: start anew.
            World().log().Warning("LobbyData: the stored record is not a JSON object, a new one is made: " + text);
            r.data = LobbyData{};
            fresh = true;
        }
        // Set before the Save calls below, which write through record_.
        record_ = slot;
        // The first-lobby flag is not part of the saved text: it lasts until DisableFirstEnter,
        // and a later load that finds text does not set it.
        if (fresh) {
            r.isFirstLobbyGenerated = true;
            Save();
        }
        if (lobbyDataSO) {
            const auto* newest = lobbyDataSO->GetLastSeason();
            if (newest && r.data.battlePassRoadData.SetSeason(newest->season, *lobbyDataSO, CompletedLevels(saves)))
                Save();
        }
        // Another writer of the key (a reset) replaces the record: it is read again.
        std::weak_ptr<SharedRecord> weak = slot;
        // The weak pointer keeps the listener from holding the record alive. On a foreign write
        // the record is unhooked and its entry erased, so the next controller to run Init on this
        // store loads the new text. Without the saving test, Save could drop its own record here.
        r.storeListener = saves->OnPrefChanged.Add([weak, saves](Prefs key) {
            auto record = weak.lock();
            if (key != Prefs::LobbyData || !record || record->saving) return;
            record->Unhook();
            Records().erase(saves);
        });
    }
    record_ = slot;
    // One hook on the quest channel per record.
    SharedRecord& r = *record_;
    // A second controller on the same record finds the channel already hooked and adds nothing, so
    // one quest change raises OnLobbyDataChanged once.
    if (auto* channel = QuestsSystem::QuestEventsService::Instance.get(); channel && r.channel.get() != channel) {
        channel->ClearLobbyEvent();
        std::weak_ptr<SharedRecord> weak = record_;
        r.channel = channel;
        r.channelListener = channel->OnLobbyQuestChanged.Add([weak] {
            if (auto record = weak.lock())
                if (!record->OnLobbyDataChanged.Empty()) record->OnLobbyDataChanged.Raise();
        });
    }
}

LobbyData& Lobby_DataController::Data() {
    // Makes Data usable before Init, but a later Init swaps in another record, and changes made to
    // this one are left behind.
    if (!record_) record_ = std::make_shared<SharedRecord>();
    return record_->data;
}

platform::Event<>& Lobby_DataController::OnLobbyDataChanged() {
    if (!record_) record_ = std::make_shared<SharedRecord>();
    return record_->OnLobbyDataChanged;
}

bool Lobby_DataController::IsFirstLobbyGenerated() const { return record_ && record_->isFirstLobbyGenerated; }

void Lobby_DataController::DisableFirstEnter() {
    if (record_) record_->isFirstLobbyGenerated = false;
}

void Lobby_DataController::Save() {
    if (!record_ || !saveData_) {
        world().log().Error("DATA NULL");
        return;
    }
    record_->data.version = world().device().appVersion;
    // The flag has to cover the whole SetPref call, during which the store may notify its
    // listeners.
    record_->saving = true;
    (void)saveData_->SetPref(Prefs::LobbyData, PrefValue(platform::ToJson(record_->data)));
    record_->saving = false;
    (void)saveData_->Save();
}

void Lobby_DataController::ChangeData() {
    auto& changed = OnLobbyDataChanged();
    if (!changed.Empty()) changed.Raise();
}

// ---- grants ----

void Lobby_DataController::AddMoney(int count, bool updateCounter) {
    if (Store* s = saveData_ ? saveData_ : GameStore()) (void)s->AddToPref(Prefs::Points, PrefValue(count));
    if (updateCounter)
        if (auto* counter = ::UI::UIMoneyDisplay::Instance.get()) counter->UpdateText();
}

void Lobby_DataController::AddGems(int count, bool updateCounter) {
    if (Store* s = saveData_ ? saveData_ : GameStore()) (void)s->AddToPref(Prefs::Gems, PrefValue(count));
    if (updateCounter)
        if (auto* counter = ::UI::UIGemsDisplay::Instance.get()) counter->UpdateText();
}

void Lobby_DataController::AddUnit(const ProgressionReward& reward) {
    Keldrath_Game::GrantArcher(saveData_ ? saveData_ : GameStore(), reward.archerLevel, reward.unitNation);
}

void Lobby_DataController::AddMagic(const ProgressionReward& reward) {
    if (!reward.superWeaponManager) return;
    if (auto* weapons = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance.get())
        weapons->AddWeapons(reward.superWeaponManager->id, true);
}

void Lobby_DataController::AddHero(const ProgressionReward& reward) {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (heroes && reward.heroData) {
        const std::int32_t id = reward.heroData->id;
        if (!heroes->HasHero(id)) {
            // Selecting toggles: a hero already selected must stay so.
            if (heroes->playerHeroesData.selectedHeroID != id) heroes->SelectHero(id);
            heroes->OnHeroAddedEvent();
        }
        heroes->AddXPtoHero(id, 1);
    }
    ChangeData();
}

void Lobby_DataController::AddSkipIt(const ProgressionReward& reward) {
    auto& data = Template::Managers::GameManager::GameData;
    if (data && data->ticketsRewardedData) data->ticketsRewardedData->AddTickets(reward.skipitsCount);
}

bool Lobby_DataController::OpenEquipment(const ProgressionReward& reward) {
    const auto& grant = LobbyLinks::Get().grantArenaItem;
    if (!reward.arenaItem) return false;
    if (!grant) {
        world().log().Warning("LobbyData: an arena item waits for the arena: " + reward.arenaItem->guid);
        return false;
    }
    return grant(*reward.arenaItem);
}

void Lobby_DataController::Grant(const ProgressionReward& reward, bool updateCounter) {
    switch (reward.rewardType) {
        case ERewardType::Coins: AddMoney(reward.coinsCount, updateCounter); break;
        // A chest's cards are paid by AddChestReward; TakeReward on a chest grants nothing, yet
        // still runs mark and saves.
        case ERewardType::Chest: break;
        case ERewardType::Archer: AddUnit(reward); break;
        case ERewardType::Magic: AddMagic(reward); break;
        case ERewardType::Gems: AddGems(reward.gemsCount, updateCounter); break;
        case ERewardType::Skipits: AddSkipIt(reward); break;
        case ERewardType::Hero: AddHero(reward); break;
        case ERewardType::ArenaItem: (void)OpenEquipment(reward); break;
    }
}

void Lobby_DataController::TakeReward(const ProgressionReward& reward, bool updateCounter) {
    TakeReward(reward, updateCounter, {});
}

void Lobby_DataController::TakeReward(const ProgressionReward& reward, bool updateCounter,
                                      const std::function<void()>& mark) {
    // The whole grant is repeated: coinsCount 50 with count 3 adds 150 in three steps. A count of
    // 0 grants nothing, but mark and Save still run.
    for (int i = 0; i < reward.count; ++i) Grant(reward, updateCounter);
    if (mark) mark();
    Save();
}

void Lobby_DataController::AddChestReward(const ProgressionReward& chestReward, const std::function<void()>& mark) {
    for (int i = 0; i < chestReward.count; ++i)
        for (const ProgressionReward& card : chestReward.ChestRewards()) Grant(card, false);
    if (mark) mark();
    Save();
}

// ---- progression ----

void Lobby_DataController::AddBattlePassPoints(int points) {
    world().log().Info("battle pass: +" + std::to_string(points));
    Data().battlePassRoadData.AddScoresAnimated(points);
}

bool Lobby_DataController::IsGloryWindowOpened() const {
    return CompletedLevels(saveData_ ? saveData_ : GameStore()) >= Constants::LobbyGloryWindowOpenLevel;
}

bool Lobby_DataController::IsCanGetGloryRoad(const Lobby_LobbyDataSO& lobbyData) {
    if (!IsGloryWindowOpened()) return false;
    auto* board = Keldrath_Game::Merger::Instance.get();
    const int power = board ? board->GetArmyPower() : 0;
    // With power 500, steps at 200, 500 and 800 and only 200 taken, the step at 500 gives true.
    // Without a board the power is 0, so only steps with a threshold of 0 or less can qualify.
    for (const ProgressionReward& step : lobbyData.gloryRoadRewards)
        if (power >= step.scores && !Data().gloryToRoadData.HaveItem(step.scores)) return true;
    return false;
}

bool Lobby_DataController::IsCanGetRewardHBattlePass(const Lobby_LobbyDataSO& lobbyData) {
    if (CompletedLevels(saveData_ ? saveData_ : GameStore()) < 8) return false;
    const auto& pass = Data().battlePassRoadData;
    const auto* season = lobbyData.GetSeasonByID(pass.ActualSeason());
    if (!season) return false;
    // Every free step, the last one too; the premium lane stays out.
    for (std::size_t i = 0; i < season->normal.size(); ++i) {
        const int threshold = season->normal[i].scores;
        // Having 120 points with steps at 50 and 100 and only 50 taken gives true, for the step at
        // 100.
        if (pass.scores >= threshold && !pass.IsTakedNormal(threshold)) return true;
    }
    return false;
}

void Lobby_DataController::NextSeason() {
    // SetSeason reads the moved end time when a record is loaded, so the record in memory keeps
    // its season and the new time has to be saved before the UI moves on.
    Data().battlePassRoadData.ChangeNextSeasonValue();
    Save();
    if (auto* ui = Template::Managers::UIManager::Instance.get()) ui->BossLevelNext(nullptr);
}

}  // namespace Lobby

namespace Lobby {

// ---- reports, forwarded to the lobby analytics when there is one ----

void Lobby_DataController::ReportMissionCollect(bool isSpecial, int questPool, bool isRandom, int questInPoolID) {
    if (analyticsManager_) analyticsManager_->ReportMissionCollectedData(isSpecial, questPool, isRandom, questInPoolID);
}

void Lobby_DataController::ReportMissionComplete(bool isSpecial, int questPool, bool isRandom, int questInPoolID) {
    if (analyticsManager_) analyticsManager_->ReportMissionCompleteData(isSpecial, questPool, isRandom, questInPoolID);
}

void Lobby_DataController::ReportGloryRoad(const ProgressionReward& reward, int rewardIndex) {
    if (analyticsManager_) analyticsManager_->ReportGloryRoad(reward, rewardIndex);
}

// The season reported is the one played, the drawn one after a run-out.
void Lobby_DataController::ReportBattlePass(const ProgressionReward& reward, int rewardIndex, bool isPass) {
    if (analyticsManager_)
        analyticsManager_->ReportBattlePassData(reward, rewardIndex, isPass, Data().battlePassRoadData.ActualSeason());
}

// The coins and gems just taken, then the balances after the take.
void Lobby_DataController::ReportGrabChest(int calculatedCoins, int calculatedGems) {
    if (!analyticsManager_) return;
    // The grant must already be in the store: 100 coins before and 40 taken are reported as 40 and
    // 140. Without a store both balances are reported as 0.
    const int coins = saveData_ ? saveData_->GetInt(Prefs::Points) : 0;
    const int gems = saveData_ ? saveData_->GetInt(Prefs::Gems) : 0;
    analyticsManager_->ReportGetMoneyFromChest(calculatedCoins, coins, calculatedGems, gems);
}

}  // namespace Lobby
