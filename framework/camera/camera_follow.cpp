/*
 * Drives the camera from the physics step: FixedUpdate eases the field of view, then Move sets the
 * position, Turn the rotation, and Limits clamps the result. The current mode picks the authored
 * ModeData that these steps read. SetMode changes the mode and starts the timed hand-overs, a hold
 * before the enemy view and a sweep that ends in the player's view. Move leaves the last followed
 * position in lastTargetPos and lastTargetPosClear, which Move and Turn go on using once the
 * target is gone.
 */
#include "framework/camera/camera_follow.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Template {

KELDRATH_STATIC_RESET(CameraFollow) {
    CameraFollow::Instance = nullptr;
    CameraFollow::DefaultTargets.reset();
}

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Lower bound first, so a lower bound above the upper one wins.
float ClampLowFirst(float v, float low, float high) { return std::max(std::min(v, high), low); }

std::string VectorText(const platform::Vector3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}

}  // namespace

void CameraFollow::Awake() {
    Instance = this;
    // Targets already set on this camera win; the shared default is read once, here.
    if (!targets) targets = DefaultTargets;
    floorMask = platform::LayerMask::GetMask("EnemyUpperFloors");
    if (particles) particles->SetActive(false);
}

// These are the resting goals of Limits, so without a global offset or arrow the bounds start
// settled.
void CameraFollow::Start() {
    minAddY = 9;
    minAddZ = -8;
}

void CameraFollow::StartObject() {
    // Overwrites minX, including steps added earlier by AddOffcet. With no current level the old
    // bounds stay.
    if (auto* level = Managers::GameManager::CurrentLevel.get()) {
        minX = level->XMinCamera;
        maxX = level->XMaxCamera;
    }
    transform().SetPosition(transform().position() + globalOffcet);
}

const CameraFollow::ModeData& CameraFollow::Data() const {
    static const ModeData kNone;
    const auto index = static_cast<std::size_t>(cameraMode);
    // A mode without authored data keeps the camera where the defaults put it.
    return index < cameras.size() ? cameras[index] : kNone;
}

std::optional<platform::Vector3> CameraFollow::EnemyCenter() const {
    return targets ? targets->EnemyCenter() : std::nullopt;
}

// ---- modes ----

void CameraFollow::StoreMode(CameraMode mode) {
    // The mode is stored before the events go out, so handlers already read the new one.
    cameraMode = mode;
    CameraModeChanged.Raise();
    OnChange.Raise();
}

void CameraFollow::SetMode(CameraMode mode, bool overrideMode) {
    // An override changes the mode silently: no events, no hold, no sweep timer.
    if (overrideMode) {
        cameraMode = mode;
        return;
    }
    // Going from the arrow to the player detours through the enemy view. The mode stays Arrow
    // during the hold, then WaitForEnemyView stores EnemyArrow; the requested Player mode is not
    // remembered, so another SetMode call has to bring it.
    if (cameraMode == CameraMode::Arrow && mode == CameraMode::Player && !canSet) {
        StopEnemyViewHold();
        enemyViewHold_ = StartCoroutine(WaitForEnemyView());
        return;
    }
    if (cameraMode == CameraMode::EnemyArrow) {
        StoreMode(mode);
        StopEnemyViewHold();
        return;
    }
    StoreMode(mode);
    if (mode == CameraMode::PlayerGlobalView) {
        // A look tween started by Turn lasts a second and would otherwise keep turning the camera
        // against the sweep.
        platform::Tween::Kill(&transform());
        PlaceCenterMarker();
        platform::Ref<CameraFollow> self(this);
        platform::DelayOptions options;
        options.realTime = true;
        options.link = &gameObject();
        world().Delay(
            kGlobalViewTime,
            [self] {
                // The sweep hands over to the player's view only if nothing
                // else took the camera meanwhile.
                if (self && self->cameraMode == CameraMode::PlayerGlobalView) self->SetMode(CameraMode::Player);
            },
            options);
    }
}

void CameraFollow::PlaceCenterMarker() {
    // With no enemy centre the marker goes to the world origin.
    const platform::Vector3 centre = EnemyCenter().value_or(platform::Vector3{});
    // One marker serves every sweep of the level.
    if (!enemyCenter) {
        platform::Scene* scene = gameObject().scene();
        platform::GameObject& marker =
            scene ? world().CreateObjectIn(*scene, kCenterObjectName) : world().CreateObject(kCenterObjectName);
        enemyCenter = &marker.transform();
    }
    enemyCenter->SetPosition(centre);
}

