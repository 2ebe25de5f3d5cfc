/*
 * Takes a press of the ability button from check through payment to shot, and keeps the button's
 * icons and visibility in step with turns, tickets, ads and cards. UseAbility hands an unpaid
 * press to SpawnAbilityByCost or RewardOrTicket. A granted payment ends in AddWeaponTry, which
 * clears the used flag, refills the charge and calls UseAbility again, this time to reach the
 * weapon manager. With an ad, that last leg waits for OnRewardHidden. The constructor subscribes
 * to the ticket, ad, card and turn events, and the destructor takes the subscriptions back.
 */
#include "weapons/ability/ability_controls.h"

#include "battle/bastion/bastion.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::GameStage;

// Gives 0 when the game data or its saves are missing, so TurnCheck then sees no completed levels
// and leaves the button alone.
int SavedInt(Prefs key) {
    auto& data = GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    return saves ? saves->GetInt(key) : 0;
}

// The role of the controls behind `owner`, while both live.
AbilityControls* RoleOf(const platform::Ref<UI::UIButtons>& owner) {
    UI::UIButtons* b = owner.get();
    // A null role stays null through the cast, so callers test one pointer for both cases. The
    // cast relies on the owner's role being an AbilityControls.
    return b ? static_cast<AbilityControls*>(b->abilityRole()) : nullptr;
}

}  // namespace

// Without a rewarded button nothing is subscribed and tickets_ stays null. The callbacks capture a
// ref to the owner rather than this; those that need the role find it through RoleOf, so a call
// that comes after the role has gone does nothing.
AbilityControls::AbilityControls(UI::UIButtons& owner) : owner_(&owner) {
    if (!owner.rewardedButton.HaveButton()) return;
    platform::Ref<UI::UIButtons> ref(&owner);
    if (platform::GameObject* button = owner.rewardedButton.gameObject()) {
        bomb_ = button->GetComponent<Bomb::BombButton>();
        if (auto* bomb = bomb_.get()) bomb->Init();
    }
    // The level where 4 levels are completed pays with cards only.
    if (SavedInt(Prefs::CompletedLevels) != 4) {
        tickets_ = Template::Scriptable::TicketsRewardedData::Current();
        if (tickets_)
            ticketsListener_ = tickets_->AddToEvent([ref] {
                if (auto* role = RoleOf(ref)) role->UpdateButton();
            });
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) {
            adHooked_ = true;
            adHooks_ = ads->AddRewardedHooks(
                owner,
                [ref] {
                    auto* role = RoleOf(ref);
                    if (!role) return;
                    if (auto* bomb = role->bomb_.get()) {
                        // CanRewared blocks the button whichever state it gets, so
                        // SetCasted(false) has to follow it to lift the block.
                        bomb->CanRewared(true);
                        bomb->SetCasted(false);
                    }
                    role->UpdateButton();
                },
                [ref] {
                    auto* role = RoleOf(ref);
                    if (!role) return;
                    // Blocked until an ad loads or the next player turn.
                    if (auto* bomb = role->bomb_.get()) bomb->CanRewared(false);
                    role->UpdateButton();
                });
        }
    }
    if (auto* magic = MagicManager::Instance.get()) {
        magic_ = magic;
        cardListener_ = magic->OnCardAdded.Add([ref] {
            UI::UIButtons* b = ref.get();
            platform::GameObject* button = b ? b->rewardedButton.gameObject() : nullptr;
            if (button) platform::Tween::PunchScale(button->transform(), {1, 1, 1}, 0.5f, 10, 1).SetLink(*button);
        });
    }
    // Has to run after tickets_ is set, since a null there turns the icons off.
    UpdateButton();
    if (auto* level = GameManager::CurrentLevel.get()) {
        level_ = level;
        turnListener_ = level->OnChangeTurn.Add([ref] {
            if (auto* role = RoleOf(ref)) role->TurnCheck();
        });
    }
}

// The turn and card ids go back to the level and magic manager they came from, not to whichever is
// current now. ReleaseHolds covers destruction while an ad still shows, when OnRewardHidden can no
// longer reach this role to free the bastions.
AbilityControls::~AbilityControls() {
    if (tickets_ && ticketsListener_) tickets_->RemoveFromEvent(ticketsListener_);
    if (adHooked_)
        if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->RemoveRewardedHooks(adHooks_);
    if (auto* magic = magic_.get(); magic && cardListener_) magic->OnCardAdded.Remove(cardListener_);
    if (auto* level = level_.get(); level && turnListener_) level->OnChangeTurn.Remove(turnListener_);
    ReleaseHolds();
}

void AbilityControls::PrepareAbility() {
    if (auto* weapons = SuperWeaponManager::Instance.get()) weapons->PrepareAbility();
}

void AbilityControls::UpdateButton() {
    UI::UIButtons* owner = owner_.get();
    if (!owner) return;
    // A usable magic card hides the ticket and ad icons, matching UseAbility, where a card pays
    // first.
    if (!tickets_ || MagicManager::IsCanUseMagic())
        owner->rewardedButton.OffIcons();
    else
        owner->rewardedButton.RewardedButtonConfigure(tickets_);
}

