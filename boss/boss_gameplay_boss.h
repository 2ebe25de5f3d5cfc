/*
 * Gives bosses a common shape: Initialize ties one to a manager, the Decisions coroutine steps it
 * frame by frame, and hits, death and pausing arrive as virtual calls from outside that coroutine.
 * Both sides meet in _currentState, so code that resumes after a wait has to read the state again
 * instead of relying on what it saw before. Engine objects are held through Ref handles that may
 * be empty, which is why the pointer accessors can return null.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"

namespace platform {
class Animator;
class CanvasGroup;
class Collider;
class FullBodyIK;
class GameObject;
class Image;
class ObjectTemplate;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace platform

class BossGameplay_Arrow;
class BossGameplay_Boss_HPBar;
class BossGameplay_Manager;
class BossGameplay_Tower;
class BossGrounderIK;
class BossHitReaction;
class BossProjector;

// One boss: a small state machine stepped once a frame by its decisions
// routine. It picks the next tower, turns to it and walks there (the turn and
// the walk come from its animations), wrecks it, reacts to hits by body part
// and, at no health, falls as a ragdoll pushed by the killing projectile.
class BossGameplay_Boss : public platform::Component {
public:
    // Default is the ready state: the dragon flies, aims and starts attacks only in it, and the
    // timer of a hit leads back to it. Dead is the one value IsDead and GetHitCondition look for.
    enum class State : std::int32_t { Default = 0, Turn = 1, Walk = 2, Attack = 3, AttackLaser = 4, GetHit = 5, Dead = 6 };
    // The values double as indices into _skins, so they run from 0 without gaps; NoNation, 6, is
    // the last of its seven slots. A new skin needs that array to grow with it.
    enum class BossSkin : std::int32_t { Yaponec = 0, Amazonka = 1, Viking = 2, Varvar = 3, Egipet = 4, Gruzin = 5, NoNation = 6 };

    // ---- authored ----
    platform::Ref<BossHitReaction> _hitReaction;
    float _hitForce = 1;
    float _distanceToTower = 5;
    float _walkSpeed = 1;
    float _attackAnimationSpeed = 1;
    platform::Color _deadBossColor{0.5f, 0.5f, 0.5f, 1};
    bool _painImmune = false;
    float _painImmuneDuration = 6;
    // The authored starting health. The dragon's Initialize copies it into _currentHealthPoints,
    // which is the running value.
    float _healthPoints = 20;
    platform::Ref<platform::CanvasGroup> _hpCanvasGroup;
    platform::Ref<platform::Image> _hpRedImage;
    platform::Ref<platform::Image> _hpWhiteImage;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<BossProjector> _projector;
    // The order matters to the dragon, which takes slot 1 for its body.
    std::vector<platform::Ref<platform::Renderer>> _meshRenderer;
    platform::Ref<platform::Transform> _charTransform;
    platform::Ref<platform::Transform> _headTransform;
    platform::Ref<platform::Transform> _middleSpineTransform;
    platform::Ref<platform::Collider> _headCollider, _rightHandCollider, _leftHandCollider, _leftLegCollider,
        _rightLegCollider;
    platform::Ref<platform::ParticleSystem> leftLegStepParticle, rightLegStepParticle;
    platform::Ref<BossGrounderIK> grounderIK;
    platform::Ref<platform::FullBodyIK> bodyIK;
    std::vector<platform::Ref<platform::Rigidbody>> _ragdollRigidbodies;
    platform::Ref<platform::Collider> _charCollider;
    platform::Ref<platform::Rigidbody> _charRigidbody;
    std::array<std::vector<platform::Ref<platform::GameObject>>, 7> _skins;  // by BossSkin
    // The blood of a head hit; the body's comes from the manager.
    const platform::ObjectTemplate* _headHitBloodParticles = nullptr;

    // ---- run-time ----
    platform::Ref<BossGameplay_Manager> _bossGameplayManager;
    State _currentState = State::Default;
    platform::Vector3 _startPosition;
    float _currentHealthPoints = 0;
    int _fallFXPlaysCount = 0;
    platform::Color _defaultBossColor = platform::Color::White();
    float _prevAnimatorSpeed = 1;
    bool _paused = false;
    float _lastGetHitTime = 0;

    static constexpr std::array<float, 3> _randomLegsHitAnimVariant{0, 0.5f, 1};

    BossGameplay_Boss();
    // Defined out of line because hpBar_ is a unique_ptr to a type only declared here; destroying
    // it needs the full type, which the source file has to include.
    ~BossGameplay_Boss() override;

    // Can be null, and can still name a tower that has been wrecked, so the dragon tests both the
    // pointer and _destroyed before aiming.
    [[nodiscard]] virtual BossGameplay_Tower* _targetTower() const { return targetTower_.get(); }
    virtual void SetTargetTower(BossGameplay_Tower* tower);
    // The dragon replaces this without calling the base version, so set-up added to the base that
    // the dragon also needs must be repeated in its override.
    virtual void Initialize(BossGameplay_Manager& manager);
    [[nodiscard]] virtual bool GetHitCondition() const { return _currentState == State::Dead; }
    // The entry for a hit whose collider is known. The dragon's override hands the damage to the
    // shorter overload first, then picks its reaction by the collider. A subclass overriding just
    // one overload hides the other by name unless it adds a using declaration.
    virtual void OnHitReaction(BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                               platform::Collider& hitCollider, platform::Vector3 rayDirection,
                               platform::Vector3 hitPoint, float damage);
    virtual void SetGetHitState();
    [[nodiscard]] virtual bool HeadColliderHit(const platform::Collider& collider) const;
    [[nodiscard]] virtual const platform::ObjectTemplate* GetHeadHitBloodParticles() const;
    virtual void OnHitReaction(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform, float damage);
    virtual void EnableDeadState(BossGameplay_Arrow* arrow, platform::Transform* arrowTransform);
    virtual void StartBattleButtonPressed();
    virtual void SetTurnState(platform::Vector3 point);
    virtual void SetWalkState();
    virtual void CheckAngleToTower();
    virtual void CheckDistanceToTower();
    virtual void RotateToTower(platform::Vector3 direction);
    virtual void SetAttackState();
    // Empty rather than pure, so a boss without a laser need not define either hook.
    virtual void LaserAttackUpdate() {}
    virtual void LaserAttackBegin() {}
    virtual void Attack();
    virtual void AttackEnd();
    virtual void PauseBoss();
    virtual void ResumeBoss();

    void PlayStartAnimation();
    [[nodiscard]] bool IsDead() const noexcept { return _currentState == State::Dead; }
    [[nodiscard]] const platform::ObjectTemplate* GetHitBloodParticles() const;
    void SetSkin(BossSkin skin);
    void StepDown();
    void TurnStepDown();
    void HitFinished();
    void LeftLegStep();
    void RightLegStep();
    void SetGrayColor(float percent);
    void FindNextTarget();
    void CheckRotationToTower();
    bool TowerIsDestroyed();
    void UpdateRootPosition();

    [[nodiscard]] platform::Vector3 _position() const;
    [[nodiscard]] platform::Transform& GetTransform() const { return transform(); }
    [[nodiscard]] platform::Transform* CharTransform() const { return _charTransform.get(); }
    [[nodiscard]] platform::Transform* GetHeadTransform() const { return _headTransform.get(); }
    [[nodiscard]] platform::Transform* GetMiddleSpineTransform() const { return _middleSpineTransform.get(); }
    [[nodiscard]] BossGameplay_Boss_HPBar* HPBar() const { return hpBar_.get(); }
    [[nodiscard]] bool decisionsRunning() const noexcept { return static_cast<bool>(decisions_); }

protected:
    // A coroutine that subclasses replace whole. The dragon's version treats an empty decisions_
    // after a wait as the order to finish.
    virtual platform::Routine Decisions();
    void StopDecisions();
    // The angle between the model's forward and the horizontal way to the target; -1 when degenerate.
    [[nodiscard]] float AngleToTarget() const;
    // Everything is passed by value because a coroutine copies its parameters into its frame; a
    // reference could dangle once the routine has waited.
    platform::Routine RagdollPush(platform::Ref<BossGameplay_Arrow> arrow, platform::Vector3 direction,
                                  platform::Vector3 point);

    platform::Ref<BossGameplay_Tower> targetTower_;
    // Owned here and null until Initialize makes it; HPBar() only lends the pointer.
    std::unique_ptr<BossGameplay_Boss_HPBar> hpBar_;
    platform::RoutineHandle decisions_;
    platform::MaterialPropertyBlock _materialPropertyBlock;
    // The towers a target is chosen among, kept between choices.
    std::vector<BossGameplay_Tower*> candidates_;
};
