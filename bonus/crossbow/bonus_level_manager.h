#pragma once

#include <vector>

#include "bonus/frame/bonus_level_manager_base.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Camera;
class GameObject;
struct PointerEventData;
}  // namespace platform

namespace BonusLevel {

class BonusLevelUIManager;
class Crossbow;
class UnitsController;

// The crossbow mode: a clock that runs on physics steps in unscaled time once
// the first bolt has flown, shield units that pay their coins, and the end by
// the last unit or by the clock.
class BonusLevelManager : public BonusLevelManagerBase {
public:
    enum class State { Playing = 0, Completed = 1 };
    static constexpr const char* kType = "bonus_shields";
    static constexpr float kTimeBonus = 10;

    static int HASH_ANIM_Idle();
    static int HASH_ANIM_Swipe();
    static int HASH_ANIM_Shoot();

    platform::Ref<BonusLevelUIManager> _bonusLevelUIManager;
    platform::Ref<UnitsController> _unitsController;
    platform::Ref<Crossbow> _crossbow;
    platform::Ref<platform::GameObject> confetti;
    // Seconds of play by bonuses played.
    std::vector<float> _timer;

    State CurrentState = State::Playing;

    void Start() override;

    void UnitDestroyed(int coinCount, bool last);
    void PlayShakeCamera();
    void OnSwipeButtonDown(platform::PointerEventData* eventData);
    void OnSwipeButtonUp(platform::PointerEventData* eventData);
    void GrantRewardTimePlus();
    void TimePlusNoThanksPressed();
    void OnLevelEnd(int value, bool win) { OnLevelFinish(win ? 1 : 0, value); }

    [[nodiscard]] platform::Camera* MainCamera() const { return _mainCamera.get(); }
    [[nodiscard]] int CollectedCoins() const noexcept { return _collectedCoins; }
    [[nodiscard]] int DestroyedUnits() const noexcept { return _destroyedUnitsCount; }
    [[nodiscard]] float TimeLeft() const noexcept { return _timerDuration; }
    [[nodiscard]] bool TimerOn() const noexcept { return _timerOn; }

private:
    platform::Routine Countdown(float forcedTime);
    void StartCountdown(float forcedTime);

    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<platform::Transform> _mainCameraTransform;
    platform::TweenHandle _cameraShake;
    float _timerDuration = 0;
    platform::RoutineHandle countdown_;
    int _collectedCoins = 0;
    int _destroyedUnitsCount = 0;
    bool _timerOn = false;
};

}  // namespace BonusLevel
