/*
 * Switches units from animation to loose physics bodies and back. RagdollHelper frees the bodies,
 * then tweens them to their stored local poses and finishes in a coroutine that plays the stand-up
 * clip. The puppet variant makes the same switch by changing rig weights. Both turn the rig
 * constraints off for the fall and on again just before they raise their end event.
 * RagdollAnimator sits on top: the collider that was hit picks an entry, which loosens the ragdoll
 * and then pushes a body.
 */
#include "battle/ragdoll/ragdoll_helper.h"

#include <algorithm>
#include <string>

#include "battle/bastion/bastion.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/puppet_rig.h"
#include "platform/animation/rig_builder.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"
#include "framework/log/print.h"

RagdollHelperBase::BodyPart::BodyPart(platform::Rigidbody* body, const platform::Vector3& localPosition,
                                      const platform::Quaternion& localRotation)
    : rb(body), storedPosition(localPosition), storedRotation(localRotation) {
    if (body) collider = body->GetComponent<platform::Collider>();
}

// Looks the collider up on first use, because a part built without a body, or given one later, has
// nothing cached.
platform::Collider* RagdollHelperBase::BodyPart::Collider() {
    if (!collider)
        if (platform::Rigidbody* body = rb.get()) collider = body->GetComponent<platform::Collider>();
    return collider.get();
}

// Fills only references that are still empty, so authored ones win and repeated calls are cheap.
// The constraints are looked for on the animator's object, which is why the animator comes first.
void RagdollHelperBase::Init() {
    if (!animator) {
        animator = gameObject().GetComponentInChildren<platform::Animator>(true);
        if (!animator) animator = GetComponent<platform::Animator>();
    }
    if (!constraintManager)
        if (platform::Animator* a = animator.get()) constraintManager = a->GetComponent<platform::RigBuilder>();
}

void RagdollHelperBase::SetRagdolled(bool value) {
    Init();
    if (animator) SetRagdoll(value);
}

bool RagdollHelperBase::Contains(const platform::Rigidbody* body) const {
    if (!body) return false;
    for (const BodyPart& p : parts)
        if (p.rb.get() == body) return true;
    return false;
}

void RagdollHelperBase::SetRigConstraints(bool on) {
    if (platform::RigBuilder* rig = constraintManager.get()) rig->SetEnabled(on);
}

void RagdollHelper::SetRagdoll(bool value) {
    // Kinematic is the inverse of ragdolled: true hands the bodies to physics, false takes them
    // back so the tweens below can place them.
    for (BodyPart& p : parts)
        if (platform::Rigidbody* body = p.rb.get()) body->SetIsKinematic(!value);
    // Off in both directions. On the way back StandUp enables them once the clip has had its time.
    SetRigConstraints(false);
    if (value) {
        if (platform::Animator* a = animator.get()) a->SetEnabled(false);
        return;
    }
    for (BodyPart& p : parts) {
        platform::Rigidbody* body = p.rb.get();
        if (!body) continue;
        // Colliders stay off during the blend, so limbs passing through each other or the ground
        // do not collide. StandUp turns them on again.
        if (platform::Collider* c = p.Collider()) c->SetEnabled(false);
        platform::Transform& t = body->transform();
        // Stepped with physics, since the transforms being moved belong to rigid bodies.
        platform::Tween::LocalMove(t, p.storedPosition, transition).SetUpdate(platform::TweenUpdate::Fixed);
        platform::Tween::LocalRotate(t, p.storedRotation, transition).SetUpdate(platform::TweenUpdate::Fixed);
    }
    StartCoroutine(StandUp());
}

