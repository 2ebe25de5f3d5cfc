/*
 * Takes one key from hidden, through its flight, to falling or hanging on the rope. Initialize has
 * to come first, as it supplies the manager and the full size; Shot then shows the key and flies
 * it to its place. The key looks up a rope index once and keeps it: MoveOnFinish uses it to line
 * the key up, and after EnableKeyGravity a caught key follows that point while a missed one is
 * left to physics.
 */
#include "bonus/level2/key.h"

#include "bonus/level2/bonus_level2_manager.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel2 {

void Key::Initialize(BonusLevel2Manager& manager) {
    _bonusLevel2Manager = &manager;
    // Read before Shot shrinks the key to 0.01, since Shot grows it back to this size.
    _defaultLocalScale = transform().localScale();
    Tint(_defaultColor);
    gameObject().SetActive(false);
}

void Key::Shot(const platform::Transform& keyStopPoint, float height) {
    using platform::Ease;
    using platform::TweenUpdate;
    gameObject().SetActive(true);
    // Zeroed while still under its parent, which puts the key at the spawn point; after the detach
    // the same call would send it to the world's origin.
    transform().SetLocalPosition({});
    transform().SetParent(nullptr);
    transform().SetEulerAngles({});
    transform().SetLocalScale(platform::Vector3::One() * 0.01f);
    platform::Tween::Scale(transform(), _defaultLocalScale, _scaleDuration)
        .SetUpdate(TweenUpdate::Fixed)
        .SetLink(gameObject());
    // The target is worked out once, here, so a stop point that moves later does not bend the
    // flight.
    platform::Tween::Move(transform(), keyStopPoint.position() + platform::Vector3::Up() * height, _moveDuration)
        .SetEase(Ease::OutCubic)
        .SetUpdate(TweenUpdate::Fixed)
        .SetLink(gameObject());
    // Spins about the flight axis on the way up and settles at a roll of -40.
    platform::Tween::Rotate(transform(), platform::Vector3{0, 0, -1120}, _moveDuration, platform::RotateMode::FastBeyond360)
        .SetEase(Ease::OutCubic)
        .SetUpdate(TweenUpdate::Fixed)
        .SetLink(gameObject());
}

void Key::Tint(const platform::Color& color) {
    if (platform::Renderer* figure = _highlightFigure.get())
        if (platform::Material* m = figure->material()) m->SetColor(color);
}

void Key::PlayHighlightRedAnimation() {
    if (_highlightState == HighlightState::Red) return;
    _highlightState = HighlightState::Red;
    Tint(_redColor);
}

void Key::PlayHighlightGreenAnimation() {
    if (_highlightState == HighlightState::Green) return;
    _highlightState = HighlightState::Green;
    Tint(_greenColor);
}

// Yellow is the default look, so this shares its state and colour with PlayDefaultAnimation.
void Key::PlayHighlightYellowAnimation() {
    if (_highlightState == HighlightState::Default) return;
    _highlightState = HighlightState::Default;
    Tint(_defaultColor);
}

void Key::PlayDefaultAnimation() {
    // A caught key keeps its colour, but caught or not, the key gets its rope index below.
    if (!_pickedUp) {
        _highlightState = HighlightState::Default;
        Tint(_defaultColor);
    }
    SetRopeIndex();
}

void Key::Pickup() {
    // A catch counts once: a second call plays no punch, effect or sound.
    if (_pickedUp) return;
    platform::Tween::PunchScale(transform(), platform::Vector3::One() * 0.15f, 0.5f, 10, 1).SetLink(gameObject());
    if (_pickupFX) _pickupFX->SetActive(true);
    _pickedUp = true;
    _highlightState = HighlightState::Green;
    Tint(_greenColor);
    SetRopeIndex();
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::keyShot);
}

void Key::SetRopeIndex() {
    // An index of -1 means none found yet, so the lookup is tried again. Once set it stays, even
    // when the key or the rope moves afterwards.
    if (_ropeIndex != -1 || !_bonusLevel2Manager) return;
    _ropeIndex = _bonusLevel2Manager->GetRopeIndex(transform().position().z);
}

void Key::MoveOnFinish() {
    if (!_bonusLevel2Manager) return;
    // A key beyond the rope's start has no point yet: it takes the nearest end.
    if (_ropeIndex < 0) SetRopeIndex();
    platform::Vector3 p = transform().position();
    // Only z is taken from the rope; x and y stay, so the key keeps its height.
    p.z = _bonusLevel2Manager->GetRopeZPoint(_ropeIndex);
    transform().SetPosition(p);
}

void Key::EnableKeyGravity() {
    platform::Rigidbody* body = _rigidbody.get();
    if (!_pickedUp) {
        if (body) {
            body->SetIsKinematic(false);
            body->SetUseGravity(true);
        }
        return;
    }
    // Hangs on the rope: kept at its rope point every physics step, free to
    // turn about the flight axis only.
    if (body) body->SetIsKinematic(true);
    if (_bonusLevel2Manager) {
        const platform::Vector3 at = _bonusLevel2Manager->GetRopePoint(_ropeIndex);
        // Keeps the key's place relative to its point: a key at (0, 4.5, 10) under a point at (0,
        // 5, 10) gets (0, -0.5, 0), and when the point rises to y 6 the key goes to 5.5.
        hangOffset_ = transform().position() - at;
    }
    // Each call on a caught key starts a loop that runs on while the manager exists, so call this
    // once per key.
    StartCoroutine(FollowRope());
}

platform::Routine Key::FollowRope() {
    while (_bonusLevel2Manager) {
        // The point is asked for anew each step, so the key moves along when the rope does.
        const platform::Vector3 at = _bonusLevel2Manager->GetRopePoint(_ropeIndex) + hangOffset_;
        if (platform::Rigidbody* body = _rigidbody.get())
            body->MovePosition(at);
        else
            transform().SetPosition(at);
        co_await platform::WaitFixedStep();
    }
}

platform::Vector3 Key::GetEarPosition() const {
    return _earPoint ? _earPoint->position() : transform().position();
}

}  // namespace BonusLevel2
