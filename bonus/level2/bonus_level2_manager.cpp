#include "bonus/level2/bonus_level2_manager.h"

#include <algorithm>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"

namespace BonusLevel2 {

KELDRATH_STATIC_RESET(BonusLevel2Manager) { BonusLevel2Manager::Instance = nullptr; }

void BonusLevel2Manager::Awake() { Instance = this; }

float BonusLevel2Manager::MultiplierAfter(std::int32_t played) const noexcept {
    if (_rewardMultiplier.empty()) return 1;
    const auto last = static_cast<std::int32_t>(_rewardMultiplier.size()) - 1;
    return _rewardMultiplier[static_cast<std::size_t>(std::clamp(played, 0, last))];
}

double BonusLevel2Manager::ChestCoins(float mult) const {
    auto root = Template::Scriptable::GameDataObject::GetData();
    auto* saves = root ? root->main.saves.get() : nullptr;
    const std::int32_t played = saves ? saves->GetInt(Prefs::PlayedBonusesCount) : 0;
    const float factor = MultiplierAfter(played);
    const double coins = BonusLevelChestsCoins() * mult * factor;
    const std::int32_t index =
        _rewardMultiplier.empty() ? 0 : std::clamp(played, 0, static_cast<std::int32_t>(_rewardMultiplier.size()) - 1);
    Print::Log("UI CHEST playcount " + Print::ToText(index) + " value " + Print::ToText(coins) + " " +
               Print::ToText(BonusLevelChestsCoins()) + "*" + Print::ToText(mult) + "*" + Print::ToText(factor));
    return coins;
}

}  // namespace BonusLevel2
