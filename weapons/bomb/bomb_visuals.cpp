/*
 * Handles the moving and switching looks around a bomb. The tumble subscribes to the game
 * manager's update event in Awake and drops it in OnDestroy, so it depends on the manager existing
 * by then. The other behaviours keep no subscription: the ragdoll switch is a one-way call, the
 * model choice is made on enabling, and the upright pose is set on waking.
 */
#include "weapons/bomb/bomb_visuals.h"

#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::Bomb {

void DeadAnimal::ActiveRagdoll() {
    if (isActived) return;
    // Bodies are released to physics before their colliders come on. The flag is set last and
    // never cleared here, so later calls do nothing.
    for (const auto& bone : bones)
        if (platform::Rigidbody* body = bone.get()) body->SetIsKinematic(false);
    for (const auto& collider : colliders)
        if (platform::Collider* c = collider.get()) c->SetEnabled(true);
    isActived = true;
}

void BombRotator::Awake() {
    Template::Managers::GameManager* gm = Template::Managers::GameManager::Instance.get();
    if (!gm) return;
    source_ = gm;
    // The callback holds a handle instead of a bare pointer, so an update that arrives after the
    // component is gone does nothing.
    platform::Ref<BombRotator> self(this);
    listener_ = gm->OnUpdate.Add([self] {
        if (self) self->Step();
    });
}

void BombRotator::OnDestroy() {
    if (auto* gm = source_.get(); gm && listener_) gm->OnUpdate.Remove(listener_);
}

void BombRotator::Step() {
    if (!drawn_) {
        // Drawn once, even while the component is disabled, and it replaces any value set before.
        // The point lies inside the sphere, so its length sets the speed as well as the direction:
        // x = 0.5 with dt = 0.02 turns by an Euler angle of 1 about x.
        axis = world().random().InsideUnitSphere();
        drawn_ = true;
    }
    if (!isActiveAndEnabled()) return;
    const float dt = world().time().deltaTime;
    transform().SetRotation(transform().rotation() *
                            platform::Quaternion::Euler(axis.x * 100 * dt, axis.y * 100 * dt, axis.z * 100 * dt));
}

}  // namespace Keldrath_Game::Bomb

namespace Gameplay {

void SuperBombVisual::OnEnable() {
    auto* weapons = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance.get();
    auto* current = weapons ? weapons->GetCurrentWeapon() : nullptr;
    // Weapons are matched by id, not by pointer. Without a manager, an equipped weapon or an
    // assigned superbomb, the plain model is shown.
    const bool super = current && superbomb && current->id == superbomb->id;
    if (platform::MeshRenderer* s = superVersion.get()) s->gameObject().SetActive(super);
    // Only the renderer is switched here, so the plain model's object stays active, unlike the
    // super version's.
    if (platform::MeshRenderer* o = original.get()) o->SetEnabled(!super);
}

void NukeExplosion::Awake() { transform().SetRotation(platform::Quaternion::Identity()); }

}  // namespace Gameplay
