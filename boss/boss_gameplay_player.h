#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "boss/boss_gameplay_char_interface.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/delayed_calls.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/gradient.h"

namespace platform {
class Animation;
class Animator;
class AnimatorController;
class Collider;
class GameObject;
class Renderer;
class Transform;
}  // namespace platform

class BossGameplay_Manager;

// The player's figure in a boss fight: one per archer that stood on the merge
// board, plus the selected hero's. The main figure is the one the player aims;
// the others copy its turn. At the release every figure fires its whole volley
// along the camera, then re-arms when the manager says so. The root asset
// lists their templates by nation and level (`bossUnits`).
class BossGameplay_Player : public platform::Component, public BossGameplay_CharInterface {
public:
    enum class ArrowType : std::int32_t { Small = 0, Big = 1, Spear = 2, BigSpear = 3, Fork = 4, Axe = 5, Hammer = 6, MagicOrb = 7 };

    // The main projectile's boss scan reaches 9.5 units ahead, ±10.685 deep.
    static constexpr float kAssistAhead = 9.5f;
    static constexpr float kAssistDepth = 10.685f;
    static constexpr float kAssistForce = 1200;
    // The hero's projectiles are drawn toward the main shot's line within 13 units.
    static constexpr float kGuidanceRangeSqr = 169;

    // ---- authored ----
    platform::Ref<platform::Animator> _playerAnimator;
    platform::Ref<platform::Transform> _headTransform;
    platform::Ref<platform::Animation> _longbowAnimation;
    platform::Ref<platform::Transform> _longbowTransform;
    platform::Ref<platform::Transform> _arrowStartPosition;
    platform::Ref<platform::GameObject> unitWeapon, unitOtherWeapon, bowModel;
    platform::Ref<platform::Transform> defaultStartPoint;
    int _level = 1;
    std::vector<platform::Gradient> gradients;
    bool _onShotFXEnabled = false;
    audioManager::FxType _onShotFX = audioManager::FxType::bowShot;
    ArrowType _arrowType = ArrowType::Small;
    float _shootForce = 50;
    float _arrowDownForce = 2;
    float _bossDamage = 1;
    float _bossHeadDamage = 2;

    // ---- run-time ----
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    int _arrowsCount = 1;
    float _damageCoeff = 1;
    platform::Vector3 _aimHeadScale{1, 1, 0.5f};
    platform::Vector3 _startAimEulerAngles;
    std::vector<platform::Ref<platform::Renderer>> _renderers;
    platform::Ref<BossGameplay_Arrow> _MainArrow;
    std::vector<platform::Ref<BossGameplay_Arrow>> _Arrows;
    int _flyingArrowsCount = 0;
    std::array<platform::Collider*, 10> _scanBossResults{};
    bool _resetingIsInProgress = false;
    platform::DelayHandle _resetDelayTween;
    bool _renderersAreActive = true;
    platform::Vector3 _bossMainArrowLinePoint1, _bossMainArrowLinePoint2;
    platform::Vector3 _bossArrowOffset;
    platform::Ref<BossGameplay_Arrow> _bossMainArcherProjectile;
    bool _isHero = false;

    void Initialize(BossGameplay_Manager& manager, int arrowsCount, bool hero);
    void SetMainArchersBow(std::shared_ptr<const platform::AnimatorController> bowAnimatorController);
    void SetNewArrowsCount(int newValue);
    void StartBattleButtonPressed();
    void OnAimStart();
    void OnAimUpdate(platform::Vector3 dragDirection);
    BossGameplay_Arrow* OnAimStop(platform::Vector3 point1, platform::Vector3 point2, BossGameplay_Arrow* mainArcherProjectile);
    void CopyMainArcher(BossGameplay_Player& mainPlayer);
    void ResetPlayer();

    [[nodiscard]] int GetArrowsCount() const noexcept { return _arrowsCount; }
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    [[nodiscard]] bool IsThrow() const noexcept { return _arrowType >= ArrowType::Spear && _arrowType <= ArrowType::Hammer; }
    [[nodiscard]] bool IsMain() const;
    // The game time after the main projectile at which extra projectile i leaves.
    [[nodiscard]] static float ShotDelay(int i, bool hero, float slowMotionValue);

    // ---- as owner of its projectiles ----
    void StartAimEvent() override;
    void AimReadyEvent() override;
    [[nodiscard]] float GetShootForce() override { return _shootForce; }
    [[nodiscard]] float GetArrowDownForce() override { return _arrowDownForce; }
    [[nodiscard]] platform::Vector3 GetCharPosition() override;
    [[nodiscard]] float GetArrowScaleAffector() override { return 1; }
    void OnArrowFlyAffector(platform::Transform& arrowTransform, platform::Rigidbody& arrowRigidbody,
                            platform::Collider& arrowCollider, bool bossIsBehind, BossGameplay_Arrow& arrow) override;
    void OnArrowTriggeredAction(int triggerLayer, BossGameplay_Arrow& arrow) override;
    void OnBossHit(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                   platform::Collider& hitCollider, platform::Vector3 rayDirection, platform::Vector3 hitPoint) override;
    void OnDragonBallHit(platform::Component& ball) override;
    [[nodiscard]] int GetLevel() override { return _level; }
    [[nodiscard]] const std::vector<platform::Gradient>* GetTrailGradients() override { return &gradients; }
    [[nodiscard]] platform::Component& OwnerComponent() override { return *this; }

private:
    void DisableDefaultProjectiles();
    platform::Routine DelayedShot(platform::Ref<BossGameplay_Arrow> arrow, float delay, platform::Vector3 from,
                                  platform::Vector3 direction);
    bool bowSet_ = false;
};
