/*
 * Turns the time passed since a stored start into chest content, and pays that content out on
 * demand. Init reads the capacities for the completed levels and restores the start from the lobby
 * record, or begins a new one. CalculateItems then derives coins and gems from the clock and
 * raises OnChangeMoney when either differs from the last result. GrabCoins settles the content,
 * grants it and hands over to RestChest, which moves the start to now and saves it.
 */
#include "lobby/income/lobby_coins_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace Lobby {

namespace {

platform::DateTime UtcNow() { return platform::World::Current().clock().UtcNow(); }

// Content over capacity, 0 … 1; a capacity of 0 never fills.
float Fill(int content, int capacity) {
    // Guards the division too: 30 of 120 gives 0.25, 150 of 120 is held at 1, and a capacity of 0
    // gives 0.
    if (capacity <= 0) return 0;
    return std::clamp(static_cast<float>(content) / static_cast<float>(capacity), 0.0f, 1.0f);
}

}  // namespace

void Lobby_CoinsManager::Init(Lobby_DataController& lobbyDataController,
                              const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData) {
    lobbyDataController_ = &lobbyDataController;
    inited_ = true;
    auto* saves = lobbyDataController.SaveData();
    // Without saves the chest takes the capacities of level 0.
    const int levels = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    const auto lobby = Lobby_LobbyDataSO::Get(gameData && !gameData->main.lobbyData.empty() ? gameData->main.lobbyData
                                                                                           : "LobbyData");
    if (lobby) {
        const auto row = lobby->Multipliers().GetMultiplyByLevel(levels);
        maxMoney = row.chestCapacity;
        maxGems = row.chestGemsCapacity;
    }
    const std::string& stamp = lobbyDataController.Data().lastCoinsTimeStamp;
    // No start recorded yet: the chest begins empty now, and RestChest saves that start at once.
    if (stamp.empty()) {
        RestChest();
        return;
    }
    const platform::DateTime now = UtcNow();
    // A start later than the clock would count negative time and leave the chest empty until the
    // clock caught up, so it is replaced by now.
    if (!platform::DateTime::TryParse(stamp, startLobbyTime) || startLobbyTime.Year() > now.Year() + 1 ||
        startLobbyTime > now) {
        platform::LogWarning("Income chest: the start \"" + stamp + "\" does not hold: the chest starts again");
        RestChest();
        return;
    }
    CalculateItems();
    // The content present when the lobby opens flies no coin.
    oldCoins = calculatedCoins;
    // With CalculateItems having raised the change for restored content, only the flag is cleared
    // here; the amounts stay.
    oldGems = calculatedGems;
    isChanged = false;
}

void Lobby_CoinsManager::CalculateItems() {
    if (!inited_) return;
    const double seconds = UtcNow().ToUnixSeconds() - startLobbyTime.ToUnixSeconds();
    totalSeconds = static_cast<float>(seconds);
    // In doubles, held at the capacity: a start far back or a cooldown of 0
    // would overflow the tick count.
    double coins = 0;
    if (coinsCooldown > 0 && seconds > 0) {
        // Only whole ticks count: with the authored 10 coins per 60 seconds, 150 seconds make 2
        // ticks and 20 coins, and the other 30 seconds stay in the start time.
        const double ticks = std::floor(seconds / static_cast<double>(coinsCooldown));
        coins = std::clamp(static_cast<double>(coinsAdd) * ticks, 0.0, static_cast<double>(std::max(maxMoney, 0)));
    }
    calculatedCoins = static_cast<int>(coins);
    // Gems follow the coins' share, not the clock: 30 of 120 coins with room for 8 gems gives 2
    // gems.
    calculatedGems = maxMoney > 0 ? static_cast<int>(platform::Mathf::Round(Fill(calculatedCoins, maxMoney) *
                                                                           static_cast<float>(std::max(maxGems, 0))))
                                  : 0;
    if (calculatedCoins == oldCoins && calculatedGems == oldGems) return;
    isChanged = true;
    // Stored before the event is raised: Lobby_CoinsAnimator answers it by asking IsFull(), which
    // calculates again and would otherwise find the same change and raise once more.
    oldCoins = calculatedCoins;
    oldGems = calculatedGems;
    OnChangeMoney.Raise();
}

void Lobby_CoinsManager::RestChest() {
    totalSeconds = 0;
    startLobbyTime = UtcNow();
    calculatedCoins = calculatedGems = oldCoins = oldGems = 0;
    isChanged = false;
    if (Lobby_DataController* data = lobbyDataController_.get()) {
        // Kept as text in the record; Init parses it at the next opening.
        data->Data().SetTimeStamp(startLobbyTime.ToString("G"));
        data->Save();
    }
    OnChangeMoney.Raise();
}

void Lobby_CoinsManager::GrabCoins() {
    Lobby_DataController* data = lobbyDataController_.get();
    if (!inited_ || !data) return;
    // Brings the content up to this moment, as the last physics step may lie before a tick that
    // has since passed.
    CalculateItems();
    const int coins = calculatedCoins, gems = calculatedGems;
    if (auto* quests = QuestsSystem::QuestEventsService::Instance.get()) quests->AddMoneyFromChest(coins);
    data->AddMoney(coins, false);
    data->AddGems(gems, false);
    data->ReportGrabChest(coins, gems);
    // The new start and the balances go out in the one save RestChest makes.
    RestChest();
    // Comes last, when the chest is already empty and the new start saved.
    data->ChangeData();
}

bool Lobby_CoinsManager::IsFull() {
    CalculateItems();
    return (maxMoney > 0 && calculatedCoins >= maxMoney) || (maxGems > 0 && calculatedGems >= maxGems);
}

float Lobby_CoinsManager::FullCoinsPercent() const noexcept { return Fill(calculatedCoins, maxMoney); }
float Lobby_CoinsManager::FullGemsPercent() const noexcept { return Fill(calculatedGems, maxGems); }

void Lobby_CoinsManager::AddMoney(const platform::Transform* target) {
    isChanged = false;
    OnAddMoney.Raise(target);
}

}  // namespace Lobby