platform::Routine CameraFollow::WaitForEnemyView() {
    // While canSet is true FixedUpdate skips Move, but the field of view, Turn and Limits still
    // run.
    canSet = true;
    co_await platform::WaitSeconds(kEnemyViewHold);
    StoreMode(CameraMode::EnemyArrow);
    canSet = false;
    enemyViewHold_ = {};
}

// The hold lives in its routine: stopped, it lets the camera move again. The
// balloon's lock release is another routine of the camera and must run out.
void CameraFollow::StopEnemyViewHold() {
    if (enemyViewHold_) StopCoroutine(enemyViewHold_);
    enemyViewHold_ = {};
    canSet = false;
}

// Only the left bound moves with the offset. With minX 4 and maxX 6, a step of 5 gives minX 9, and
// as the lower bound wins in Limits, x is held at 9.
void CameraFollow::AddOffcet(float step) {
    globalOffcet.x += step;
    minX += step;
}

void CameraFollow::SetParticles() {
    if (particles) particles->SetActive(true);
}

void CameraFollow::WaitToEnableStart() { StartCoroutine(WaitThenDisableSmooth()); }

platform::Routine CameraFollow::WaitThenDisableSmooth() {
    co_await platform::WaitSeconds(1.5f);
    if (targets) targets->ReleaseCutsceneHold();
}

void CameraFollow::MoveLocalOffcet(const platform::Vector3& cameraLocalOffcet,
                                   const platform::Vector3& cameraLocalRotOffcet, bool local, float duration,
                                   bool rotation) {
    // The second vector has two meanings: rotation angles when local, a world point to look at
    // otherwise. The rotation flag counts only in the second case. Old tweens are killed first so
    // that two calls do not pull the rig apart.
    platform::Transform* rig = localOffcet.get();
    if (rig) {
        platform::Tween::Kill(rig);
        if (local) {
            platform::Tween::LocalMove(*rig, cameraLocalOffcet, duration).SetUpdate(platform::TweenUpdate::Fixed);
            platform::Tween::LocalRotate(*rig, cameraLocalRotOffcet, duration)
                .SetUpdate(platform::TweenUpdate::Fixed);
        } else {
            platform::Tween::Move(*rig, cameraLocalOffcet, duration).SetUpdate(platform::TweenUpdate::Fixed);
            if (rotation)
                platform::Tween::LookAt(*rig, cameraLocalRotOffcet, duration).SetUpdate(platform::TweenUpdate::Fixed);
        }
    }
    Print::Log("<color=red>" + VectorText(cameraLocalOffcet) + "/" + Print::ToText(duration) + "</color>");
}

// ---- the physics step ----

void CameraFollow::FixedUpdate() {
    if (cameraLock) return;
    const float step = world().time().fixedDeltaTime;

    if (platform::Camera* cam = camera.get()) {
        float goal = startFOV;
        if (cameraMode == CameraMode::Player)
            goal += addFOV * (targets ? targets->PlayerAimForce() : 0.0f);
        else
            goal += 10;
        // Closes a fraction of the gap each step: from 60 towards 70 with addFovSpeed 2 and a 0.02
        // s step, the next value is 60.4. The clamp prevents overshoot.
        cam->fieldOfView += (goal - cam->fieldOfView) * Clamp01(addFovSpeed * step);
    }
    if (!canSet) Move(step);
    try {
        Turn(step);
    } catch (const std::exception&) {
        // A turn that cannot be computed this step is skipped.
    }
    Limits(step);
}

