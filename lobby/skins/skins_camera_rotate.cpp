/*
 * Turns a one-finger drag into the pivot's yaw and lets it coast after release. Update reads the
 * touch, changes yRot and velocity, slows the spin and writes yRot to the transform, so yRot holds
 * the current angle. It does nothing while point is empty; Start fills that from the first child.
 * OverUI answers at touch-down and hold keeps the answer until the finger lifts.
 */
#include "lobby/skins/skins_camera_rotate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/log/print.h"
#include "lobby/skins/skin_view_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic_raycaster.h"

namespace SkinsView {

namespace {
constexpr float kMostSpin = 10;
constexpr float kToTower = 0.2f;
}  // namespace

void SkinsCameraRotate::Awake() { yRot = {0, startOffcet, 0}; }

void SkinsCameraRotate::Start() {
    if (transform().childCount() > 0) point = &transform().GetChild(0);
}

// Stores the angle as well as applying it, since the next Update would otherwise write the old yaw
// back.
void SkinsCameraRotate::SetRotation(float rot) {
    yRot = {0, rot, 0};
    transform().SetLocalEulerAngles(yRot);
}

void SkinsCameraRotate::SetToTower() {
    const SkinViewManager* view = manager.get();
    if (!view) return;
    const platform::Vector3 c = view->Bounds().center;
    const platform::Vector3 at = transform().position();
    // Ends a slide still running on this pivot, so that two moves don't pull at its position.
    platform::Tween::Kill(&transform());
    platform::Tween::Move(transform(), {c.x, at.y, c.z}, kToTower).SetTarget(&transform());
}

bool SkinsCameraRotate::OverUI(const platform::Vector2& at) {
    platform::GraphicRaycaster* r = raycaster.get();
    if (!r) return false;
    platform::PointerEventData data;
    data.position = at;
    std::vector<platform::RaycastResult> hits;
    r->Raycast(data, hits);
    Print::Log("SkinsCameraRotate: " + std::to_string(hits.size()) + " hits under the touch");
    return !hits.empty();
}

void SkinsCameraRotate::Update() {
    if (!point) return;
    const platform::Input& input = world().input();
    const float dt = world().time().unscaledDeltaTime;
    if (input.touchCount() == 1) {
        const platform::Touch touch = input.GetTouch(0);
        switch (touch.phase) {
            case platform::TouchPhase::Began: hold = OverUI(touch.position); break;
            case platform::TouchPhase::Moved:
                if (!hold) {
                    velocity = 0;
                    // At speed 30 and a frame of 1/60 s, 20 pixels turn the pivot 10 degrees; the
                    // same move at release leaves a velocity of 5.
                    yRot.y += speed * dt * touch.deltaPosition.x;
                }
                break;
            case platform::TouchPhase::Ended:
            case platform::TouchPhase::Canceled:
                // A flick that started on the controls leaves no spin either.
                velocity = hold ? 0 : speed * dt * touch.deltaPosition.x * 0.5f;
                hold = false;
                break;
            default: break;
        }
    } else if (input.touchCount() >= 2) {
        velocity = 0;
    }
    velocity = std::clamp(velocity, -kMostSpin, kMostSpin);
    const float slow = dt * gravity;
    // A step larger than the remaining spin would reverse it, so it ends at 0: with a step of
    // 0.33, 5 becomes 4.67 and 0.2 becomes 0.
    velocity = std::abs(velocity) <= slow ? 0 : velocity - std::copysign(slow, velocity);
    if (std::abs(velocity) < 1) velocity = 0;
    // The spin isn't applied while a finger is down, though it keeps slowing.
    if (input.touchCount() == 0) yRot.y += velocity;
    transform().SetLocalEulerAngles(yRot);
}

}  // namespace SkinsView
