/*
 * Runs a balloon and its rider from release to landing. Init frees the body and pushes it upwards,
 * the game manager's update then drives the envelope's shape, and the first solid contact leads to
 * Land, which sets off the bomb, kills the rider and starts the delayed removal. Contacts count
 * only after inited is set and before isDestroyed is. The key's collider is off during the flight
 * and may come back on after landing.
 */
#include "battle/objects/baloon.h"

#include "battle/bastion/enemy_bastion.h"
#include "battle/objects/baloon_key.h"
#include "battle/objects/explosive.h"
#include "battle/objects/key_generator.h"
#include "battle/projectiles/arrow.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

namespace {

// Holds a reference, not a bare pointer, because the balloon may vanish during the delay. It is
// tested again after OnDestr, whose listeners could destroy it too.
platform::Routine RemoveLater(platform::Ref<Baloon> balloon) {
    co_await platform::WaitSeconds(Baloon::kRemoveDelay);
    if (!balloon) co_return;
    balloon->OnDestr.Raise();
    if (balloon) balloon->world().Destroy(balloon->gameObject());
}

}  // namespace

void Baloon::Awake() {
    if (GameManager* gm = GameManager::Instance.get()) {
        updateSource_ = gm;
        // Registered before the early return for a missing rider, so a balloon without one still
        // gets its updates.
        updateListener_ = gm->OnUpdate.Add(this, &Baloon::UpdateObject);
    }
    if (!body) body = gameObject().GetComponentInParent<platform::Rigidbody>(true);
    arrowman = gameObject().GetComponentInChildren<Gameplay::Arrowman>(true);
    Gameplay::Arrowman* rider = arrowman.get();
    if (!rider) return;
    // The rider's parts are known before he is initialised.
    RagdollHelper* ragdoll = rider->GetRagdollHelper();
    if (!ragdoll) ragdoll = rider->gameObject().GetComponentInChildren<RagdollHelper>(true);
    // Pairs each rider part that has a collider with each solid collider of the balloon. Otherwise
    // the rider touching his own balloon could pass for a landing in OnCollisionEnter.
    if (ragdoll)
        for (RagdollHelperBase::BodyPart& part : ragdoll->parts)
            if (platform::Collider* c = part.Collider())
                for (const auto& own : solidColliders)
                    if (own) platform::Physics::IgnoreCollision(*c, *own);
    if (Gameplay::ArrowmanData* data = rider->GetData()) {
        riderData_ = data;
        // The listener captures this reference, so a death reported after the rider object is gone
        // does nothing.
        const platform::Ref<Gameplay::Arrowman> ref(rider);
        // A dead rider no longer moves with the balloon.
        deathListener_ = data->OnDeath.Add([ref] {
            if (ref) ref->transform().SetParent(nullptr, true);
        });
    }
}

void Baloon::Start() {
    if (auto* level = GameManager::CurrentLevel.get()) level->haveBaloon = true;
}

void Baloon::OnDestroy() {
    if (GameManager* gm = updateSource_.get()) gm->OnUpdate.Remove(updateListener_);
    updateSource_ = nullptr;
    if (Gameplay::ArrowmanData* data = riderData_.get()) data->OnDeath.Remove(deathListener_);
    riderData_ = nullptr;
}

void Baloon::Init() {
    if (inited) return;
    KeyCollider(false);
    OnInit.Raise();
    if (platform::Rigidbody* rb = body.get()) {
        // A kinematic body is not moved by its velocity, so this comes first. The push adds to the
        // present speed: (1, 0, 0) becomes (1, 2, 0).
        rb->SetIsKinematic(false);
        rb->SetVelocity(rb->velocity() + platform::Vector3{0, 2, 0});
    }
    inited = true;
}

void Baloon::KeyCollider(bool state) {
    KeyGenerator* keys = KeyGenerator::Instance.get();
    platform::GameObject* placed = keys ? keys->Key() : nullptr;
    BaloonKey* key = placed ? placed->GetComponent<BaloonKey>() : nullptr;
    if (!key || !key->collider) return;
    // Switching off always goes through, but switching on is refused once the key has been
    // executed.
    if (!state || !key->executed) key->collider->SetEnabled(state);
}

void Baloon::UpdateObject() {
    if (!isActiveAndEnabled() || !inited) return;
    if (platform::SkinnedMeshRenderer* envelope = baloon.get()) envelope->SetBlendShapeWeight(0, blend * 100);
    // Grows by one per second, so the blend shape weight rises by 100 per second; a blend of 0.5
    // shows as 50.
    blend += world().time().deltaTime;
}

void Baloon::OnCollisionEnter(const platform::Collision& collision) {
    const platform::Collider* other = collision.collider;
    if (!inited || isDestroyed || !other || other->isTrigger()) return;
    // A projectile stuck in it or flying by is no landing.
    if (other->gameObject().GetComponentInParent<Gameplay::Arrow>(true)) return;
    Land();
}

void Baloon::Land() {
    // The explosion and the rider's death can run code that destroys this balloon, so self is
    // checked after each before any member is touched.
    const platform::Ref<Baloon> self(this);
    for (Gameplay::Arrow* arrow : gameObject().GetComponentsInChildren<Gameplay::Arrow>(true)) {
        platform::Tween::Scale(arrow->transform(), 0.001f, 0.1f).SetLink(arrow->gameObject());
        world().Destroy(arrow->gameObject(), 0.1f);
    }
    if (Gameplay::Explosive* bomb = explosion.get()) bomb->Explosion();
    if (!self) return;
    // The bomb may have killed him already, hence the IsDead test. His death also detaches him
    // through the listener from Awake, which keeps him out of the shrinking below.
    if (Gameplay::Arrowman* rider = arrowman.get(); rider && !rider->IsDead()) rider->Death();
    if (!self) return;
    if (platform::GameObject* p = particles.get()) {
        // Detached before the balloon shrinks and is destroyed, since a child would share both.
        p->transform().SetParent(nullptr, true);
        p->SetActive(true);
    }
    platform::Tween::Scale(transform(), 0.001f, 0.5f).SetLink(gameObject());
    if (auto* camera = Template::CameraFollow::Instance.get()) camera->WaitToEnableStart();
    Gameplay::Enemy_Bastion* enemy = gameObject().GetComponentInParent<Gameplay::Enemy_Bastion>(true);
    // The removal runs on the enemy bastion when there is one above, so it does not depend on the
    // balloon's own object staying active.
    platform::Component& host = enemy ? static_cast<platform::Component&>(*enemy) : *this;
    host.StartCoroutine(RemoveLater(self));
    isDestroyed = true;
    KeyCollider(true);
}

}  // namespace Keldrath_Game
