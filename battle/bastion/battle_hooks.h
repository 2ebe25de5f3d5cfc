#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace Keldrath_Game::UI {
class CoinExploder;
}  // namespace Keldrath_Game::UI

namespace Keldrath_Game::Gameplay {

class Arrowman;

// The level's key counter as the flying key and the arrows see it.
class KeyCounterSlot {
public:
    virtual ~KeyCounterSlot() = default;
    // A key was collected in this level and not yet counted.
    [[nodiscard]] virtual bool KeyCollected() const = 0;
    // Screen point of the slot the next key fills, and the depth keys fly at.
    [[nodiscard]] virtual platform::Vector3 NextSlotPoint() const = 0;
    [[nodiscard]] virtual float SlotDepth() const = 0;
    // The flying key arrived.
    virtual void KeyArrived() = 0;
};

// A player's volley as the "arrows_thrown" report needs it.
struct ArrowsThrownReport {
    int levelNumber = 0;
    std::string levelName;
    int levelCount = 0;
    bool levelRandom = false;
    std::string levelType;
    int coins = 0;
    int throwCount = 0;
};

// What the fight asks of the subsystems built on it (super weapons, magic
// chests, reports, the level interface, the lobby's heroes and quests). They fill these when they start and empty them when they
// go; the fight works without any of them.
class BattleHooks {
public:
    using CheckId = std::uint64_t;

    // A weapon or chest demo is showing: the enemy's aim waits.
    [[nodiscard]] static bool IsDemoShowing();
    static CheckId AddDemoCheck(std::function<bool()> check);
    static void RemoveDemoCheck(CheckId id);

    // The bomb stock a bomb volley of the player's side spends.
    static inline std::function<void()> removeBomb;
    static inline std::function<int()> bombsCount;

    // Each player volley while at most 4 levels are completed.
    static inline platform::Event<const ArrowsThrownReport&> ArrowsThrown;

    // The scene's key counter; none where the level interface has none.
    static inline std::function<KeyCounterSlot*()> keyCounter;
    // An arrow touched this object: when it is a magic chest it opens (once)
    // and the answer is true.
    static inline std::function<bool(platform::GameObject&)> chestTouched;
    // Appends the units of the level's still-closed magic chests, which the
    // player's volleys may aim at.
    static inline std::function<void(std::vector<platform::Ref<Arrowman>>&)> chestTargets;
    // The win screen's coin burst, started by an animation event.
    static inline std::function<void(UI::CoinExploder&)> explodeCoins;
    // The extra health of the hero the player picked for his side; none
    // while no hero is picked.
    static inline std::function<std::optional<float>()> selectedHeroHealth;
    // An enemy unit died (once per unit).
    static inline platform::Event<> EnemyKilled;

private:
    static inline std::vector<std::pair<CheckId, std::function<bool()>>> demoChecks_;
    static inline CheckId nextId_ = 0;
    friend struct BattleHooksReset;
};

}  // namespace Keldrath_Game::Gameplay
