/*
 * Declares the ragdoll switch, its two implementations and the hit reactions that drive it.
 * Callers go through SetRagdolled, which finds the animator and then calls the virtual SetRagdoll.
 * The end of a stand-up is reported through listeners, and the class in use decides which event
 * they join. RagdollAnimator works against the base class, so either implementation can serve it.
 * BonesData and JointDisabler stand apart and share no state with the rest.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {
class Animator;
class Collider;
class PuppetRig;
class RigBuilder;
class Rigidbody;
class Transform;
class World;
}  // namespace platform

// One switch between a unit's animation and its physics body parts.
class RagdollHelperBase : public platform::Component {
public:
    // One physics body with the local pose it returns to when the unit stands up.
    struct BodyPart {
        platform::Ref<platform::Rigidbody> rb;
        platform::Ref<platform::Transform> analog;
        // Relative to the parent transform, as the local tweens of the stand-up expect.
        platform::Vector3 storedPosition{};
        platform::Quaternion storedRotation = platform::Quaternion::Identity();
        // A cache that Collider() fills when it is empty.
        platform::Ref<platform::Collider> collider;

        BodyPart() = default;
        BodyPart(platform::Rigidbody* body, const platform::Vector3& localPosition,
                 const platform::Quaternion& localRotation);
        [[nodiscard]] platform::Rigidbody* Rigidbody() const noexcept { return rb.get(); }
        [[nodiscard]] platform::Collider* Collider();
        // Only records the pose. The body moves there at the next stand-up, and a blend already
        // running keeps its old target.
        void SetPosRot(const platform::Vector3& localPosition, const platform::Quaternion& localRotation) {
            storedPosition = localPosition;
            storedRotation = localRotation;
        }
    };

    std::vector<BodyPart> parts;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::RigBuilder> constraintManager;
    platform::Event<> OnRagdollDisablingEnd;

    [[nodiscard]] std::vector<BodyPart>& Parts() noexcept { return parts; }

    // The id belongs to the event this object's class uses, so remove it through the same object.
    virtual platform::ListenerId AddDisablingEndListener(std::function<void()> fn) {
        return OnRagdollDisablingEnd.Add(std::move(fn));
    }
    virtual void RemoveDisablingEndListener(platform::ListenerId id) { OnRagdollDisablingEnd.Remove(id); }
    // Does nothing in the base. RagdollHelper's override relies on SetRagdolled having run Init,
    // while the puppet's runs it itself.
    virtual void SetRagdoll(bool /*value*/) {}

    // The switch callers use; nothing without an animator.
    void SetRagdolled(bool value);
    void Init();
    void TriggerEndEvent() {
        if (!OnRagdollDisablingEnd.Empty()) OnRagdollDisablingEnd.Raise();
    }
    // True when the body belongs to one of the parts; null gives false, even if a part has lost
    // its body.
    [[nodiscard]] bool Contains(const platform::Rigidbody* body) const;
    void SetRigConstraints(bool on);
};

// A plain ragdoll: blends back to the stored pose and stands up.
class RagdollHelper : public RagdollHelperBase {
public:
    // Seconds of the blend to the stored pose, and also the wait before the animator comes back
    // on.
    float transition = 1;
    // Listeners added through this class join this event. TriggerEndEvent raises the base one,
    // which does not reach them.
    platform::Event<> OnRagdollDisablingEndOwn;
    // Seconds from the start of the stand-up clip to the end event, so it should cover the clip's
    // length.
    float animationTime = 4;

    platform::ListenerId AddDisablingEndListener(std::function<void()> fn) override {
        return OnRagdollDisablingEndOwn.Add(std::move(fn));
    }
    void RemoveDisablingEndListener(platform::ListenerId id) override { OnRagdollDisablingEndOwn.Remove(id); }
    void SetRagdoll(bool value) override;

    // Goes one way only: it makes the unit a ragdoll and never stands it up.
    void ChangeState() { SetRagdolled(true); }
    void SetTransition(float seconds) noexcept { transition = seconds; }
    void SetAnimationTime(float seconds) noexcept { animationTime = seconds; }
    // Replaces the bodies and their stored poses together; SetData changes the poses alone.
    void SetParts(std::vector<BodyPart> list) { parts = std::move(list); }
    // Stored poses from a pose asset's parts, index by index (the arena's
    // fighters stand up into its poses).
    void SetData(const std::vector<BodyPart>& positions);

    void OnDestroy() override;

private:
    platform::Routine StandUp();
    // The player's input hold this stand-up took, if any.
    bool holding_ = false;
};

