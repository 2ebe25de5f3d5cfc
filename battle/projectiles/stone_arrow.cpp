/*
 * Extends the plain arrow at both ends of its flight. Init runs the base setup first and then
 * tells physics to ignore the pair made of this stone and the player's tower. ArrowEnding runs the
 * base ending and then clears the camera target.
 */
#include "battle/projectiles/stone_arrow.h"

#include "framework/camera/camera_follow.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"

namespace Keldrath_Game::Gameplay {

// The function is static and would otherwise outlive the skins that filled it.
KELDRATH_STATIC_RESET(StoneArrow) { StoneArrow::PlayerTower = nullptr; }

void StoneArrow::Init(platform::Vector2 force, Arrowman* arrowSender, bool isEnemy) {
    Arrow::Init(force, arrowSender, isEnemy);
    platform::Transform* tower = PlayerTower ? PlayerTower() : nullptr;
    // A level without skins has no tower to pass through: the stone flies as
    // it is. Only a tower that lacks its collider is an authoring fault.
    if (!tower) {
        Print::LogWarning("Tower Collider Not Found");
        return;
    }
    platform::Collider* towerCollider = tower->gameObject().GetComponent<platform::Collider>();
    // A collider on the tower's own object wins; the children, inactive ones included, are
    // searched next.
    if (!towerCollider) towerCollider = tower->gameObject().GetComponentInChildren<platform::Collider>(true);
    if (!towerCollider) {
        Print::LogError("Tower Collider Not Found");
        return;
    }
    if (platform::Collider* own = collider.get()) platform::Physics::IgnoreCollision(*own, *towerCollider);
    if (platform::TrailRenderer* t = trail.get()) t->SetEnabled(false);
}

void StoneArrow::ArrowEnding() {
    Arrow::ArrowEnding();
    // The target is cleared only while it is this stone, so a camera that has moved on keeps its
    // new target.
    if (auto* camera = Template::CameraFollow::Instance.get(); camera && camera->target.get() == &transform())
        camera->target = nullptr;
}

}  // namespace Keldrath_Game::Gameplay
