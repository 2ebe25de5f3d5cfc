/*
 * Keeps the list of demo checks and puts the hooks back to empty. The hooks are static and outlive
 * whatever filled them, so the reset drops every callback and listener together with the checks
 * and restarts the ids.
 */
#include "battle/bastion/battle_hooks.h"

#include <algorithm>

#include "platform/core/static_reset.h"

namespace Keldrath_Game::Gameplay {

struct BattleHooksReset {
    static void Run() {
        BattleHooks::demoChecks_.clear();
        BattleHooks::nextId_ = 0;
        BattleHooks::removeBomb = nullptr;
        BattleHooks::bombsCount = nullptr;
        BattleHooks::ArrowsThrown.Clear();
        BattleHooks::keyCounter = nullptr;
        BattleHooks::chestTouched = nullptr;
        BattleHooks::chestTargets = nullptr;
        BattleHooks::explodeCoins = nullptr;
        BattleHooks::selectedHeroHealth = nullptr;
        BattleHooks::EnemyKilled.Clear();
    }
};

KELDRATH_STATIC_RESET(BattleHooks) { BattleHooksReset::Run(); }

bool BattleHooks::IsDemoShowing() {
    // Empty functions are skipped, and the first check that answers true ends the search.
    for (const auto& [id, check] : demoChecks_)
        if (check && check()) return true;
    return false;
}

BattleHooks::CheckId BattleHooks::AddDemoCheck(std::function<bool()> check) {
    // The counter is raised before use, so the first id is 1.
    demoChecks_.emplace_back(++nextId_, std::move(check));
    return nextId_;
}

void BattleHooks::RemoveDemoCheck(CheckId id) {
    // An id that is unknown or already removed matches nothing and leaves the list as it is.
    std::erase_if(demoChecks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Keldrath_Game::Gameplay
