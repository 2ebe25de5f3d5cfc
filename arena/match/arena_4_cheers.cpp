/*
 * Sets the spectators' animators going and makes them cheer whenever a fighter takes damage. Init
 * gives each a random pose and its start trigger, then subscribes Cheer to both fighters; from
 * there the damage events drive everything. The manager needs its fighters before Init runs, as a
 * missing one is passed over and not looked for again.
 */
#include "arena/match/arena_4_cheers.h"

#include "arena/match/arena_game_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Arena {

namespace {

// The controllers' parameters, hashed once.
struct Ids {
    int sit = platform::Animator::StringToHash("Sit");
    int startTrigger = platform::Animator::StringToHash("StartTrigger");
    int playAnim = platform::Animator::StringToHash("PlayAnim");
    int anim = platform::Animator::StringToHash("Anim");
};

const Ids& Hashes() {
    // Built on the first call and reused by all later ones.
    static const Ids ids;
    return ids;
}

}  // namespace

void Arena4Cheers::Init(ArenaGameManager& manager) {
    // Stands switched off in this scene stay quiet, and draw nothing.
    if (!gameObject().activeInHierarchy()) return;
    manager_ = platform::Ref<ArenaGameManager>(&manager);
    platform::Random& random = world().random();
    for (const auto& ref : animators) {
        platform::Animator* animator = ref.get();
        if (!animator) continue;
        // Each animator draws for itself, so the stands show a mix of poses.
        animator->SetBool(Hashes().sit, random.Value() < 0.5f);
        animator->SetTrigger(Hashes().startTrigger);
    }
    // The amount of damage is ignored. The callback captures this component, so it must not run
    // after the component is gone.
    for (ArenaArrowman* fighter : {manager.playerFighter(), manager.enemyFighter()})
        if (fighter) fighter->OnDamage.Add(this, [this](float) { Cheer(); });
}

void Arena4Cheers::Cheer() {
    platform::Random& random = world().random();
    for (const auto& ref : animators) {
        platform::Animator* animator = ref.get();
        if (!animator) continue;
        // The cheer is chosen before the trigger is set, so the new number is in place when the
        // trigger takes effect.
        animator->SetInteger(Hashes().anim, random.Range(0, kCheers));
        animator->ResetTrigger(Hashes().playAnim);
        animator->SetTrigger(Hashes().playAnim);
    }
}

}  // namespace Arena
