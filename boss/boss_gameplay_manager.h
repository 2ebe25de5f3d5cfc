#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boss/boss_gameplay_particles_pool_system.h"
#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class AnimatorController;
class Camera;
class Collider;
class Light;
class ObjectTemplate;
class Transform;
}  // namespace platform

class BossGameplay_Arrow;
class BossGameplay_ArrowsPool;
class BossGameplay_Boss;
class BossGameplay_CameraController;
class BossGameplay_LevelSettings;
class BossGameplay_Player;
class BossGameplay_PlayerInput;
class BossGameplay_Tower;
class BossGameplay_UIManager;

namespace Keldrath_Game::Gameplay {
class Player_Bastion;
}

// The boss fight's hub, one per boss scene: it builds the projectile pools,
// the camera controller and the player input at creation, holds the bosses,
// towers and figures, runs the volleys in slow motion and decides the win and
// the loss. Its Instance is null outside boss levels, which is how the rest of
// the game tells a boss level from an ordinary one.
class BossGameplay_Manager : public platform::Component {
public:
    enum class GameStage : std::int32_t { Merge = 0, MergeLock = 1, Play = 2 };

    // Wakes after the rest of its scene: it finds the bosses, towers and camera then.
    static constexpr int kExecutionOrder = 50;

    static constexpr int LAYER_WATER = 4;
    static constexpr int LAYER_DRAGON_BALL = 19;
    static constexpr int LAYER_CHAR = 20;
    static constexpr int LAYER_HELMET = 21;
    static constexpr int LAYER_TOWERPARTS = 22;
    static constexpr int LAYER_RAGDOLL = 23;
    static constexpr int LAYER_ARROW = 24;
    static constexpr int LAYER_GROUND = 25;
    // The fixed step of normal time, which slow motion divides.
    static constexpr float kNormalFixedStep = 0.02f;
    // The volley's projectiles over every figure.
    static constexpr int kVolleyCap = 30;

    // The animator parameter ids of the fight, computed once.
    struct AnimIds {
        int Aim, Idle, Walk, TurnRight, TurnLeft, Turn, Attack, AttackV2, AttackLeg, Die, Victory, HeadHit, OpenHead,
            LeftHandHit, RightHandHit, LeftLegHitVariant, LeftLegHit, RightLegHitVariant, RightLegHit, WalkSpeed,
            AttackSpeed, LaserAttack, Death;
    };
    [[nodiscard]] static const AnimIds& Anim();
    static constexpr const char* HASH_MAT_Color = "_Color";

    static inline platform::Ref<BossGameplay_Manager> Instance;
    // Raised by Stage's setter; the buy-board-stage button hears it.
    static inline platform::Event<> OnStageChange;

    // ---- authored ----
    platform::Ref<BossGameplay_LevelSettings> _levelSettings;
    platform::Ref<BossGameplay_UIManager> _bossGameplayUIManager;
    platform::Ref<Keldrath_Game::Gameplay::Player_Bastion> _playerBastion;
    // The aim camera point of a main figure of level n is element n - 1.
    std::vector<platform::Ref<platform::Transform>> _aimCameraTransform;
    platform::Ref<platform::Transform> _mergeCameraTransform;
    platform::Ref<platform::Transform> _collectionCameraTransform;
    platform::Ref<platform::Light> _directionalLight;
    // The animator controller the main figure receives with its bow.
    std::shared_ptr<const platform::AnimatorController> bowAnimatorController;
    platform::Ref<platform::Camera> _dragInputCamera;
    platform::Ref<platform::Transform> _dragInputCameraTransform;
    platform::Ref<platform::Transform> _arrowPool;
    const platform::ObjectTemplate* _arrowTemplate = nullptr;
    const platform::ObjectTemplate* _bigArrowTemplate = nullptr;
    const platform::ObjectTemplate* _spearTemplate = nullptr;
    const platform::ObjectTemplate* _bigSpearTemplate = nullptr;
    const platform::ObjectTemplate* _forkTemplate = nullptr;
    const platform::ObjectTemplate* _axeTemplate = nullptr;
    const platform::ObjectTemplate* _hammerTemplate = nullptr;
    const platform::ObjectTemplate* _magicOrbTemplate = nullptr;
    float _touchSensitivity = 0.1f;
    float _aimCameraFOV = 40;
    float _followArrowRotationSpeed = 4;
    float _followArrowPositionSpeed = 4;
    float _followSmoothDuration = 0.5f;
    float _slowMotionValue = 0.1f;
    BossGameplay_ParticlesPoolSystem::FXAndWeight _onArrowHitGroundFX, _onArrowHitWaterFX, _onArrowHitTowerFX,
        _onArrowHitBossFX, _onArrowHitBossHeadFX, _onArrowHitBossDragonHeadFX, _onArcherFallDustFX, _onTowerDestroyFX,
        _onBossFallFX, _thunderFX, _onDragonBallDestroyed;
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    audioManager::FxType _type = audioManager::FxType::arrowHit;
    bool _ambience = false;  // whether the scene plays an ambience loop of `_type`

