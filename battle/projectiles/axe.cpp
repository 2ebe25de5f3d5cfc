/*
 * Spins the axe in flight and gives it a second way to end: a solid collision beside the trigger
 * contact it inherits. A collision goes to the key step first, then either bounces off a reflector
 * or joins the ordinary touch chain. The hitByCollider flag is set before either outcome, because
 * ArrowDisableOff reads it to choose between dropping the axe and holding it in place.
 */
#include "battle/projectiles/axe.h"

#include "battle/projectiles/arrow_reflector.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

void Axe::Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    Arrow::Init(force, arrowSender, isEnemy);
    // A random starting angle about the spin axis keeps axes thrown together from turning in step.
    transform().Rotate(platform::Vector3::Forward(), static_cast<float>(world().random().Range(0, 360)));
}

void Axe::ForEnemyChanges() {
    if (platform::Renderer* r = renderer.get(); r && enemyMat) {
        auto materials = r->sharedMaterials();
        // Only the second slot is replaced. Padding to two keeps that index valid on a renderer
        // with a single material.
        if (materials.size() < 2) materials.resize(2);
        materials[1] = enemyMat;
        r->SetSharedMaterials(std::move(materials));
    }
    // Faces the player.
    transform().Rotate(platform::Vector3::Up(), 180, true);
}

void Axe::UpdateAnimation(bool /*rotateForward*/) {
    // At 720 degrees per second, a frame of 1/60 s turns the axe by 12 degrees.
    transform().Rotate(platform::Vector3::Forward(), -rotateSpeed * world().time().deltaTime);
}

void Axe::OnCollisionEnter(const platform::Collision& collision) {
    platform::Collider* other = collision.collider;
    if (!other || other->isTrigger() || !actived) return;
    // A contact taken by the key step returns before hitByCollider is set, so it does not count as
    // the end of the flight.
    if (OnKeyTouch(*other)) return;
    hitByCollider = true;
    if (other->gameObject().GetComponent<ArrowReflector>()) {
        if (platform::Rigidbody* body = rb.get()) lastVelocity = body->velocity();
        // The reference is checked after DisableArrow so that the mirror step does not run on an
        // axe destroyed in between.
        const platform::Ref<Axe> self(this);
        DisableArrow();
        if (self) ArrowMirror();
        return;
    }
    OnTouch(*other);
}

void Axe::ArrowDisableOff() {
    SetEnabled(false);
    platform::Rigidbody* body = rb.get();
    if (body) lastVelocity = body->velocity();
    if (hitByCollider) {
        // Dropped by the wall it struck: it tumbles for a while, then shrinks
        // away. The holder that only carried it goes, as an arrow's does.
        platform::Transform* holder = transform().parent();
        // Detaching comes first so that the holder's child count no longer includes this axe. A
        // holder that still carries something else is kept.
        transform().SetParent(nullptr, true);
        if (holder && holder->gameObject().name == HolderName && holder->childCount() == 0)
            world().Destroy(&holder->gameObject());
        if (platform::Collider* c = solidCollider.get()) c->SetEnabled(false);
        const platform::Ref<Axe> self(this);
        platform::DelayOptions options;
        options.link = &gameObject();
        // Both stages check the reference again, since the axe may be gone by then. At the end the
        // object is deactivated and only its rigidbody is destroyed.
        world().Delay(
            2,
            [self] {
                if (!self) return;
                platform::Tween::Scale(self->transform(), 0.01f, 0.5f)
                    .SetLink(self->gameObject())
                    .OnComplete([self] {
                        if (!self) return;
                        self->gameObject().SetActive(false);
                        if (platform::Rigidbody* b = self->rb.get()) self->world().Destroy(static_cast<platform::Object*>(b));
                    });
            },
            options);
    } else {
        if (platform::Collider* c = solidCollider.get()) c->SetEnabled(false);
        // A kinematic body ignores gravity, so the axe stays where it struck.
        if (body) body->SetIsKinematic(true);
    }
    actived = false;
}

void Axe::ArrowMirror() {
    Arrow::ArrowMirror();
    // The spin reverses with the bounce, and with both colliders off the rebounding axe makes no
    // further contacts through them.
    rotateSpeed = -rotateSpeed;
    if (platform::Collider* c = collider.get()) c->SetEnabled(false);
    if (platform::Collider* c = solidCollider.get()) c->SetEnabled(false);
}

}  // namespace Keldrath_Game::Gameplay
