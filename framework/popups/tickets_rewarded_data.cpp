/*
 * Reads and changes the saved ticket count and notifies listeners on a change. The record holds no
 * count of its own: each query goes to the save data, which Of links from the root asset.
 */
#include "framework/popups/tickets_rewarded_data.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/rewarded_button.h"
#include "framework/save/abstract_saves_data_object.h"

namespace Template::Scriptable {

// Without save data the count reads as zero, so no reward is paid by ticket.
int TicketsRewardedData::TicketsCount() const { return saveData ? saveData->GetInt(Prefs::RewardSkips) : 0; }

// A count below one pays nothing: a negative count (spent past zero, or edited
// in the save) would otherwise pay every reward for free, for ever.
bool TicketsRewardedData::IsHaveTickets() const { return TicketsCount() > 0; }

bool TicketsRewardedData::IsHaveTickets(Keldrath_Game::RewardedButton& button) const {
    const bool have = IsHaveTickets();
    button.SetTicket(have);
    return have;
}

void TicketsRewardedData::AddTickets(int count) {
    if (!saveData) return;
    (void)saveData->AddToPref(Prefs::RewardSkips, PrefValue(count));
    // Listeners are told before Save, whose result is ignored, so a failed save does not hold back
    // their refresh.
    UpdateTickets.Raise();
    (void)saveData->Save();
}

platform::ListenerId TicketsRewardedData::AddToEvent(std::function<void()> listener) {
    return UpdateTickets.Add(std::move(listener));
}

TicketsRewardedData* TicketsRewardedData::Of(GameDataObject* root) {
    if (!root) return nullptr;
    if (!root->ticketsRewardedData) {
        root->ticketsRewardedData = std::make_shared<TicketsRewardedData>();
    }
    // Retried on each call while saveData is empty, so saves set on the root later are still
    // picked up.
    if (!root->ticketsRewardedData->saveData) root->ticketsRewardedData->saveData = root->main.saves;
    return root->ticketsRewardedData.get();
}

TicketsRewardedData* TicketsRewardedData::Current() { return Of(Managers::GameManager::GameData.get()); }

}  // namespace Template::Scriptable
