#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animator;
struct PointerEventData;
}  // namespace platform

namespace BonusLevel {

class BonusLevelManager;
class CrossbowUI;
class Projectile;

// The crossbow of the crossbow mode: a finger on the touch area pulls the
// string, lifting it fires. Fast shooting fills the experience bar and raises
// the level (a stronger bolt); pausing drains it.
class Crossbow : public platform::Component {
public:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Transform> _recoilTransform;
    platform::Ref<platform::Transform> _projectileParent;
    platform::Ref<CrossbowUI> _crossbowUI;
    // One bolt template per level; their number is the number of levels.
    std::vector<std::string> _projectiles;
    float _bowstringForwardSpeed = 0.1f;
    float _bowstringBackSpeed = 0.1f;
    float _recoilAmount = 0.1f;
    float _recoilForwardSpeed = 2;
    float _recoilBackSpeed = 0.5f;
    std::vector<float> _expIncreaseAmount;
    std::vector<float> _expDecreaseAmount;

    void Initialize(BonusLevelManager& manager);
    void OnSwipeButtonDown(platform::PointerEventData* eventData);
    void OnSwipeButtonUp(platform::PointerEventData* eventData);
    void Shoot();
    void AddExp();
    void AddLevel();
    void SubtractLevel();
    [[nodiscard]] bool MaxLevel() const noexcept;
    void ShootEnd() {}
    void CreateNewProjectile();
    void PlayRecoilAnimation();

    [[nodiscard]] int Level() const noexcept { return _level; }
    [[nodiscard]] float Exp() const noexcept { return _exp; }
    [[nodiscard]] float DrainDelay() const noexcept { return _decreaseLvlDelay; }
    [[nodiscard]] float Pull() const noexcept { return _currentSwipePercent; }
    [[nodiscard]] Projectile* Loaded() const { return _currentProjectile.get(); }
    [[nodiscard]] int ShotsCount() const noexcept { return _shootsCount; }

    // Item `level` of an array, or its last item past the end (0 when empty).
    [[nodiscard]] static float ItemOrLast(const std::vector<float>& list, int level) noexcept;

private:
    platform::Routine Pull();
    platform::Routine Drain();
    void SwapProjectile();

    platform::Ref<BonusLevelManager> _bonusLevelManager;
    platform::Ref<Projectile> _currentProjectile;
    int _level = 0;
    float _exp = 0;
    float _decreaseLvlDelay = 0;
    float _currentSwipePercent = 0;
    bool _tapIsDown = false;
    float _defaultRecoilLocalZ = 0;
    // Shots and releases from 999: every release fires.
    int _shootsCount = 999;
    int _tapsUpCount = 999;
    platform::RoutineHandle pull_, drain_;
    bool pulling_ = false, draining_ = false;
    platform::TweenHandle _recoilTween;
};

}  // namespace BonusLevel
