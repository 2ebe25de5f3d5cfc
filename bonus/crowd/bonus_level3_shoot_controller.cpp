/*
 * Turns a held pointer into aimed arrows. Entering Game raises the bow and, half a second later,
 * starts the Fire loop; End stops the loop and lowers the bow. Fire doesn't create arrows itself:
 * it starts the throw animation, whose event calls ThrowArrow. That takes an arrow from the pool,
 * places and aims it, and tells the listeners.
 */
#include "bonus/crowd/bonus_level3_shoot_controller.h"

#include "bonus/crowd/bonus_level3_arrow.h"
#include "bonus/crowd/bonus_level3_arrow_pool.h"
#include "bonus/crowd/bonus_level3_bow_animation_events.h"
#include "bonus/crowd/bonus_level3_camera_controller.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "framework/particles/global_particles_pool.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

using State = BonusLevel3_Manager::EBonusLevelState;

void BonusLevel3_ShootController::Init(BonusLevel3_Manager& manager, BonusLevel3_CameraController* camera) {
    // The aiming ray sees these layers only, so gear that enemies drop onto "NoArrows" doesn't
    // catch it.
    mask = platform::LayerMask::GetMask({"Default", "Enemie"});
    cameraController_ = camera;
    manager.OnChangeState.Add(this, [this](State s) { OnState(static_cast<int>(s)); });
    if (animationEvents) animationEvents->OnArrowThrowed.Add(this, &BonusLevel3_ShootController::ThrowArrow);
    if (pool) pool->Init();
}

void BonusLevel3_ShootController::OnState(int state) {
    if (static_cast<State>(state) == State::Game) {
        if (bowTransform)
            platform::Tween::LocalRotate(*bowTransform, platform::Vector3{0, 0, 0}, 0.5f).SetLink(gameObject());
        const platform::Ref<BonusLevel3_ShootController> self(this);
        // The delay matches the bow's half-second turn, so the loop starts as the bow comes up.
        platform::Tween::DelayedCall(0.5f, [self] {
            if (self) self->StartCoroutine(self->Fire());
        }, false).SetLink(gameObject());
    } else if (static_cast<State>(state) == State::End) {
        // Fire never returns by itself; this is what ends it.
        StopAllCoroutines();
        if (animationEvents) animationEvents->Stop();
        if (bowTransform)
            platform::Tween::LocalRotate(*bowTransform, platform::Vector3{90, 0, 0}, 0.25f).SetLink(gameObject());
        GlobalParticlesPool::BackAll();
    }
}

platform::Routine BonusLevel3_ShootController::Fire() {
    while (true) {
        if (world().input().GetMouseButton(0)) {
            // Time gathers only while the pointer is held. With the cooldown at 0.25 and frames of
            // 0.1 s, a shot falls on the third frame (0.3), and the count restarts from 0,
            // dropping the surplus.
            time += world().time().unscaledDeltaTime;
            if (time >= cooldown) {
                if (animator) {
                    animator->ResetTrigger("Throw");
                    animator->SetTrigger("Throw");
                }
                if (animationEvents) animationEvents->PlayThrow();
                time = 0;
            }
        }
        co_await platform::NextFrame();
    }
}

void BonusLevel3_ShootController::ThrowArrow() {
    BonusLevel3_Arrow* arrow = pool ? pool->GetArrow() : nullptr;
    if (!arrow) return;
    // An empty-handed pool returns earlier, so only arrows really thrown are counted.
    ++shots_;
    platform::Transform& t = arrow->transform();
    if (arrowSpawnPoint) t.SetPosition(arrowSpawnPoint->position());
    platform::Camera* camera = cameraController_ ? cameraController_->Camera() : nullptr;
    if (camera) {
        const platform::Transform& view = camera->transform();
        platform::RaycastHit hit;
        // The ray starts at the camera but the arrow starts at the bow, so the arrow is turned
        // toward the point the ray found, not along the view. If nothing is hit, a point 10000
        // units ahead makes the two directions almost parallel. The arrow must already be in
        // position, since the direction is measured from there.
        const platform::Vector3 aim =
            platform::Physics::Raycast(view.position(), view.forward(), hit, platform::Mathf::Infinity, mask)
                ? hit.point
                : view.position() + view.forward() * 10000;
        t.SetRotation(platform::Quaternion::LookRotation(aim - t.position()));
    }
    arrow->Init();
    OnShoot.Raise();
}

}  // namespace Bonus_Level_3
