/*
 * Hooks Turn to the game manager's update or fixed update event and rotates the object a fraction
 * of the way toward its aim on each call.
 */
#include "weapons/smooth_look_at.h"

#include "framework/flow/game_manager.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

void SmoothLookAt::OnEnable() {
    if (platform::Transform* t = target.get()) pos = t->position();
    platform::Tween::Kill(&transform());
}

void SmoothLookAt::StartObject() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm || listener_) return;
    // isFixedUpdate is public and may change later; the copy tells OnDestroy which of the two
    // events holds the listener.
    fixedListener_ = isFixedUpdate;
    owner_ = gm;
    listener_ = isFixedUpdate ? gm->OnFixedUpdate.Add([this] { FixedUpdateObject(); })
                              : gm->OnUpdate.Add([this] { UpdateObject(); });
}

void SmoothLookAt::OnDestroy() {
    GameManager* gm = owner_.get();
    if (gm && listener_) (fixedListener_ ? gm->OnFixedUpdate : gm->OnUpdate).Remove(listener_);
    listener_ = 0;
    owner_.Reset();
}

void SmoothLookAt::UpdateObject() { Turn(world().time().deltaTime); }
void SmoothLookAt::FixedUpdateObject() { Turn(world().time().fixedDeltaTime); }

void SmoothLookAt::Turn(float step) {
    platform::Transform* t = target.get();
    if (!t || !enabled()) return;
    // With pos (3, 1, 8) and the target now at (9, 5, 2), the aim is (3, 5, 8).
    const platform::Vector3 direction = platform::Vector3{pos.x, t->position().y, pos.z} - transform().position();
    if (direction.SqrMagnitude() <= 0) return;
    // step * speed is the share of the remaining angle: at speed 1 a step of 0.02 turns 2 percent
    // of it, so the turn slows near the aim.
    transform().SetRotation(
        platform::Quaternion::Slerp(transform().rotation(), platform::Quaternion::LookRotation(direction), step * speed));
}

}  // namespace Keldrath_Game
