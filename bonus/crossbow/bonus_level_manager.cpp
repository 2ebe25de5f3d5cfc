/*
 * Runs a crossbow round from its start to one of two ends: the clock running out or the last unit
 * falling. Start prepares the camera, hands this manager to the crossbow and the units, and starts
 * the countdown coroutine, which holds its time until a swipe is released. Both ends set
 * CurrentState to Completed, and UnitDestroyed tests it so that later hits pay nothing. Extra time
 * starts a new countdown, which sets the state back to Playing.
 */
#include "bonus/crossbow/bonus_level_manager.h"

#include "bonus/crossbow/bonus_level_ui_manager.h"
#include "bonus/crossbow/crossbow.h"
#include "bonus/crossbow/units_controller.h"
#include "bonus/frame/bonus_rewards.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel {

int BonusLevelManager::HASH_ANIM_Idle() { return platform::Animator::StringToHash("Idle"); }
int BonusLevelManager::HASH_ANIM_Swipe() { return platform::Animator::StringToHash("Swipe"); }
int BonusLevelManager::HASH_ANIM_Shoot() { return platform::Animator::StringToHash("Shoot"); }

void BonusLevelManager::Start() {
    if (platform::Camera* camera = platform::Camera::main()) {
        _mainCamera = camera;
        platform::Transform& t = camera->transform();
        _mainCameraTransform = &t;
        // Shakes move the camera locally around a parent that stays put.
        platform::GameObject& parent = world().CreateObject("Main CameraParent", t.parent());
        // The parent takes the camera's pose before the camera is hung under it, so the camera's
        // rest position becomes local zero, the point PlayShakeCamera returns to.
        parent.transform().SetPosition(t.position());
        parent.transform().SetRotation(t.rotation());
        t.SetParent(&parent.transform());
    }
    if (_crossbow) _crossbow->Initialize(*this);
    if (_unitsController) _unitsController->Initialize(*this);
    StartCountdown(0);
    OnLevelStart(kType);
}

void BonusLevelManager::StartCountdown(float forcedTime) {
    // Stops the running clock first: two countdowns would both take time off _timerDuration.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown(forcedTime));
}

platform::Routine BonusLevelManager::Countdown(float forcedTime) {
    CurrentState = State::Playing;
    co_await platform::WaitSeconds(1);
    // Zero means no forced time, so the length comes from the _timer table by bonuses played. It
    // is set only after the one-second wait; until then TimeLeft() gives the old value.
    _timerDuration = forcedTime != 0 ? forcedTime : ScaledEntry(_timer, PlayedBonuses(), 30, "crossbow _timer");
    int shown = RoundHalfToEven(_timerDuration);
    if (_bonusLevelUIManager) _bonusLevelUIManager->UpdateTimer(shown);
    while (_timerDuration > 0) {
        co_await platform::WaitFixedStep();
        // While the timer is off the loop goes on waiting step by step and takes nothing away.
        if (_timerOn) _timerDuration -= world().time().fixedUnscaledDeltaTime;
        // The last step can go below zero, so the shown value is held at 0. The UI is called only
        // when the whole number changes, as from 10 at 9.6 to 9 at 9.4.
        const int now = RoundHalfToEven(_timerDuration > 0 ? _timerDuration : 0);
        if (now != shown) {
            shown = now;
            if (_bonusLevelUIManager) _bonusLevelUIManager->UpdateTimer(shown);
        }
    }
    CurrentState = State::Completed;
    if (_bonusLevelUIManager) _bonusLevelUIManager->ShowFinalScreen(true);
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victory);
    OnLevelFinish(0, _destroyedUnitsCount);
}

void BonusLevelManager::UnitDestroyed(int coinCount, bool last) {
    if (CurrentState == State::Completed) return;
    _collectedCoins += coinCount;
    ++_destroyedUnitsCount;
    if (_bonusLevelUIManager) _bonusLevelUIManager->UpdateCoinsCount();
    if (!last) return;
    // The state is set and the clock stopped before the finish is reported, so the countdown
    // cannot end the same round again.
    CurrentState = State::Completed;
    if (confetti) confetti->SetActive(true);
    StopCoroutine(countdown_);
    // The call comes 2 seconds later, when the manager may be gone, so the reference is tested
    // inside it.
    const platform::Ref<BonusLevelManager> self(this);
    platform::Tween::DelayedCall(2,
                                 [self] {
                                     if (self && self->_bonusLevelUIManager)
                                         self->_bonusLevelUIManager->ShowFinalScreen(false);
                                 })
        .SetUpdate(platform::TweenUpdate::Fixed, true)
        .SetLink(gameObject());
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::victory);
    OnLevelFinish(1, _destroyedUnitsCount);
}

void BonusLevelManager::PlayShakeCamera() {
    platform::Transform* camera = _mainCameraTransform.get();
    if (!camera) return;
    // An unfinished shake leaves the camera off its rest point; without the reset the next one
    // would start from there.
    _cameraShake.Kill();
    camera->SetLocalPosition({});
    _cameraShake = platform::Tween::ShakePosition(*camera, 0.2f, 0.075f, 10, 90, false, true)
                       .SetLink(camera->gameObject());
}

void BonusLevelManager::OnSwipeButtonDown(platform::PointerEventData* eventData) {
    if (_crossbow) _crossbow->OnSwipeButtonDown(eventData);
}

void BonusLevelManager::OnSwipeButtonUp(platform::PointerEventData* eventData) {
    if (_crossbow) _crossbow->OnSwipeButtonUp(eventData);
    // The first release starts the clock, and the next one starts it again after extra time.
    _timerOn = true;
}

void BonusLevelManager::GrantRewardTimePlus() {
    if (_bonusLevelUIManager) _bonusLevelUIManager->GrantRewardTimePlus();
    // Being nonzero, kTimeBonus becomes the whole new duration, 10 seconds. The timer is then
    // switched off, so they wait for the next release.
    StartCountdown(kTimeBonus);
    _timerOn = false;
}

void BonusLevelManager::TimePlusNoThanksPressed() {
    if (_bonusLevelUIManager) _bonusLevelUIManager->TimePlusNoThanksPressed();
}

}  // namespace BonusLevel