// Runs beside the blend tweens. With the defaults (transition 1, animationTime 4) the animator
// wakes after about 1 second, the clip starts a frame later, and the constraints and end event
// follow at about 5 seconds.
platform::Routine RagdollHelper::StandUp() {
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (auto* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player())) {
            player->Hold(this);
            // Remembers that a hold was taken, so that the end of this routine or OnDestroy gives
            // it back, and not both.
            holding_ = true;
        }
    co_await platform::WaitSeconds(transition);
    platform::Animator* a = animator.get();
    if (a) {
        a->SetEnabled(true);
        // Steps the animator at once, before the next frame asks it for the stand-up clip.
        a->Update(world().time().deltaTime);
    }
    co_await platform::NextFrame();
    // Fetched again because the animator may have gone during the wait.
    if ((a = animator.get())) a->Play("StandUpSpine", 0);
    for (BodyPart& p : parts)
        if (platform::Collider* c = p.Collider()) c->SetEnabled(true);
    co_await platform::WaitSeconds(animationTime);
    SetRigConstraints(true);
    OnRagdollDisablingEndOwn.Raise();
    if (holding_) {
        if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
            if (auto* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player())) player->Release(this);
        holding_ = false;
    }
}

// Gives back the player's hold when the unit is destroyed before it has finished standing up.
void RagdollHelper::OnDestroy() {
    if (!holding_) return;
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (auto* player = Keldrath_Game::Gameplay::Bastion::Of(level->Player())) player->Release(this);
    holding_ = false;
}

void RagdollHelper::SetData(const std::vector<BodyPart>& positions) {
    if (positions.size() < parts.size())
        Print::LogError("Ragdoll poses list " + std::to_string(positions.size()) + " parts for " +
                        std::to_string(parts.size()) + "; the rest keep their poses");
    // Ten poses for twelve parts update parts 0 to 9 and leave 10 and 11 as they were. Surplus
    // poses are ignored without a log.
    const std::size_t n = std::min(parts.size(), positions.size());
    for (std::size_t i = 0; i < n; ++i) parts[i].SetPosRot(positions[i].storedPosition, positions[i].storedRotation);
}

// Appends to the list without clearing it, so start from an empty one to get one part per body.
void RagdollHelperPuppet::GetParts() {
    for (platform::Rigidbody* body : gameObject().GetComponentsInChildren<platform::Rigidbody>(true))
        parts.emplace_back(body, platform::Vector3::Zero(), platform::Quaternion::Identity());
}

void RagdollHelperPuppet::SetRagdoll(bool value) {
    Init();
    platform::PuppetRig* rig = puppetRig.get();
    if (value) {
        SetRigConstraints(false);
        if (rig) {
            // Limp but not lifeless: a quarter of the muscle strength stays, nothing pins the
            // puppet to the animation, and the mapping is at full weight.
            rig->muscleWeight = 0.25f;
            rig->mappingWeight = 1;
            rig->pinWeight = 0;
        }
        return;
    }
    platform::Rigidbody* root = body.get();
    if (!root) return;
    // Keeps physics from fighting the turn below. StandUpAnimation makes the root dynamic again.
    root->SetIsKinematic(true);
    offset = defaultOffset;
    platform::Vector3 forward = torso ? torso->forward() : platform::Vector3::Zero();
    // Tells which way the torso faces. Forward straight up gives 0 and the spine clip; straight
    // down gives 180 and the other one, as does exactly 90. A missing torso counts as 0.
    const float angle = forward == platform::Vector3::Zero() ? 0 : platform::Vector3::Angle(forward, platform::Vector3::Up());
    platform::Transform* source;
    if (angle < 90) {
        anim = "StandUpSpine";
        source = fromSpine.get();
    } else {
        anim = "StandUpPuzo";
        source = fromChest.get();
    }
    // Multiplying on the right applies the offset in the source's own frame. The root's current
    // rotation serves when no source is set.
    const platform::Quaternion heading =
        (source ? source->rotation() : root->transform().rotation()) * offset;
    // The callback holds a reference it can test, not a bare this, because the unit may be
    // destroyed during the turn.
    platform::Ref<RagdollHelperPuppet> self(this);
    platform::Tween::Rotate(root->transform(), heading, 0.25f)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .OnComplete([self] {
            if (self) self->StandUpAnimation();
        });
}

