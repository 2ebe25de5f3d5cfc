/*
 * Offers one weapon not yet opened and, when the offer is paid for, opens it, equips it and shows
 * it on the weapon page. A press goes through PressRewarded with AddWeaponReward as what it
 * grants; OnRewardHidden reaches the same method if `reciveAd` was set before it. Ticket changes
 * and the ad hooks lead to UpdateButton, which decides the state of the button.
 */
#include "lobby/ui/weapons_ad.h"

#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/rewarded_press.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/ui/ui_weapon_drawer.h"
#include "platform/core/game_object.h"
#include "weapons/super_weapon_manager.h"

namespace SuperWeapons {

namespace {

using Keldrath_Game::SuperWeapons::SuperWeaponManager;

// The value -1 covers both a missing manager and no weapon left; the callers treat them alike.
int WeaponLeft() {
    auto* weapons = SuperWeaponManager::Instance.get();
    return weapons ? weapons->NotUsedWeaponID() : -1;
}

}  // namespace

void WeaponsAd::Start() {
    ticketsData = Template::Scriptable::TicketsRewardedData::Current();
    const platform::Ref<WeaponsAd> self(this);
    // Both records outlive the lobby's scenes: the listeners go on destroy.
    if (ticketsData)
        ticketsListener_ = ticketsData->AddToEvent([self] {
            if (self) self->UpdateButton();
        });
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) {
        adHooked_ = true;
        adHooks_ = ads->AddRewardedHooks(*this, [self] {
            if (self) self->UpdateButton();
        });
    }
    UpdateButton();
}

void WeaponsAd::OnEnable() {
    // The first enabling comes before Start has fetched `ticketsData`, so only later ones refresh
    // the button.
    if (started()) UpdateButton();
}

void WeaponsAd::OnDestroy() {
    if (ticketsData && ticketsListener_) ticketsData->RemoveFromEvent(ticketsListener_);
    ticketsListener_ = 0;
    if (adHooked_)
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->RemoveRewardedHooks(adHooks_);
    adHooked_ = false;
}

bool WeaponsAd::HandleMessage(std::string_view name) {
    if (name != "AddWeapon") return false;
    AddWeapon();
    return true;
}

void WeaponsAd::UpdateButton() {
    if (WeaponLeft() != -1) {
        rewardedButton.RewardedButtonConfigure(ticketsData);
        return;
    }
    rewardedButton.SetTicket(false);
    rewardedButton.SetInteractive(false);
    rewardedButton.Off();
}

void WeaponsAd::AddWeapon() {
    if (WeaponLeft() == -1) return;
    Keldrath_Game::PressRewarded(*this, ticketsData, rewardedButton, kPlacement, [this] { return AddWeaponReward(); });
}

void WeaponsAd::OnRewardHidden() {
    if (reciveAd) {
        AddWeaponReward();
        reciveAd = false;
    } else {
        UpdateButton();
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

bool WeaponsAd::AddWeaponReward() {
    auto* weapons = SuperWeaponManager::Instance.get();
    // Asked again here, because the last weapon may have been opened between the press and the
    // payout.
    const int id = weapons ? weapons->NotUsedWeaponID() : -1;
    if (id == -1) return false;
    weapons->AddWeapons(id, true);
    auto& data = Template::Managers::GameManager::GameData;
    // Equipped before the page is touched: its UpdateSelect reads this id back to place the marks
    // and the header.
    if (auto* saves = data ? data->main.saves.get() : nullptr) saves->SetPref(Prefs::CurrentSuperWeapon, id);
    if (auto* page = drawer.get()) {
        page->UpdateItems();
        for (const auto& w : page->weapons)
            if (w && w->id == id) page->Select(w->openID);
        page->UpdateSelect();
    }
    // Comes after the opening, so the offer goes away when this was the last weapon.
    UpdateButton();
    audioManager::PlayFxAudioStatic(audioManager::FxType::getTowerSkin);
    return true;
}

}  // namespace SuperWeapons