// A ragdoll through a physics puppet rig: stands up by fading its weights.
class RagdollHelperPuppet : public RagdollHelperBase {
public:
    // May be empty: the weights are then skipped, but the turn, the clip and the end event still
    // run.
    platform::Ref<platform::PuppetRig> puppetRig;
    // Its forward axis at the moment of standing up chooses the clip.
    platform::Ref<platform::Transform> torso;
    // Gives the heading to turn to before the spine clip; fromChest does so for the other clip.
    platform::Ref<platform::Transform> fromSpine;
    platform::Ref<platform::Transform> fromChest;
    // The root that is turned before the clip plays. Without it a stand-up stops at once and
    // raises no end event.
    platform::Ref<platform::Rigidbody> body;
    // Overwritten at each stand-up, so a value set beforehand has no effect.
    std::string anim;
    platform::Quaternion defaultOffset = platform::Quaternion::Identity();
    // Reset from defaultOffset at each stand-up; change that field for a lasting correction.
    platform::Quaternion offset = platform::Quaternion::Identity();
    // Seconds over which the weights fade back, read when the clip starts.
    float getUpTime = 4;

    void SetRagdoll(bool value) override;
    void SetStandupTime(float seconds) noexcept { getUpTime = seconds; }
    // Authoring aid: a part for every rigid body under the unit, at the
    // origin without rotation.
    void GetParts();

private:
    void StandUpAnimation();
};

// The bones items and effects attach to.
class BonesData : public platform::Component {
public:
    // An unassigned bone reads as null through its accessor.
    platform::Ref<platform::Transform> head, spine, torso, arrowHand, spearHand, crossbowHand, axeHolder, lArm, rArm,
        belt, midSpineHolder, beltHolder;

    [[nodiscard]] platform::Transform* Head() const noexcept { return head.get(); }
    [[nodiscard]] platform::Transform* MidSpine() const noexcept { return spine.get(); }
    // Returns the torso field; there is no separate bone under this name.
    [[nodiscard]] platform::Transform* Plevis() const noexcept { return torso.get(); }
    [[nodiscard]] platform::Transform* ArrowHand() const noexcept { return arrowHand.get(); }
    [[nodiscard]] platform::Transform* SpearHand() const noexcept { return spearHand.get(); }
    [[nodiscard]] platform::Transform* CrossbowHand() const noexcept { return crossbowHand.get(); }
    // Returns axeHolder, unlike the other hand accessors, which have fields of the same name.
    [[nodiscard]] platform::Transform* AxeHand() const noexcept { return axeHolder.get(); }
    [[nodiscard]] platform::Transform* LArm() const noexcept { return lArm.get(); }
    [[nodiscard]] platform::Transform* RArm() const noexcept { return rArm.get(); }
    [[nodiscard]] platform::Transform* Belt() const noexcept { return belt.get(); }
    [[nodiscard]] platform::Transform* MidSpineHolder() const noexcept { return midSpineHolder.get(); }
    [[nodiscard]] platform::Transform* BeltHolder() const noexcept { return beltHolder.get(); }
};

// Switches its own object off from an authored event.
class JointDisabler : public platform::Component {
public:
    void DisableJoint();
};

// A ragdolled unit's hit reaction per body part (the arena's fighters).
class RagdollAnimator : public platform::Component {
public:
    struct RagdollAnimation {
        virtual ~RagdollAnimation() = default;
        std::string animationName;
        std::vector<platform::Ref<platform::Collider>> colliders;
        platform::Ref<RagdollHelperBase> ragdollHelper;
        // Replaces any authored helper with the animator's own, null included.
        void Init(RagdollHelperBase* ragdoll) { ragdollHelper = ragdoll; }
        virtual void StartAnimation(platform::World& /*world*/) {}
        [[nodiscard]] bool FindCollider(const platform::Collider* collider) const;
    };
    struct RagdollAnimationHead : RagdollAnimation {
        platform::Ref<platform::Rigidbody> part;
        // The three forces are impulses, applied once, so heavier bodies move less for the same
        // number.
        float rotateForce = 100;
        float upForce = 20;
        float backForce = 70;
        float noGravityTime = 0.5f;
        void StartAnimation(platform::World& world) override;
    };
    struct RagdollAnimationTorso : RagdollAnimationHead {};
    // Serves the hands as well as the legs: any limb whose hit should also move the torso.
    struct RagdollAnimationLeg : RagdollAnimationHead {
        platform::Ref<platform::Rigidbody> torso;
        // Scales rotateDir. Both default to zero, so the torso gets no twist until both are set.
        float torsoNegativeTorque = 0;
        platform::Vector3 rotateDir{};
        void StartAnimation(platform::World& world) override;
    };

    platform::Ref<RagdollHelperBase> ragdollHelper;
    RagdollAnimationHead headAnimation;
    RagdollAnimationTorso torsoAnimation;
    RagdollAnimationLeg rLegAnimation, lLegAnimation, upperRLegAnimation, upperLLegAnimation, lHandAnimation,
        rHandAnimation;
    // Points at the members above and is filled in Awake; before that no collider finds a match.
    std::vector<RagdollAnimation*> list;

    void Awake() override;
    void TriggerAnimation(const platform::Collider& collider);
    // Stands the unit up again through the usual switch.
    void ResetSimulator() {
        if (RagdollHelperBase* r = ragdollHelper.get()) r->SetRagdolled(false);
    }
};
