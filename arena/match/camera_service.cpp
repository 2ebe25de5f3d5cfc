/*
 * Eases the camera toward a goal chosen by mode_ on each physics step. Arrow launches, turn
 * changes and hits merely switch the mode and target; FixedUpdate does the moving. It works out
 * xRange_ from the two spines first, because Follow and the clamps after it read that range.
 */
#include "arena/match/camera_service.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"

namespace Arena {

using platform::Quaternion;
using platform::Vector3;

void CameraService::ArrowRisedPlayer(platform::Transform& arrow) {
    target_ = platform::Ref<platform::Transform>(&arrow);
    mode_ = ECameraMode::PlayerFollow;
    following_ = true;
}

void CameraService::ArrowRisedEnemy(platform::Transform& arrow) {
    target_ = platform::Ref<platform::Transform>(&arrow);
    mode_ = ECameraMode::EnemyFollow;
    following_ = true;
}

// Before the first arrow the call is ignored and the mode stays as it was. following_ is not
// cleared again, so later turns all switch the view.
void CameraService::OnArenaStateChanged(bool enemyShoots) {
    if (!following_) return;
    mode_ = enemyShoots ? ECameraMode::EnemyView : ECameraMode::PlayerView;
}

void CameraService::Start() {
    if (camera) playerLook_ = camera->rotation();
}

void CameraService::FixedUpdate() {
    platform::Transform* cam = camera.get();
    if (!cam || !playerSpine || !enemySpine) return;
    const float t = world().time().fixedDeltaTime;
    const Vector3 player = playerSpine->position();
    const Vector3 enemy = enemySpine->position();
    // x holds the left bound and y the right: spines at 0 and 20 give -5 to 25.
    xRange_ = {player.x - 5, enemy.x + 5};
    switch (mode_) {
        case ECameraMode::PlayerView: {
            const float s = playerScale;
            // The height gains one extra playerScale, and z is measured from the world's origin,
            // not the player. With the default offset, scale 1 and the spine at the origin, the
            // goal is (8, 5, -30).
            const Vector3 to{player.x + spineOffset.x * s, player.y + s + spineOffset.y * s, spineOffset.z * s};
            cam->SetPosition(Vector3::Lerp(cam->position(), to, std::clamp(cameraSpeed * t, 0.0f, 1.0f)));
            cam->SetRotation(Quaternion::Lerp(cam->rotation(), playerLook_, t * 5));
            break;
        }
        case ECameraMode::PlayerFollow:
            Follow(t);
            {
                Vector3 p = cam->position();
                // The clamp also applies when Follow returned early. It needs ordered bounds,
                // which hold while the player stands at most 10 to the right of the enemy.
                p.x = std::clamp(p.x, xRange_.x, xRange_.y);
                cam->SetPosition(p);
            }
            break;
        case ECameraMode::EnemyFollow:
            Follow(t);
            {
                Vector3 p = cam->position();
                // Just the left bound applies here, so the camera may go beyond the enemy's side.
                p.x = std::max(p.x, xRange_.x);
                cam->SetPosition(p);
            }
            break;
        case ECameraMode::EnemyView:
            MoveAndTurn(enemy + enemyOffset, std::clamp(t * cameraSpeed, 0.0f, 1.0f), enemy, t);
            break;
    }
}

void CameraService::Follow(float t) {
    platform::Transform* arrow = target_.get();
    // An arrow gone, or behind the player's side of the field, is no longer followed.
    if (!arrow || arrow->position().x <= xRange_.x) return;
    const Vector3 at = arrow->position();
    // The fraction is of the distance still left: at speed 4 and a step of 0.02 the camera covers
    // 8 percent of it.
    MoveAndTurn(at + arrowOffset, std::clamp(t * targetFollowSpeed, 0.0f, 1.0f), at, t);
}

void CameraService::MoveAndTurn(const Vector3& to, float moveFraction, const Vector3& lookAt, float t) {
    platform::Transform& cam = *camera;
    cam.SetPosition(Vector3::Lerp(cam.position(), to, moveFraction));
    // Taken after the move, so the turn aims from the new position. A direction of almost zero
    // length gives no usable rotation, and the old one is kept.
    const Vector3 direction = lookAt - cam.position();
    if (direction.SqrMagnitude() < 1e-8f) return;
    cam.SetRotation(Quaternion::Lerp(cam.rotation(), Quaternion::LookRotation(direction), t * 5));
}

}  // namespace Arena
