#include "arena/match/arena_arrowman.h"

#include <limits>

#include "battle/ragdoll/ragdoll_helper.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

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
    // A hit on a fighter already down changes its health only.
    if (!ragdolled_) KnockDown(struck);
}

void ArenaArrowman::KnockDown(const platform::GameObject* struck) {
    RagdollHelperBase* helper = ragdollHelper.get();
    if (!helper) return;
    ragdolled_ = true;
    standing_ = false;
    helper->SetRagdolled(true);
    const platform::Collider* collider = struck ? struck->GetComponent<platform::Collider>() : nullptr;
    if (RagdollAnimator* animator = ragdollAnimator.get(); animator && collider) animator->TriggerAnimation(*collider);
    platform::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    if (!body && !helper->parts.empty()) body = helper->parts.front().rb.get();
    StopAllCoroutines();
    StartCoroutine(WaitForRagdollEnded(platform::Ref<platform::Rigidbody>(body)));
}

platform::Routine ArenaArrowman::WaitForRagdollEnded(platform::Ref<platform::Rigidbody> struck) {
    // The hit's push moves the body from the next physics step on.
    co_await platform::NextFrame();
    // A body that never comes to rest (it fell off the ground, say) is not waited for without end.
    for (float watched = 0; watched < kLongestFall; watched += world().time().deltaTime) {
        const platform::Rigidbody* body = struck.get();
        if (!body || body->velocity().Magnitude() <= kSettledSpeed) break;
        co_await platform::NextFrame();
    }
    co_await platform::WaitSeconds(GetUpWait());
    if (health_.dead) co_return;
    StandUp();
}

void ArenaArrowman::StandUp() {
    RagdollHelperBase* helper = ragdollHelper.get();
    if (!helper) return;
    standing_ = true;
    // Where it fell: the ground under its first part. Without ground there it stands up where it lies.
    if (const platform::Rigidbody* first = helper->parts.empty() ? nullptr : helper->parts.front().rb.get()) {
        platform::RaycastHit hit;
        const int ground = platform::LayerMask::GetMask({"ArrowsPlayer", "Default"});
        if (platform::Physics::Raycast(first->transform().position() + platform::Vector3::Up(),
                                       platform::Vector3::Down(), hit, std::numeric_limits<float>::infinity(),
                                       ground)) {
            // The parts stay where they lie while the fighter moves under them.
            struct Pose {
                platform::Transform* t;
                platform::Vector3 position;
                platform::Quaternion rotation;
            };
            std::vector<Pose> poses;
            for (auto& part : helper->parts)
                if (platform::Rigidbody* rb = part.rb.get())
                    poses.push_back({&rb->transform(), rb->transform().position(), rb->transform().rotation()});
            transform().SetPosition(hit.point);
            for (const Pose& p : poses) {
                p.t->SetPosition(p.position);
                p.t->SetRotation(p.rotation);
            }
        }
    }
    if (!listening_) {
        listening_ = true;
        const platform::Ref<ArenaArrowman> self(this);
        helper->AddDisablingEndListener([self] {
            if (self) self->OnStoodUp();
        });
    }
    helper->SetRagdolled(false);
}

void ArenaArrowman::OnStoodUp() {
    if (!standing_) return;
    standing_ = false;
    ragdolled_ = false;
    OnDeragdolled.Raise();
}

}  // namespace Arena
