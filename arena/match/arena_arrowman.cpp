#include "arena/match/arena_arrowman.h"

#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace Arena {

float ArenaArrowman::GetDamageByCollider(const platform::Collider& collider) const {
    for (const BodyModifier& part : bodyModifiers)
        if (part.collider.get() == &collider) return part.modify;
    return 1;
}

void ArenaArrowman::Damage(const platform::GameObject* struck, float amount) {
    // The match's result follows the death: it is told once, and nothing after it.
    if (health_.dead) return;
    const bool killed = health_.Damage(amount);
    OnDamage.Raise(amount);
    if (killed) {
        OnDeath.Raise();
        (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arenaOnDead);
    }
    if (struck && struck->CompareTag(kHeadTag)) {
        OnHeadshot.Raise();
        (void)audioManager::PlayFxAudioStatic(audioManager::FxType::arenaHeadshot);
    }
}

}  // namespace Arena
