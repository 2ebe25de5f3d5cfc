/*
 * Shows the VIP chest button, greys it out with a countdown after a claim, and opens the chest on
 * a press. UpdateButton is the single place that sets the button's look, and Init, the store wait,
 * the countdown's end and a press all lead back to it. The saved claim time is the only record of
 * a claim, so availability is worked out from it anew each time and no flag is kept here. The
 * waits run as routines that may outlive the button and therefore hold it by Ref.
 */
#include "shop/lobby_buttons/vip_chest_button.h"

#include <algorithm>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/config/multipliers_data_object.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/log/log.h"
#include "platform/text/date_time.h"
#include "platform/text/number_format.h"
#include "platform/text/time_span.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/lobby_buttons/lobby_routine.h"
#include "shop/window/daily_chest_claim.h"

namespace {

using Saves = Template::Scriptable::AbstractSavesDataObject;
namespace Claim = UI::Shop::DailyChestClaim;

// Null while there is no game data or it has no save store; callers must check.
Saves* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

const ShopSettingsSO::ShopSet* CurrentSet() {
    const auto settings = ShopSettingsSO::OfGame();
    return settings ? settings->GetCurrentShopSet() : nullptr;
}

platform::DateTime UtcNow(platform::Component& c) { return c.world().clock().UtcNow(); }

}  // namespace

// Needs an active subscription, a current shop set and a chest named in that set. Whether today's
// chest is already claimed plays no part: a claimed chest is still shown, only grey.
bool VIP_ChestButton::Shown() {
    const auto* set = CurrentSet();
    return InAppManager::IsVIPSubscriptionActiveStatic() && set && !set->GetVipSubscriptionChest().empty();
}

bool VIP_ChestButton::VIPChestIsAvailable(const platform::DateTime& utcNow) {
    Saves* saves = SaveStore();
    // Without a save store a claim could be neither checked nor recorded, so the chest counts as
    // unavailable.
    if (!saves) return false;
    const std::string text = saves->GetString(Prefs::VIPChestClaimedTime);
    platform::DateTime claimed;
    // Read serves only the warning here; the answer itself comes from IsFree.
    if (Claim::Read(text, claimed) == Claim::Reading::Unreadable)
        platform::LogWarning("VIP chest: the claim \"" + text + "\" does not read; the chest is available");
    return Claim::IsFree(text, utcNow);
}

