#include "battle/heroes/mage_unit_animation.h"

#include "battle/bastion/bastion.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

void MageUnitAnimation::Awake() {
    platform::Transform* o = orb.get();
    if (!o) return;
    defaultParent = o->parent();
    // On the merge board the orb rests at its parent's origin.
    if (!gameObject().GetComponentInParent<Keldrath_Game::Gameplay::Bastion>(true))
        o->SetLocalPosition(platform::Vector3::Zero());
}

void MageUnitAnimation::OnDisable() {
    if (platform::Transform* o = orb.get()) o->SetParent(defaultParent.get(), true);
    // The glide stopped with the object: the next cast starts it again.
    isStared = false;
}

void MageUnitAnimation::RiseAnim() {
    if (auto* a = gameObject().GetComponent<platform::Animator>()) a->Play("Choose");
}

void MageUnitAnimation::AnimateEvent() {
    actualPos = chooseOrbPos;
    // The side aims while a hidden mage does not (its figure inactive): no glide, and no routine on it.
    if (isStared || !gameObject().activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(Glide());
    isStared = true;
}

void MageUnitAnimation::StopAnimateEvent() { actualPos = startPos; }

platform::Routine MageUnitAnimation::Glide() {
    if (platform::Transform* o = orb.get()) o->SetParent(nullptr, true);
    while (platform::Transform* o = orb.get()) {
        if (const platform::Transform* target = actualPos.get())
            o->SetPosition(platform::Vector3::Lerp(o->position(), target->position(),
                                                   platform::Mathf::Clamp01(5 * world().time().deltaTime)));
        co_await platform::NextFrame();
    }
}
