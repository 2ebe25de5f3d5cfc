#include "lobby/data/lobby_data_controller.h"

#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace Lobby {

using LobbyData = Lobby_DataController::LobbyData;

bool LobbyData::Inventory::AddTimeChest(ProgressionReward::EChestType type, const std::string& endTime,
                                        std::int32_t id, std::int32_t counter) {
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
    const auto row = lobbyData.GetTimingChestTime(chestCounter);
    const platform::DateTime end =
        platform::World::Current().clock().UtcNow().AddSeconds(row.timeSpan.TotalSeconds());
    if (!AddTimeChest(chest.chestType, end.ToString("G"), chest.uid, chestCounter)) return false;
    ++chestCounter;
    return true;
}

void LobbyData::BattlePassRoadData::AddScores(std::int32_t points) {
    scores += points;
    OnChangeBattlePassData.Raise();
}

void Lobby_DataController::Init(Template::Scriptable::AbstractSavesDataObject* saves,
                                const Lobby_LobbyDataSO* /*lobbyData*/, Lobby_AnalyticsManager* listener) {
    if (isInited) return;
    isInited = true;
    saveData = saves;
    analyticsManager = listener;
    const std::string text = saves ? saves->GetString(Prefs::LobbyData) : std::string();
    if (text.empty() || !platform::FromJson(text, data)) {
        data = LobbyData{};
        isFirstLobbyGenerated = true;
    }
}

void Lobby_DataController::Save() {
    if (!saveData) return;
    data.version = world().device().appVersion;
    (void)saveData->SetPref(Prefs::LobbyData, PrefValue(platform::ToJson(data)));
    (void)saveData->Save();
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

void Lobby_DataController::ChangeData() {
    if (!OnLobbyDataChanged.Empty()) OnLobbyDataChanged.Raise();
}

}  // namespace Lobby
