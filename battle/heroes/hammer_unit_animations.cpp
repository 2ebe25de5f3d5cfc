/*
 * Plays the hammer hero's throw and hard landing through the unit's animator. The landing raises a
 * separate animation layer, plays a sound and lowers the layer again after one second of real
 * time.
 */
#include "battle/heroes/hammer_unit_animations.h"

#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

void HammerUnitAnimations::Awake() {
    // A unit that is already assigned is kept; the lookup only fills an empty reference.
    if (!arrowman) arrowman = gameObject().GetComponent<Keldrath_Game::Gameplay::Arrowman>();
}

void HammerUnitAnimations::TriggerThrowAnimation() {
    Keldrath_Game::Gameplay::Arrowman* hero = arrowman.get();
    if (platform::Animator* a = hero ? hero->GetAnimator() : nullptr) {
        a->ResetTrigger(kThrowHammer);
        a->SetTrigger(kThrowHammer);
    }
}

void HammerUnitAnimations::PlayFallAnim() {
    Keldrath_Game::Gameplay::Arrowman* hero = arrowman.get();
    platform::Animator* a = hero ? hero->GetAnimator() : nullptr;
    if (a) {
        // The layer needs weight to show, so it is raised as the trigger is set; the delayed call
        // below returns it to 0.
        a->SetLayerWeight(kLandingLayer, 1);
        a->SetTrigger(kHardLanding);
    }
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::torusLanding, false);
    // Checked only here so that the landing sound plays even without an animator.
    if (!a) return;
    // In real time: the landing ends while the game is slowed or paused too.
    const platform::Ref<platform::Animator> ref(a);
    platform::DelayOptions options;
    options.realTime = true;
    // The delay is tied to this object, while the captured reference covers an animator that is
    // gone before the second is over.
    options.link = &gameObject();
    world().Delay(
        1,
        [ref] {
            if (ref) ref->SetLayerWeight(kLandingLayer, 0);
        },
        options);
}
