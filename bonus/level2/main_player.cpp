/*
 * Carries the archer through one shot, from the battle button to the release.
 * StartBattleButtonPressed readies the arrow and starts a coroutine whose timed steps show the bow
 * and then tell the manager that aiming is ready. OnAimStart must come before OnAimUpdate, because
 * each update is worked out from the angles it saved. OnAimStop launches the arrow and winds the
 * pose down.
 */
#include "bonus/level2/main_player.h"

#include "bonus/level2/arrow.h"
#include "bonus/level2/bonus_level2_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/boss_gameplay_extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace BonusLevel2 {

void MainPlayer::Initialize(BonusLevel2Manager& manager) {
    _bonusLevel2Manager = &manager;
    if (_MainArrow) _MainArrow->gameObject().SetActive(false);
}

void MainPlayer::StartBattleButtonPressed() {
    const platform::Ref<MainPlayer> self(this);
    if (platform::Transform* head = _headTransform.get())
        platform::Tween::Scale(*head, _aimHeadScale, 0.2f).SetDelay(0.6f).SetEase(platform::Ease::InOutQuad).SetLink(gameObject());
    if (Arrow* arrow = _MainArrow.get()) {
        // Initialize of this class must have run by now, since the manager it stored is
        // dereferenced here.
        arrow->Initialize(*_bonusLevel2Manager);
        if (_longbowTransform && _arrowStartPosition) arrow->SpawnInLongbow(*_longbowTransform, *_arrowStartPosition);
    }
    if (audioManager* audio = audioManager::Instance.get()) audio->ActivateBowLoad(true);
    StartCoroutine(AimClip());
}

platform::Routine MainPlayer::AimClip() {
    co_await platform::WaitSeconds(_startAimEventTime);
    StartAimEvent();
    // Both event times count from the start of the clip, so the second wait is their difference:
    // with 0.4 and 1.0 it lasts 0.6 seconds.
    co_await platform::WaitSeconds(_aimReadyEventTime - _startAimEventTime);
    AimReadyEvent();
}

void MainPlayer::StartAimEvent() {
    if (platform::Transform* bow = _longbowTransform.get()) bow->gameObject().SetActive(true);
}

void MainPlayer::AimReadyEvent() {
    if (_bonusLevel2Manager) _bonusLevel2Manager->AimReadyEvent();
}

void MainPlayer::OnAimStart() { _startAimEulerAngles = transform().eulerAngles(); }

void MainPlayer::OnAimUpdate(const platform::Vector3& drag) {
    const float sens = _bonusLevel2Manager ? _bonusLevel2Manager->_touchSensitivity : 1;
    using Extensions = BossGameplay_Extensions;
    // The angles are rebuilt from the saved start on each call, so the drag has to be the whole
    // offset since the press. A per-frame step would not add up.
    const float pitch =
        Extensions::ClampAngle(_startAimEulerAngles.x + drag.x * sens, _aimXAngleClamp.x, _aimXAngleClamp.y);
    const float yaw =
        Extensions::ClampAngle(_startAimEulerAngles.y + drag.y * sens, _aimYAngleClamp.x, _aimYAngleClamp.y);
    transform().SetEulerAngles({pitch, yaw, _startAimEulerAngles.z + drag.z * sens});
}

void MainPlayer::OnAimStop() {
    using platform::Ease;
    // The direction is read before the turn back to yaw 90 starts, so the arrow flies where the
    // archer aimed.
    if (Arrow* arrow = _MainArrow.get()) arrow->Shoot(transform().forward());
    if (platform::Transform* head = _headTransform.get())
        platform::Tween::Scale(*head, platform::Vector3::One(), 1).SetEase(Ease::InOutQuad).SetLink(gameObject());
    platform::Tween::Rotate(transform(), platform::Vector3{0, 90, 0}, 1).SetEase(Ease::InOutQuad).SetLink(gameObject());
    if (platform::Transform* bow = _longbowTransform.get()) {
        // The callback runs a second later, so it keeps a Ref it can test instead of the raw
        // pointer.
        const platform::Ref<platform::GameObject> bowObject(&bow->gameObject());
        platform::Tween::Scale(*bow, 0.01f, 1).SetLink(bow->gameObject()).OnComplete([bowObject] {
            if (bowObject) bowObject->SetActive(false);
        });
    }
    platform::Tween::Scale(transform(), 0.95f, 2).SetLink(gameObject());
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::bowShot);
    if (audioManager* audio = audioManager::Instance.get()) audio->ActivateBowLoad(false);
}

void MainPlayer::MoveOnFinish(float zOffset) {
    platform::Vector3 p = transform().position();
    p.z += zOffset;
    transform().SetPosition(p);
}

}  // namespace BonusLevel2