    // ---- run-time ----
    float _defaultGameTimeScale = 1;
    float _defaultFixedDeltaTime = kNormalFixedStep;
    std::vector<platform::Ref<BossGameplay_Player>> _Players;
    platform::Ref<BossGameplay_Player> _MainPlayer;
    platform::Ref<platform::Transform> GetMainAimCameraTransform;
    std::vector<platform::Ref<BossGameplay_Boss>> _bossGameplayBosses;
    std::vector<platform::Ref<BossGameplay_Tower>> _bossGameplayTowers;
    int StartTowersCount = 0;
    std::unique_ptr<BossGameplay_CameraController> _bossGameplayCameraController;
    std::unique_ptr<BossGameplay_PlayerInput> _bossGameplayPlayerInput;
    std::unique_ptr<BossGameplay_ArrowsPool> _bossGameplayArrowsPool, _bossGameplayBigArrowsPool,
        _bossGameplaySpearPool, _bossGameplayBigSpearPool, _bossGameplayForkPool, _bossGameplayAxePool,
        _bossGameplayHammersPool, _bossGameplayMagicOrbsPool;
    std::unique_ptr<BossGameplay_ParticlesPoolSystem> _particlesPoolSystem;
    bool _gameplayStarted = false;
    bool _levelIsFinished = false;
    bool _playerWin = false;
    bool _aimingPhaze = false;
    bool _SlowMotionOn = false;
    bool _aimPressed = false;  // a press of the aim button not yet released
    float _startSceneTime = 0;
    double _startUnscaledTime = 0;
    int _playersShooted = 0;
    platform::Ref<BossGameplay_Boss> _lastBossDestroyedTower;
    platform::Ref<BossGameplay_Arrow> _lastBossKillArrow;
    platform::RoutineHandle _copyRotationRoutine;
    bool _copyRotationRunning = false;
    GameStage oldStage = GameStage::Merge;
    GameStage gameStage = GameStage::Merge;

    BossGameplay_Manager();
    ~BossGameplay_Manager() override;

