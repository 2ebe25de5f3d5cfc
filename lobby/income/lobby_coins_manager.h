#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/text/date_time.h"

namespace platform {
class Transform;
}
namespace Template::Scriptable {
class GameDataObject;
}

namespace Lobby {

class Lobby_DataController;

// The lobby's income chest: coins (and gems in step with them) that fill over
// real time from a start kept in the lobby record's lastCoinsTimeStamp, up
// to capacities by completed levels. The content is never saved: it is
// computed again from the start at every physics step.
class Lobby_CoinsManager : public platform::Component {
public:
    // Authored: coins per tick and the tick's length in seconds.
    float coinsAdd = 10;
    float coinsCooldown = 60;

    platform::DateTime startLobbyTime;
    float totalSeconds = 0;
    int maxMoney = 0, calculatedCoins = 0, maxGems = 0, calculatedGems = 0;
    int oldCoins = 0, oldGems = 0;
    bool isChanged = false;

    // A coin is to fly from this target into the chest.
    platform::Event<const platform::Transform*> OnAddMoney;
    platform::Event<> OnChangeMoney;

    void Init(Lobby_DataController& lobbyDataController,
              const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData);
    [[nodiscard]] bool IsInited() const noexcept { return inited_; }

    // Nothing before Init. Far starts and a cooldown of 0 give no ticks
    // instead of an overflow.
    void CalculateItems();
    // The player takes the content: the quests count it, the balances grow,
    // the chest starts again; nothing before Init.
    void GrabCoins();
    void RestChest();
    // A capacity of 0 never fills: such a chest is never full.
    [[nodiscard]] bool IsFull();
    [[nodiscard]] float FullCoinsPercent() const noexcept;
    [[nodiscard]] float FullGemsPercent() const noexcept;
    void AddMoney(const platform::Transform* target);
    void DisableChange() noexcept { isChanged = false; }

    [[nodiscard]] bool IsChanged() const noexcept { return isChanged; }
    [[nodiscard]] int MaxMoney() const noexcept { return maxMoney; }
    [[nodiscard]] int MaxGems() const noexcept { return maxGems; }
    [[nodiscard]] int CalculatedCoins() const noexcept { return calculatedCoins; }
    [[nodiscard]] int CalculatedGems() const noexcept { return calculatedGems; }

    void FixedUpdate() override { CalculateItems(); }

private:
    platform::Ref<Lobby_DataController> lobbyDataController_;
    bool inited_ = false;
};

}  // namespace Lobby