void RagdollHelperPuppet::StandUpAnimation() {
    if (platform::Rigidbody* root = body.get()) root->SetIsKinematic(false);
    if (platform::Animator* a = animator.get()) a->Play(anim, 0);
    platform::Ref<RagdollHelperPuppet> self(this);
    // f falls from 1 to 0, so control passes back gradually: at f = 0.25 pin and muscle are 0.75
    // and mapping is 0.25.
    platform::Tween::Float(1, 0, getUpTime,
                           [self](float f) {
                               if (!self) return;
                               if (platform::PuppetRig* rig = self->puppetRig.get()) {
                                   rig->pinWeight = 1 - f;
                                   rig->muscleWeight = 1 - f;
                                   rig->mappingWeight = f;
                               }
                           })
        .SetLink(gameObject())
        .OnComplete([self] {
            if (!self) return;
            // The puppet is fully pinned and the constraints are on before listeners hear that the
            // unit is up.
            if (platform::PuppetRig* rig = self->puppetRig.get()) rig->pinWeight = 1;
            self->SetRigConstraints(true);
            self->OnRagdollDisablingEnd.Raise();
        });
}

void JointDisabler::DisableJoint() { gameObject().SetActive(false); }

bool RagdollAnimator::RagdollAnimation::FindCollider(const platform::Collider* collider) const {
    for (const auto& c : colliders)
        if (c.get() == collider) return true;
    return false;
}

void RagdollAnimator::RagdollAnimationHead::StartAnimation(platform::World& world) {
    RagdollHelperBase* ragdoll = ragdollHelper.get();
    if (!ragdoll) return;
    for (auto& p : ragdoll->parts)
        if (platform::Rigidbody* rb = p.rb.get()) {
            // Gravity is off for noGravityTime so that the impulses carry the body clearly; the
            // delayed call below restores it.
            rb->SetUseGravity(false);
            rb->SetMaxAngularVelocity(50);
        }
    // Must come before the impulses, since a kinematic body ignores forces.
    ragdoll->SetRagdolled(true);
    if (platform::Rigidbody* rb = part.get()) {
        rb->AddForce(platform::Vector3::Up() * upForce, platform::ForceMode::Impulse);
        // The push runs along the unit's negative right axis, while the lift and the torque use
        // world axes.
        rb->AddForce(-ragdoll->transform().right() * backForce, platform::ForceMode::Impulse);
        rb->AddTorque(platform::Vector3::Forward() * rotateForce, platform::ForceMode::Impulse);
    }
    platform::Ref<RagdollHelperBase> ref(ragdoll);
    platform::DelayOptions options;
    options.fixedStep = true;
    options.link = &ragdoll->gameObject();
    world.Delay(
        noGravityTime,
        [ref] {
            if (!ref) return;
            for (auto& p : ref->parts)
                if (platform::Rigidbody* rb = p.rb.get()) rb->SetUseGravity(true);
        },
        options);
}

// Plays the whole base reaction, then lifts the torso with the same upForce and twists it about
// rotateDir in the torso's own frame.
void RagdollAnimator::RagdollAnimationLeg::StartAnimation(platform::World& world) {
    RagdollAnimationHead::StartAnimation(world);
    if (platform::Rigidbody* t = torso.get()) {
        t->AddForce(platform::Vector3::Up() * upForce, platform::ForceMode::Impulse);
        t->AddRelativeTorque(rotateDir * torsoNegativeTorque, platform::ForceMode::Impulse);
    }
}

void RagdollAnimator::Awake() {
    RagdollHelperBase* ragdoll = ragdollHelper.get();
    if (ragdoll)
        for (auto& p : ragdoll->parts)
            if (platform::Rigidbody* rb = p.rb.get()) {
                // Extra solver passes keep chains of jointed bodies steadier under strong
                // impulses.
                rb->SetSolverIterations(20);
                rb->SetSolverVelocityIterations(20);
            }
    // The order decides ties: a collider listed in two entries triggers the earlier one.
    list = {&headAnimation,  &torsoAnimation, &upperRLegAnimation, &upperLLegAnimation,
            &rLegAnimation,  &lLegAnimation,  &lHandAnimation,     &rHandAnimation};
    for (RagdollAnimation* a : list) a->Init(ragdoll);
}

void RagdollAnimator::TriggerAnimation(const platform::Collider& collider) {
    for (RagdollAnimation* a : list)
        if (a->FindCollider(&collider)) {
            a->StartAnimation(world());
            return;
        }
    Print::Log(collider.gameObject().name + " not found");
}
