#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/camera/camera_targets.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Template {

// The level camera through the phases of a fight: over the merge board,
// behind the player's bastion, following an arrow, watching the enemy's
// volley, and a sweep over the battlefield at the battle start. Each physics
// step it moves towards the current mode's goal, turns, and stays inside the
// level's limits. What it follows (the player's aim, the enemy's centre, the
// cut-scene hold) it asks of its CameraTargets, which the fight installs.
class CameraFollow : public InitObject {
public:
    enum class CameraMode : std::int32_t {
        Merge = 0,
        Player = 1,
        Arrow = 2,
        EnemyArrow = 3,
        PlayerGlobalView = 4,
        MergeView = 5,
    };

    struct ModeData {
        std::string name;
        platform::Vector3 pos{};
        platform::Vector3 rot{};
        platform::Vector3 offcet{};
        platform::Vector3 constantOffcet{};
        platform::Vector3 lookOffcet{};
        float speedAdd = 1;
        float lookAdd = 1;
    };

    static constexpr float kEnemyViewHold = 1.2f;
    static constexpr float kGlobalViewTime = 1.0f;
    static constexpr const char* kCenterObjectName = "CenterObject";

    static inline platform::Ref<CameraFollow> Instance;
    // The answers every new camera starts with; installed at start-up.
    static inline std::shared_ptr<CameraTargets> DefaultTargets;

    platform::Ref<platform::Transform> localOffcet;
    platform::Ref<platform::GameObject> particles;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Transform> target;
    float startFOV = 100;
    float addFOV = 10;
    float addFovSpeed = 1;
    bool handleFloorRaycast = false;
    bool canSet = false;
    CameraMode cameraMode = CameraMode::Merge;
    int floorMask = 0;
    // This camera's answers (the installed ones unless a caller sets others).
    std::shared_ptr<CameraTargets> targets;
    platform::Vector3 globalOffcet{};
    platform::Event<> CameraModeChanged;
    platform::Event<> OnChange;
    // Indexed by mode.
    std::vector<ModeData> cameras;
    float minX = 0;
    float maxX = 0;
    bool cameraLock = false;
    platform::Vector3 lastTargetPos{};
    platform::Vector3 lastTargetPosClear{};
    float minAddY = 9;
    float minAddZ = -8;
    float speed = 0.5f;
    float targetspeed = 2;
    platform::Ref<platform::Transform> enemyCenter;

    void SetMode(CameraMode mode, bool overrideMode = false);
    [[nodiscard]] CameraMode GetMode() const noexcept { return cameraMode; }
    [[nodiscard]] bool CanSet() const noexcept { return canSet; }
    [[nodiscard]] platform::Transform* Target() const noexcept { return target.get(); }
    void SetTarget(platform::Transform* t) { target = t; }
    [[nodiscard]] float MinY() const noexcept { return globalOffcet.y + minAddY; }
    void AddOffcet(float step);
    void MoveLocalOffcet(const platform::Vector3& cameraLocalOffcet, const platform::Vector3& cameraLocalRotOffcet,
                         bool local, float speed, bool rotation);
    [[nodiscard]] platform::Transform* GetLocalOffcetTransform() const noexcept { return localOffcet.get(); }
    void SetParticles();
    void WaitToEnableStart();

    void Awake() override;
    void Start() override;
    void StartObject() override;
    void FixedUpdate() override;

  private:
    void StoreMode(CameraMode mode);
    [[nodiscard]] const ModeData& Data() const;
    [[nodiscard]] std::optional<platform::Vector3> EnemyCenter() const;
    platform::Routine WaitForEnemyView();
    void StopEnemyViewHold();
    platform::Routine WaitThenDisableSmooth();
    void PlaceCenterMarker();
    void Move(float step);
    void Turn(float step);
    void Limits(float step);

    platform::RoutineHandle enemyViewHold_{};
};

}  // namespace Template
