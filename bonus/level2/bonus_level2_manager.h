#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bonus/frame/bonus_level_manager_base.h"
#include "platform/animation/animation_curve.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class GameObject;
class LineRenderer;
class Mesh;
class MeshFilter;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class Cannon;
class CameraController;
class MainPlayer;
class PlayerInput;
class UIManager;

// The rope-arrow bonus mini-game: cannons shoot keys into the air, the
// archer aims and lets go an arrow trailing a rope, steers it through the
// keys' rings, and the keys it caught open the key-chest room in this scene.
class BonusLevel2Manager : public BonusLevel::BonusLevelManagerBase {
public:
    // The live manager of the bonus scene; a destroyed one reads as absent.
    static inline platform::Ref<BonusLevel2Manager> Instance;

    platform::Ref<UIManager> _uiManager;
    platform::Ref<MainPlayer> _mainPlayer;
    platform::Ref<platform::Transform> _mainTower;
    platform::Ref<platform::MeshFilter> _ropeMeshFilter;
    // Draws the rope's points where no mesh is drawn (the desktop window).
    platform::Ref<platform::LineRenderer> _ropeLine;
    // In flight order: the arrow meets their keys in this order.
    std::vector<platform::Ref<Cannon>> _cannons;
    platform::Ref<platform::Camera> _dragInputCamera;
    platform::Ref<platform::Transform> _aimCameraTransform;
    platform::Ref<platform::Transform> _finishCameraTransform;
    float _aimCameraFOV = 45;
    float _followSmoothDuration = 1;
    float _followArrowRotationSpeed = 4;
    float _followArrowPositionSpeed = 6;
    platform::Vector3 _followArrowCameraOffset{1.2f, 0.8f, -2.5f};
    platform::Vector3 _followArrowCameraLookAtOffset{0, 0, 3};
    float _touchSensitivity = 25;  // degrees of aim per unit of drag at depth 1
    float _ropeThickness = 0.03f;
    platform::AnimationCurve _ropeFinalCurve;
    platform::AnimationCurve _ropeFinalTwistCurve;
    platform::Ref<platform::GameObject> chestWindow;
    // Authored: factor on the chest coins by bonuses played so far (the
    // last one serves beyond the list), and the chests' coin base.
    std::vector<float> _rewardMultiplier;
    float reward = 0;

    BonusLevel2Manager();
    ~BonusLevel2Manager() override;

    [[nodiscard]] const std::vector<float>& RewardMultiplier() const noexcept { return _rewardMultiplier; }
    [[nodiscard]] double BonusLevelChestsCoins() const noexcept { return static_cast<double>(reward); }
    // The factor after `played` bonuses (clamped to the list; 1 without one).
    [[nodiscard]] float MultiplierAfter(std::int32_t played) const noexcept;
    // The coins of a room chest paying `mult` times, after the saved count of
    // bonuses played, before truncation.
    [[nodiscard]] double ChestCoins(float mult) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartAimButtonPointerDown();
    void StartAimButtonPointerUp();
    void OnAimUpdateKeyCheck();
    void AimReadyEvent();
    // Called once by the arrow when it reaches the tower.
    void ArrowTriggeredTower();
    void OpenChestsScene(int keysCount);
    void DisableArrowTutorial();
    void OnLevelEnd(int value, bool win) { OnLevelFinish(win ? 1 : 0, value); }

    // The rope: world points from the archer's end to the arrow's tail.
    void AddNewRopeNode(const platform::Vector3& position);
    void UpdateRopeLastPoint(const platform::Vector3& position);
    void GenerateRopeMesh();
    [[nodiscard]] int GetRopeIndex(float positionZ) const;
    [[nodiscard]] float GetRopeZPoint(int index) const;
    [[nodiscard]] platform::Vector3 GetRopePoint(int index) const;
    void UpdateRopeZOffset(float zOffset);
    [[nodiscard]] const std::vector<platform::Vector3>& RopePoints() const noexcept { return _ropePathPoints; }
    [[nodiscard]] const std::shared_ptr<platform::Mesh>& RopeMesh() const noexcept { return _ropeMesh; }

    [[nodiscard]] MainPlayer* GetMainPlayer() const noexcept { return _mainPlayer.get(); }
    [[nodiscard]] platform::Camera* DragInputCamera() const noexcept { return _dragInputCamera.get(); }
    [[nodiscard]] const std::vector<platform::Ref<Cannon>>& GetCannons() const noexcept { return _cannons; }
    [[nodiscard]] CameraController* GetCameraController() const noexcept { return _cameraController.get(); }
    [[nodiscard]] platform::Vector3 GetCameraDirection() const;
    // The keys caught, once the chest routine has counted them; -1 before.
    [[nodiscard]] int CaughtKeys() const noexcept { return caught_; }
    [[nodiscard]] bool TowerHit() const noexcept { return towerHit_; }

private:
    platform::Routine Opening();
    platform::Routine FinalRope();
    platform::Routine Chests();

    float _defaultTimeScale = 1;
    std::unique_ptr<CameraController> _cameraController;
    std::unique_ptr<PlayerInput> _playerInput;
    std::shared_ptr<platform::Mesh> _ropeMesh;
    std::vector<platform::Vector3> _ropePathPoints;
    std::vector<float> ropePlaces_;  // each point's place along the rope during the wave
    float waveShare_ = 0;  // the final wave's share, 0 to 1 over its 4 s
    int caught_ = -1;
    bool towerHit_ = false;
    bool roomOpened_ = false;
};

}  // namespace BonusLevel2
