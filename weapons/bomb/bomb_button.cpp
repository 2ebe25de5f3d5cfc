/*
 * Draws the charge kept by BombAdder as a smoothed fill and tint, and holds the block that stops a
 * second press. Start subscribes to the turn, used-flag and card events, which drive the block and
 * the ping, and FixedUpdate then polls the charge, the cards and the game stage. The casted flag
 * is set by a use or by CanRewared, and the next player turn clears it.
 */
#include "weapons/bomb/bomb_button.h"

#include "battle/bastion/bastion.h"
#include "battle/projectiles/bullet_selector.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/popups/ad_calls.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::Bomb {

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

}  // namespace

float BombButton::BombIcon::FillAmount() const { return value ? value->fillAmount() : 0.0f; }

void BombButton::BombIcon::SetSprite(const std::string& sprite) {
    if (icon) icon->sprite = sprite;
}

void BombButton::Start() {
    // A second Start would subscribe again and overwrite the ids that OnDestroy needs to remove
    // the first listeners.
    if (activated_) return;
    activated_ = true;
    Print::Log("Active button");
    if (auto* player = Gameplay::Bastion::PlayerSide()) selector = player->gameObject().GetComponent<BulletSelector>();
    if (auto* weapons = SuperWeapons::SuperWeaponManager::Instance.get())
        if (auto* weapon = weapons->GetCurrentWeapon()) bombIcon.SetSprite(weapon->icon);
    platform::Ref<BombButton> self(this);
    if (auto* level = GameManager::CurrentLevel.get()) {
        level_ = level;
        turnListener_ = level->OnPlayerTurn.Add([self] {
            if (!self) return;
            self->CheckActive();
            // A new player turn lifts the block, whether a use or a closed ad had set it.
            self->casted = false;
        });
    }
    if (auto* adder = BombAdder::Instance.get()) {
        adder_ = adder;
        usedListener_ = adder->OnUsedChange.Add([self](bool used) {
            if (self) self->CheckReward(used);
        });
    }
    Template::AdCalls* ads = Template::AdCalls::Installed();
    // Asked once here; later changes come through CanRewared.
    canRewarded = ads && ads->RewardedIsReady();
    if (auto* magic = MagicManager::Instance.get()) {
        magic_ = magic;
        pingListener_ = magic->OnVisualsCounterUpdated.Add([self] {
            if (self) self->PlayPingAnimation();
        });
    }
    Check();
}

void BombButton::OnDestroy() {
    if (auto* level = level_.get(); level && turnListener_) level->OnPlayerTurn.Remove(turnListener_);
    if (auto* adder = adder_.get(); adder && usedListener_) adder->OnUsedChange.Remove(usedListener_);
    if (auto* magic = magic_.get(); magic && pingListener_)
        magic->OnVisualsCounterUpdated.Remove(pingListener_);
}

void BombButton::Check() {
    const float step = world().time().fixedDeltaTime;
    BombAdder* adder = BombAdder::Instance.get();
    if (platform::Image* tinted = bombIcon.color.get()) {
        const BulletSelector* bullets = selector.get();
        // Bullet 0 is the ordinary projectile, so any other id shows the selected tint first,
        // whatever the fill. The full test uses 0.99 because the smoothed fill nears 1 without
        // quite landing on it.
        const platform::Color& target = bullets && bullets->bulletID != 0 ? bombIcon.selected
                                        : bombIcon.FillAmount() > 0.99f    ? bombIcon.notActive
                                                                           : bombIcon.active;
        // Covers part of the gap each step: at speed 2 and a step of 0.02 s, 4% of what remains.
        tinted->color = platform::Color::Lerp(tinted->color, target, bombIcon.lerpColorSpeed * step);
    }
    // Reads the real charge, not the drawn fill, so the flag can be set while the circle is still
    // filling or held at 0.
    if (platform::Animator* a = animator.get()) a->SetBool("IsFulled", adder && adder->GetTime() >= 1);
}

void BombButton::PlayPingAnimation() {
    platform::Animator* a = animator.get();
    if (!a) return;
    // Drops a trigger still waiting from an earlier ping, so quick card changes don't queue up.
    a->ResetTrigger("Ping");
    a->SetTrigger("Ping");
}

// Copies the equipped weapon's reuse turns before the charge grows again, so a changed weapon
// counts by its own turns. A used charge blocks the button, and SetUsed(false) frees it.
void BombButton::CheckReward(bool state) {
    if (auto* adder = BombAdder::Instance.get())
        if (auto* weapons = SuperWeapons::SuperWeaponManager::Instance.get())
            if (auto* weapon = weapons->GetCurrentWeapon()) adder->stepsCount = weapon->turnsToReUse;
    casted = state;
}

void BombButton::CheckActive() {
    auto* level = GameManager::CurrentLevel.get();
    if (level && level->enemyTurns > 0)
        if (platform::Canvas* c = canvas.get()) c->SetEnabled(true);
}

void BombButton::CanRewared(bool state) {
    canRewarded = state;
    casted = true;
}

// The card count changes a few times a level: the text is rebuilt only then.
void BombButton::ShowCards() {
    // A count of -1 means unlimited cards and shows as the infinity sign. shownCards_ starts at
    // -2, so the first pass writes the text for -1 and for 0 alike.
    const int shown = MagicManager::MagicCardCount() == -1 ? -1 : MagicManager::GetCardVisuals();
    if (platform::Text* text = costText.get()) {
        if (shown != shownCards_) text->SetText(shown == -1 ? std::string("\u221E") : std::to_string(shown));
        text->gameObject().SetActive(MagicManager::IsCanUseMagic());
    }
    shownCards_ = shown;
}

void BombButton::FixedUpdate() {
    Check();
    ShowCards();
    BombAdder* adder = BombAdder::Instance.get();
    auto* weapons = SuperWeapons::SuperWeaponManager::Instance.get();
    // Holding drains only the picture: the target becomes 0 while the adder keeps its charge. A
    // usable card makes up for a missing ad, but not for a demo or a cast block.
    const bool hold = (weapons && weapons->IsDemo()) || (!canRewarded && !MagicManager::IsCanUseMagic()) || casted;
    const float target = hold || !adder ? 0.0f : adder->GetTime();
    if (platform::Image* fill = bombIcon.value.get()) {
        // At speed 5 and a step of 0.02 s, t is 0.1, so an empty circle goes to 0.1, then 0.19 on
        // its way to 1. The clamp stops a long step from overshooting the target.
        const float t = platform::Mathf::Clamp01(bombIcon.lerpSpeed * world().time().fixedDeltaTime);
        fill->SetFillAmount(fill->fillAmount() + (target - fill->fillAmount()) * t);
    }
    // The button goes away when the battle is over, unless the chest demo is still running.
    if (GameManager::GameStage == GameStage::EndWait) {
        auto* chests = MagicChestManager::Instance.get();
        if (!chests || !chests->IsOnDemo()) gameObject().SetActive(false);
    }
}

}  // namespace Keldrath_Game::Bomb
