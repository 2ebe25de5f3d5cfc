#pragma once

#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace UI {
class IUICounterDisplay;
}

namespace platform {
class GameObject;
}

namespace Keldrath_Game::UI {

// A place a burst of coins starts from and flies into a counter; the
// lobby's reward drawer fills it, the win screen's rows use it.
class RewardCoinsSpawner : public platform::Component {
public:
    virtual void SetSpawnPoint(platform::Vector3 position) = 0;
    // Null: the coin counter.
    virtual void SetTarget(::UI::IUICounterDisplay* target) = 0;
    // `removeStartCoins`: the balance already holds the coins, so the count
    // starts that much lower. Returns the burst, or null when none flies.
    virtual platform::GameObject* SpawnCoins(int coinsAdded, bool removeStartCoins) = 0;
};

}  // namespace Keldrath_Game::UI