void AbilityControls::TurnCheck() {
    SuperWeaponManager* weapons = SuperWeaponManager::Instance.get();
    Bomb::BombAdder* adder = Bomb::BombAdder::Instance.get();
    UI::UIButtons* owner = owner_.get();
    // The button stays as it is until HaveSkill accepts the equipped weapon and at least 4 levels
    // are completed.
    if (!weapons || !adder || !owner || !weapons->HaveSkill(SavedInt(Prefs::CurrentSuperWeapon)) ||
        SavedInt(Prefs::CompletedLevels) < 4)
        return;
    auto* level = level_.get();
    // RemoveBullet leaves the charge at exactly 0, so a shot spent before the enemy's first turn
    // hides the button. One charge step later, say at 1/3 with 3 steps, it shows again, unless the
    // stage is EndWait.
    if (level && level->enemyTurns == 0 && adder->GetTime() == 0) {
        owner->rewardedButton.Off();
    } else if (GameManager::GameStage != GameStage::EndWait) {
        owner->rewardedButton.On();
        UpdateButton();
    }
}

void AbilityControls::UseAbility() {
    SuperWeaponManager* weapons = SuperWeaponManager::Instance.get();
    Bomb::BombAdder* adder = Bomb::BombAdder::Instance.get();
    Bomb::BombButton* bomb = bomb_.get();
    // An installed ad service is required even when a card or ticket could pay.
    if (!weapons || !adder || weapons->IsDemo() || !Template::AdCalls::Installed() || adShowing_) return;
    if (bomb && bomb->Casted()) return;
    if (Scriptable::SuperWeaponObject* weapon = weapons->GetCurrentWeapon(); weapon && weapon->useOnPlayerOnly) {
        auto* camera = CameraFollow::Instance.get();
        // A missing camera counts as Merge, which the next test refuses, so a weapon with
        // useOnPlayerOnly can't fire without one.
        const auto mode = camera ? camera->GetMode() : CameraFollow::CameraMode::Merge;
        if (mode != CameraFollow::CameraMode::PlayerGlobalView && mode != CameraFollow::CameraMode::Player) return;
    }
    // Payment is due only for a full charge already marked used, and only if the weapon can spawn,
    // so nothing is spent on a shot CanSpawn refuses. In other cases the press goes to the weapon
    // manager unpaid.
    if (adder->Used() && weapons->CanSpawn() && adder->GetTime() >= 1) {
        if (!MagicManager::IsCanUseMagic()) {
            RewardOrTicket();
            return;
        }
        if (SpawnAbilityByCost()) return;
    }
    weapons->SpawnAbility();
}

bool AbilityControls::SpawnAbilityByCost() {
    if (!MagicManager::IsCanUseMagic()) return false;
    AddWeaponTry();
    MagicManager::RemoveCard(1);
    if (auto* coins = ::UI::UIMoneyDisplay::Instance.get()) coins->UpdateText();
    return true;
}

void AbilityControls::AddWeaponTry() {
    Bomb::BombAdder* adder = Bomb::BombAdder::Instance.get();
    if (!adder) return;
    // Clearing the flag first ends the recursion, as UseAbility asks for payment only while Used()
    // is true. It also raises OnUsedChange, through which a started BombButton lifts its block;
    // otherwise UseAbility would return at Casted().
    adder->SetUsed(false);
    adder->AddBullet();
    reciveAd_ = false;
    UseAbility();
    UpdateButton();
}

void AbilityControls::RewardOrTicket() {
    if (!tickets_) return;
    if (tickets_->IsHaveTickets()) {
        AddWeaponTry();
        tickets_->SubTickets(-1);
        return;
    }
    UI::UIButtons* owner = owner_.get();
    Template::AdCalls* ads = Template::AdCalls::Installed();
    if (!owner || !ads) return;
    owner->rewardedButton.SetInteractive(false);
    // Held by this owner only: a hold someone else has stays when the ad closes.
    heldPlayer_ = Gameplay::Bastion::PlayerSide();
    heldEnemy_ = Gameplay::Bastion::EnemySide();
    if (auto* player = heldPlayer_.get()) player->Hold(HoldOwner());
    if (auto* enemy = heldEnemy_.get()) enemy->Hold(HoldOwner());
    if (auto* restart = owner->restartButton.get()) restart->SetInteractable(false);
    adShowing_ = true;
    // Cleared before the ad starts, so a reward left from an earlier ad can't pay for this one.
    reciveAd_ = false;
    platform::Ref<UI::UIButtons> ref(owner);
    ads->ShowRewardedAndInvokeCallbacks(
        kPlacement,
        [ref] {
            // The reward is only noted here; the shot waits until the ad has closed.
            if (auto* role = RoleOf(ref)) role->reciveAd_ = true;
        },
        [ref] {
            if (auto* role = RoleOf(ref)) role->OnRewardHidden();
        });
}

void AbilityControls::OnRewardHidden() {
    // Must come before AddWeaponTry, because UseAbility returns at once while adShowing_ is set.
    adShowing_ = false;
    // An ad closed without its reward leaves the charge and the used flag as they were.
    if (reciveAd_) AddWeaponTry();
    if (UI::UIButtons* owner = owner_.get()) {
        if (auto* restart = owner->restartButton.get()) restart->SetInteractable(true);
        owner->rewardedButton.SetInteractive(true);
    }
    ReleaseHolds();
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

// Clears both refs, so a second call, as from the destructor after an ad has closed, does nothing.
void AbilityControls::ReleaseHolds() {
    if (auto* player = heldPlayer_.get()) player->Release(HoldOwner());
    if (auto* enemy = heldEnemy_.get()) enemy->Release(HoldOwner());
    heldPlayer_ = nullptr;
    heldEnemy_ = nullptr;
}

}  // namespace Keldrath_Game::SuperWeapons
