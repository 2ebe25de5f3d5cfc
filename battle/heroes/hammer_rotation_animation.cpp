/*
 * Drives the hand-held hammer from battle events. Init subscribes to the hero's side for aiming,
 * shooting and throwing, and to the current level for the change of turn; the handlers then
 * rotate, hide or show the hammer. The stored references let OnDestroy unsubscribe from the same
 * objects.
 */
#include "battle/heroes/hammer_rotation_animation.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void HammerRotationAnimation::Init() {
    // Init can run again: the old listeners must go before their ids are overwritten, or they
    // could no longer be removed and the handlers would run twice.
    OnDestroy();
    if (Keldrath_Game::Gameplay::Arrowman* hero = man.get())
        if (auto* mans = hero->GetMans()) {
            mans_ = mans;
            aim_ = mans->OnStartAim.Add(this, &HammerRotationAnimation::ActiveRotation);
            end_ = mans->OnShootEnd.Add(this, &HammerRotationAnimation::PassiveRotation);
            throw_ = mans->OnThrowBullet.Add(this, &HammerRotationAnimation::DisableHammer);
        }
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) {
        level_ = level;
        turn_ = level->OnChangeTurn.Add(this, &HammerRotationAnimation::EnableHammer);
    }
}

void HammerRotationAnimation::OnDestroy() {
    if (auto* mans = mans_.get()) {
        mans->OnStartAim.Remove(aim_);
        mans->OnShootEnd.Remove(end_);
        mans->OnThrowBullet.Remove(throw_);
    }
    if (auto* level = level_.get()) level->OnChangeTurn.Remove(turn_);
    // Cleared so that a second call finds nothing to remove, and so that an Init that finds no
    // side or level keeps no stale one.
    mans_ = nullptr;
    level_ = nullptr;
}

void HammerRotationAnimation::ActiveRotation() {
    // The tween is linked to the hammer's object, which it rotates, not to this component's.
    if (platform::Transform* h = hammer.get()) platform::Tween::LocalRotate(*h, activeRotation, 0.5f).SetLink(h->gameObject());
}

void HammerRotationAnimation::PassiveRotation() {
    if (platform::Transform* h = hammer.get()) platform::Tween::LocalRotate(*h, passiveRotation, 0.5f).SetLink(h->gameObject());
}

// The event supplies both arguments but neither is checked, so the first projectile thrown hides
// the hammer and further ones change nothing.
void HammerRotationAnimation::DisableHammer(Keldrath_Game::Gameplay::Arrow* /*projectile*/, int /*bullet*/) {
    if (platform::Transform* h = hammer.get()) h->gameObject().SetActive(false);
}

void HammerRotationAnimation::EnableHammer() {
    if (platform::Transform* h = hammer.get()) h->gameObject().SetActive(true);
}
