#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event.h"

namespace Keldrath_Game::Gameplay {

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
// chests, reports). They fill these when they start and empty them when they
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

private:
    static inline std::vector<std::pair<CheckId, std::function<bool()>>> demoChecks_;
    static inline CheckId nextId_ = 0;
    friend struct BattleHooksReset;
};

}  // namespace Keldrath_Game::Gameplay