std::string VIP_ChestButton::TimeLeftText(const platform::DateTime& claim, const platform::DateTime& utcNow) {
    // Counts to the midnight that ends the claim's day, whatever the hour of the claim. Claimed on
    // the 10th at 18:00 and asked at 21:30, it gives 02:30:00. After that midnight the difference
    // is negative and is held at zero.
    const platform::TimeSpan left = std::max(claim.Date().AddDays(1) - utcNow, platform::TimeSpan());
    return platform::FormatString("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

void VIP_ChestButton::Init() {
    UpdateButton();
    // A repeated Init replaces the earlier wait, so only one remains to refresh the button.
    if (storeWait_) world().routines().Stop(storeWait_);
    storeWait_ = UI::Shop::RunOnLobby(*this, RefreshWhenStoreStarts(platform::Ref<VIP_ChestButton>(this)));
}

platform::Routine VIP_ChestButton::RefreshWhenStoreStarts(platform::Ref<VIP_ChestButton> self) {
    co_await platform::WaitUntil([] {
        const auto* store = InAppManager::Instance.get();
        return store && store->_purchasingInitialized;
    });
    if (self) self->UpdateButton();
}

void VIP_ChestButton::UpdateButton() {
    if (!_button) return;
    const bool shown = Shown();
    _button->gameObject().SetActive(shown);
    // Every refresh passes here, so the old listener goes first; otherwise one press would run the
    // handler several times.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(this, &VIP_ChestButton::OnVIPChestButtonPressed);
    // A hidden button needs no further styling. A countdown already running is left alone and ends
    // in another refresh.
    if (!shown) return;
    const bool available = VIPChestIsAvailable(UtcNow(*this));
    _button->SetInteractable(available);
    if (_badge) _badge->SetActive(available);
    for (auto* image : {_buttonImage.get(), _iconImage.get()})
        if (image) image->material = available ? std::string() : _grayMaterial;
    if (_timerText) _timerText->gameObject().SetActive(!available);
    if (_vipText) _vipText->SetActive(available);
    // The old countdown is stopped before a new one starts, so two never write to the same text.
    if (countdown_) world().routines().Stop(countdown_);
    countdown_ = {};
    if (!available) countdown_ = UI::Shop::RunOnLobby(*this, Countdown(platform::Ref<VIP_ChestButton>(this)));
}

platform::Routine VIP_ChestButton::Countdown(platform::Ref<VIP_ChestButton> self) {
    co_await platform::WaitRealSeconds(1);
    Saves* saves = SaveStore();
    if (!saves || !self) co_return;
    platform::DateTime claimed;
    // With no readable claim there is no day to count from, so the routine ends without touching
    // the text.
    if (Claim::Read(saves->GetString(Prefs::VIPChestClaimedTime), claimed) != Claim::Reading::Claimed) co_return;
    if (self->_timerText) self->_timerText->gameObject().SetActive(true);
    // The claim time is fixed for the text, but availability is read from the save on every turn.
    // The button may be destroyed during a wait, hence the check on self before each use.
    while (self && !VIPChestIsAvailable(UtcNow(*self))) {
        if (self->_timerText) self->_timerText->SetText(TimeLeftText(claimed, UtcNow(*self)));
        co_await platform::WaitRealSeconds(1);
    }
    if (!self) co_return;
    // Cleared first because UpdateButton stops whatever countdown_ holds, which would be this very
    // routine.
    self->countdown_ = {};
    self->UpdateButton();
}

void VIP_ChestButton::OnVIPChestButtonPressed() {
    platform::LogInfo("OnVIPChestButtonPressed");
    Saves* saves = SaveStore();
    const auto* set = CurrentSet();
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    // The button may have gone stale: a claim made elsewhere, a lapsed subscription.
    if (!saves || !set || !lobby || !Shown() || !VIPChestIsAvailable(UtcNow(*this))) {
        // Nothing is claimed; the refresh brings the button back in line with the current state.
        UpdateButton();
        return;
    }
    const auto& data = Template::Managers::GameManager::GameData;
    const auto lobbyData =
        Lobby::Lobby_LobbyDataSO::Get(data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData");
    const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(set->GetVipSubscriptionChest()) : nullptr;
    // Checked before any reward is built or claim written, so a chest that cannot be opened costs
    // the player nothing.
    if (!chest || !lobby->ChestOpener()) {
        platform::LogWarning("VIP chest: " + set->GetVipSubscriptionChest() + " cannot be revealed; nothing is claimed");
        return;
    }
    Lobby::ProgressionReward reward;
    reward.rewardType = Lobby::ProgressionReward::ERewardType::Chest;
    reward.chestUid = chest->Uid();
    reward.chestObject = lobbyData->GetChestByID(chest->Uid());
    const auto settings = ShopSettingsSO::OfGame();
    // With multipliers enabled, the reward is replaced by a clone made with the set's gold
    // multiplier.
    if (settings && settings->GetGoldMultipliersEnabled()) {
        const Template::Scriptable::MultipliersDataObject::Multiplier coins(set->GetGoldMultiplier());
        reward = reward.RecursiveCloning(&coins);
    }
    // Taken once at the press, so the claim carries this day however late the callback runs.
    // Pressed at 23:59:59, it counts for the day that ends a second later.
    const platform::DateTime now = UtcNow(*this);
    // The claim goes into the chest's own save: a kill before the reveal's
    // tap leaves neither a claim without a chest nor a chest to claim again.
    lobby->OpenChest(
        reward, nullptr,
        [saves, now] { (void)saves->SetPref(Prefs::VIPChestClaimedTime, PrefValue(Claim::Write(now))); }, true);
    UpdateButton();
}
