/*
 * Turns the saved purchase count into a price, reading it afresh on each call.
 */
#include "battle/merge/cost_list.h"

#include <algorithm>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(CostList) { CostList::Instance = nullptr; }

int CostList::GetCost() const {
    if (cost.empty()) return kDefaultCost;
    int bought = 0;
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves)
        bought = data->main.saves->GetInt(Prefs::BuyCount);
    // With three prices last is 2, so a count of 7 still gives the third price.
    const int last = static_cast<int>(cost.size()) - 1;
    return cost[static_cast<std::size_t>(std::clamp(bought, 0, last))];
}

}  // namespace Keldrath_Game
