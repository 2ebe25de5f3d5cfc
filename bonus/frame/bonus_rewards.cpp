/*
 * Turns saved progress into bonus pay: it scales rewards by the bonuses played, rounds them to
 * whole coins and settles whether a ticket or an ad pays for an offer. The saved counts come
 * through Saves(), looked up afresh on each call; without a store they read as zero played and no
 * ticket. ShowTicketOrAd only picks the way to pay, and the caller spends the ticket later with
 * SpendTicket.
 */
#include "bonus/frame/bonus_rewards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/popups/ad_calls.h"
#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace BonusLevel {

std::int32_t RoundHalfToEven(double value) noexcept {
    const double floor = std::floor(value);
    const double rest = value - floor;
    double whole = floor;
    // An exact half goes up only from an odd floor: -2.5 has floor -3 and gives -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0)) whole += 1;
    return static_cast<std::int32_t>(whole);
}

float ScaledEntry(const std::vector<float>& list, std::int32_t played, float neutral, std::string_view what) {
    if (list.empty()) {
        Print::LogError("Bonus level list " + std::string(what) + " is empty");
        return neutral;
    }
    const auto last = static_cast<std::int32_t>(list.size()) - 1;
    // With three entries, 7 played reads index 2 and a negative count reads index 0.
    return list[static_cast<std::size_t>(std::clamp(played, 0, last))];
}

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto data = Template::Managers::GameManager::GameData;
    if (!data) data = Template::Scriptable::GameDataObject::GetData();
    return data ? data->main.saves.get() : nullptr;
}

std::int32_t PlayedBonuses() {
    auto* saves = Saves();
    return saves ? saves->GetInt(Prefs::PlayedBonusesCount) : 0;
}

bool ShowTicketOrAd(const platform::Ref<platform::GameObject>& ticketIcon,
                    const platform::Ref<platform::GameObject>& adIcon, const platform::Ref<platform::Button>& button) {
    auto* saves = Saves();
    const bool byTicket = saves && saves->GetInt(Prefs::RewardSkips) > 0;
    if (ticketIcon) ticketIcon->SetActive(byTicket);
    if (adIcon) adIcon->SetActive(!byTicket);
    // With a ticket the button's interactable state is left as it was.
    if (!byTicket && button) {
        const Template::AdCalls* ads = Template::AdCalls::Installed();
        button->SetInteractable(ads && ads->RewardedIsReady());
    }
    return byTicket;
}

void SpendTicket() {
    if (auto* saves = Saves()) {
        (void)saves->AddToPref(Prefs::RewardSkips, PrefValue(-1));
        (void)saves->Save();
    }
}

}  // namespace BonusLevel
