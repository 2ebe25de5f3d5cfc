#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Arena {

// Frames the shooter, follows each arrow and turns to the opponent when it is hit; moved every physics step.
class CameraService : public platform::Component {
public:
    enum class ECameraMode { PlayerView = 0, PlayerFollow = 1, EnemyFollow = 2, EnemyView = 3 };

    platform::Ref<platform::Transform> camera;
    // The fighters' spines and the side the player faces.
    platform::Ref<platform::Transform> playerSpine;
    platform::Ref<platform::Transform> enemySpine;
    platform::Vector3 spineOffset{8, 4, -30};
    platform::Vector3 arrowOffset{0, 1, -14};
    platform::Vector3 enemyOffset{-5, 1, -16};
    float targetFollowSpeed = 4;
    float cameraSpeed = 8;
    float playerScale = 1;

    [[nodiscard]] ECameraMode cameraMode() const noexcept { return mode_; }
    [[nodiscard]] platform::Vector2 xRange() const noexcept { return xRange_; }

    void ArrowRisedPlayer(platform::Transform& arrow);
    void ArrowRisedEnemy(platform::Transform& arrow);
    // From the first arrow on: the shooter's view at every turn.
    void OnArenaStateChanged(bool enemyShoots);
    void OnEnemyDamaged() { ChangeMode(ECameraMode::EnemyView); }
    void ChangeMode(ECameraMode mode) noexcept { mode_ = mode; }

    void Start() override;
    void FixedUpdate() override;

private:
    void Follow(float t);
    void MoveAndTurn(const platform::Vector3& to, float moveFraction, const platform::Vector3& lookAt, float t);

    ECameraMode mode_ = ECameraMode::PlayerView;
    platform::Ref<platform::Transform> target_;
    platform::Vector2 xRange_{};
    bool following_ = false;
    // The player's view looks the way the camera was authored to.
    platform::Quaternion playerLook_ = platform::Quaternion::Identity();
};

}  // namespace Arena
