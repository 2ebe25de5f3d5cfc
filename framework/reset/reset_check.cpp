#include "framework/reset/reset_check.h"

#include <array>
#include <utility>
#include <vector>

#include "framework/flow/battle_input_hold.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/popups/window_animations.h"
#include "framework/save/saves_data_object_json.h"

namespace Keldrath_Game::UI::Reset {

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// What survives a reset: the old level counter (until the chests are
// opened), the privacy answer and everything the player paid for.
constexpr std::array kKeptKeys{
    Prefs::Level,          Prefs::PrivacyIS,        Prefs::IsBuyedInApp, Prefs::ShopInApp,
    Prefs::PremiumBattlePass, Prefs::SpecialPack1,  Prefs::SpecialPack3, Prefs::SpecialPack4,
    Prefs::TotalMoneySpent, Prefs::VIPChestClaimedTime, Prefs::RewardSkips,
    // Paid transactions still to be confirmed: dropping them would pay them twice.
    Prefs::GrantedPurchases,
};

}  // namespace

bool ResetCheck::IsClearDue() {
    auto* saves = Saves();
    if (!saves) return false;
    // Once cleared, HaveResetReward marks the reset as done, so a restart
    // before the chests are taken does not clear the save a second time.
    if (saves->GetBool(Prefs::HaveResetReward)) return false;
    return saves->GetInt(Prefs::Level) > 0 && saves->GetString(Prefs::MapData).empty() &&
           saves->GetInt(Prefs::CompletedLevels) != 0;
}

bool ResetCheck::IsCompensationPending() {
    auto* saves = Saves();
    return saves && saves->GetBool(Prefs::HaveResetReward);
}

void ResetCheck::ClearKeepingPurchases() {
    auto* saves = Saves();
    auto* json = dynamic_cast<Template::Scriptable::SavesDataObjectJson*>(saves);
    // Only the JSON store can be cleared; another store has nothing to clear.
    if (!json) return;
    std::vector<std::pair<Prefs, PrefValue>> kept;
    for (Prefs key : kKeptKeys) kept.emplace_back(key, json->GetPref(key));
    (void)json->Clear();
    for (const auto& [key, value] : kept) (void)json->SetPref(key, value);
    (void)json->SetPref(Prefs::HaveResetReward, PrefValue(true));
    (void)json->Save();
    Print::Log("Save reset with compensation");
}

void ResetCheck::Awake() {
    const bool clear = IsClearDue();
    if (!clear && !IsCompensationPending()) return;
    if (clear) ClearKeepingPurchases();
    if (resetWindow) resetWindow->ShowWindow();
}

void ResetCheck::Start() {
    if (!resetWindow || !resetWindow->isShowed) return;
    if (Template::Managers::GameManager::CurrentLevel)
        Template::Managers::BattleInputHold::Lock(*this);
}

}  // namespace Keldrath_Game::UI::Reset