    // ---- read by the level flow, the board and the screens ----
    [[nodiscard]] platform::Camera* GetMainCamera() const;
    [[nodiscard]] platform::Transform* GetMainCameraTransform() const;
    [[nodiscard]] GameStage Stage() const noexcept { return gameStage; }
    void SetStage(GameStage stage);
    void OnOptionsOpen();
    void OnOptionsClose();
    void ChangeCameraToCollectionView(bool state);
    [[nodiscard]] BossGameplay_LevelSettings* LevelSettings() const noexcept { return _levelSettings.get(); }
    [[nodiscard]] BossGameplay_UIManager* BossGameplayUIManager() const noexcept { return _bossGameplayUIManager.get(); }
    [[nodiscard]] Keldrath_Game::Gameplay::Player_Bastion* PlayerBastion() const noexcept { return _playerBastion.get(); }
    [[nodiscard]] platform::Light* DirectionalLight() const noexcept { return _directionalLight.get(); }
    [[nodiscard]] platform::Camera* DragInputCamera() const noexcept { return _dragInputCamera.get(); }
    [[nodiscard]] platform::Transform* DragInputCameraTransform() const noexcept { return _dragInputCameraTransform.get(); }
    [[nodiscard]] platform::Transform* GetMergeCameraTransform() const noexcept { return _mergeCameraTransform.get(); }
    [[nodiscard]] platform::Transform* GetCollectionMergeCameraTransform() const noexcept { return _collectionCameraTransform.get(); }
    [[nodiscard]] platform::Transform* ArrowPool() const noexcept { return _arrowPool.get(); }
    [[nodiscard]] float TouchSensitivity() const noexcept { return _touchSensitivity; }
    [[nodiscard]] float AimCameraFOV() const noexcept { return _aimCameraFOV; }
    [[nodiscard]] float FollowArrowRotationSpeed() const noexcept { return _followArrowRotationSpeed; }
    [[nodiscard]] float FollowArrowPositionSpeed() const noexcept { return _followArrowPositionSpeed; }
    [[nodiscard]] float FollowSmoothDuration() const noexcept { return _followSmoothDuration; }
    [[nodiscard]] float GetSlowMotionValue() const noexcept { return _slowMotionValue; }
    // 1 / the slow-motion value while slow motion is on, else 1: keeps per-step speeds apparent.
    [[nodiscard]] float SlowFactor() const noexcept { return _SlowMotionOn ? 1 / _slowMotionValue : 1; }
    [[nodiscard]] BossGameplay_ParticlesPoolSystem& GetParticlesPoolSystem();
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitGroundFX() const noexcept { return _onArrowHitGroundFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitWaterFX() const noexcept { return _onArrowHitWaterFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitTowerFX() const noexcept { return _onArrowHitTowerFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitBossFX() const noexcept { return _onArrowHitBossFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitBossHeadFX() const noexcept { return _onArrowHitBossHeadFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArrowHitBossDragonHeadFX() const noexcept { return _onArrowHitBossDragonHeadFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnArcherFallDustFX() const noexcept { return _onArcherFallDustFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnTowerDestroyFX() const noexcept { return _onTowerDestroyFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnBossFallFX() const noexcept { return _onBossFallFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* ThunderFX() const noexcept { return _thunderFX._particleSystem; }
    [[nodiscard]] const platform::ObjectTemplate* OnDragonBallDestroyed() const noexcept { return _onDragonBallDestroyed._particleSystem; }
    [[nodiscard]] platform::Vector3 GetCameraDirection() const;
    // The pool of a figure's projectile type (the arrow pool for any other value).
    [[nodiscard]] BossGameplay_ArrowsPool& PoolOf(int arrowType);

    // ---- the fight ----
    void StartBattleButtonPressed();
    void StartAimButtonPointerDown();
    void StartAimButtonPointerUp();
    void PlayBossStartAnimations();
    void AimReadyEvent();
    void ArrowTriggeredObject();
    void OnBossHitReaction(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                           float damage);
    void OnBossHitReaction(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                           platform::Collider& hitCollider, platform::Vector3 rayDirection, platform::Vector3 hitPoint,
                           float damage);
    void DestroyTower(BossGameplay_Tower& tower, BossGameplay_Boss& boss);
    void SetLastBossKillArrow(BossGameplay_Arrow* arrow);
    void BossHeadHit();
    void BossStepDown();
    void BossTurnStepDown();
    void EnableLaserShake();
    void DisableLaserShake();
    [[nodiscard]] bool AllBossesAreDead() const;
    [[nodiscard]] int GetAliveTowersCount() const noexcept { return static_cast<int>(_bossGameplayTowers.size()); }
    void PlayerWin();
    void MainArrowTrriggered();
    void ArrowTriggeredRagdoll();
    void SetLockStage(bool isLock);
    void SaveDefaultTimeScale();
    void CreateParticlesPool();
    void SlowMotion(bool on);
    // Whole unscaled seconds since the scene's creation, halves to even.
    [[nodiscard]] int FightSeconds() const;
    // The level's name in the start and end reports: the settings object's
    // name without its copy suffix, else the scene's.
    [[nodiscard]] static std::string ReportedLevelName(std::string objectName, const std::string& sceneName);

    // ---- the army (board archers become figures) ----
    [[nodiscard]] const std::vector<Template::Scriptable::GameDataObject::ArcherHolder>& _playerTemplates() const;
    // The figure template of that level and nation: the nation's holder, else
    // NoNation's; a level of 0 or less takes NoNation's first. Null when none fits.
    [[nodiscard]] const UnitTemplate* GetPlayerByLevel(int level, EUnitNation nation) const;
    void ReplacePlayers();
    void RecalculateArrowsCount();

    // ---- steps ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine LevelStartReport();
    platform::Routine CopyRotation();
    void StopCopyRotation();
    void ReportLevelEnd(bool won);
    [[nodiscard]] std::string LevelName() const;
    void Lose();
    // The end pays from the reward the settings fetched; without it the payment is empty.
    void WarnIfRewardUnfetched() const;
    AudioLoopContainer audioAmbience_;
    bool created_ = false;
};