void CameraFollow::Move(float step) {
    const ModeData& m = Data();
    platform::Transform& t = transform();
    const platform::Vector3 position = t.position();
    if (platform::Transform* followed = target.get()) {
        const float k = Clamp01(targetspeed * step * m.speedAdd);
        const platform::Vector3 tp = followed->position();
        // The target's height counts as at least 6, so y 2 with an offset of 3 gives a goal of 9.
        // Depth ignores the target: the offset is added to the camera's own z, and Limits bounds
        // the drift.
        const platform::Vector3 goal{tp.x + m.offcet.x, std::max(tp.y, 6.0f) + m.offcet.y, position.z + m.offcet.z};
        t.SetPosition(position + (goal - position) * k);
        lastTargetPos = goal;
        lastTargetPosClear = tp;
        return;
    }
    if (cameraMode == CameraMode::Arrow || cameraMode == CameraMode::EnemyArrow) {
        // A target last seen above -9 sends the camera to the enemies' centre. One lost lower, say
        // at -12, leaves the last goal in place.
        if (lastTargetPosClear.y > -9)
            lastTargetPos = EnemyCenter().value_or(platform::Vector3{}) + m.offcet;
        t.SetPosition(position +
                      (lastTargetPos - position) * Clamp01(targetspeed * step * m.speedAdd));
        return;
    }
    const platform::Vector3 goal = m.pos + m.constantOffcet + globalOffcet;
    t.SetPosition(position + (goal - position) * Clamp01(speed * step * m.speedAdd));
}

void CameraFollow::Turn(float step) {
    const ModeData& m = Data();
    platform::Transform& t = transform();
    const auto blendTo = [&](const platform::Quaternion& to, float fraction) {
        t.SetRotation(platform::Quaternion::Lerp(t.rotation(), to, fraction));
    };

    // With the target gone and last seen above -9, the camera looks at the enemies, or keeps its
    // rotation if they have no centre. Otherwise this mode falls through to the authored rotation
    // below.
    if (cameraMode == CameraMode::EnemyArrow && !target) {
        if (lastTargetPosClear.y > -9) {
            if (const auto centre = EnemyCenter()) {
                // One look tween at a time: restarting it each step would pile
                // up tweens that fight over the rotation.
                platform::Tween::Kill(&t);
                platform::Tween::LookAt(t, *centre, 1.0f);
            }
            return;
        }
    } else if (cameraMode == CameraMode::PlayerGlobalView) {
        if (!enemyCenter) return;
        const platform::Vector3 look = enemyCenter->position() - t.position();
        // A zero vector has no direction to look in.
        if (look.SqrMagnitude() > 0) blendTo(platform::Quaternion::LookRotation(look), step * m.lookAdd);
        return;
    } else if (cameraMode == CameraMode::Arrow) {
        platform::Tween::Kill(&t);
        // x and y are relative to the last goal, but z is the authored value itself: goal (3, 9)
        // with lookOffcet (1, -2, 5) looks at (4, 7, 5).
        platform::Tween::LookAt(t,
                                platform::Vector3{lastTargetPos.x + m.lookOffcet.x, lastTargetPos.y + m.lookOffcet.y,
                                                  m.lookOffcet.z},
                                1.0f);
        return;
    }
    // Ends any look tween left by another mode before blending to the authored angles.
    platform::Tween::Kill(&t);
    blendTo(platform::Quaternion::Euler(m.rot), step * m.lookAdd);
    platform::Vector3 euler = t.eulerAngles();
    euler.z = 0;
    t.SetEulerAngles(euler);
}

void CameraFollow::Limits(float step) {
    auto* level = Managers::GameManager::CurrentLevel.get();
    platform::Transform& t = transform();
    const bool arrow = cameraMode == CameraMode::Arrow;

    float heightGoal = 9;
    if (arrow && handleFloorRaycast) {
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(t.position(), platform::Vector3::Down(), hit, 20, floorMask,
                                       platform::QueryTriggerInteraction::Ignore))
            heightGoal = 20 - hit.distance + 9;
    }
    if (arrow && level) heightGoal += level->EnemyYCamera;
    // The bounds are eased as well, so a new goal does not make the clamp below snap the camera.
    minAddY += (heightGoal - minAddY) * Clamp01(2 * step);

    float depthGoal = -8;
    if (arrow && level) depthGoal = level->EnemyZCamera - 8;
    minAddZ += (depthGoal + globalOffcet.z - minAddZ) * Clamp01(2 * step);

    // Runs after Move, so these bounds have the last word on the position in each unlocked step.
    // The vertical offset is added here, while the depth offset is already part of minAddZ.
    platform::Vector3 p = t.position();
    p.x = ClampLowFirst(p.x, minX, maxX);
    p.y = ClampLowFirst(p.y, globalOffcet.y + minAddY, globalOffcet.y + 30);
    p.z = ClampLowFirst(p.z, minAddZ, 0);
    t.SetPosition(p);
}

}  // namespace Template
