/*
 * Prepares one key for the cannon and fires it at the end of a timed barrel movement. Initialize
 * makes the key, which hides itself until Shoot hands it the stop point; from then on the key
 * flies by its own tweens, outside the cannon's hierarchy. A cannon whose template is not found
 * has no key, and the later calls then skip the key's part.
 */
#include "bonus/level2/cannon.h"

#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/level2/key.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel2 {

void Cannon::Initialize(BonusLevel2Manager& manager) {
    _bonusLevel2Manager = &manager;
    const platform::ObjectTemplate* keyTemplate = world().templates().Find(_keyTemplate);
    if (!keyTemplate) return;
    platform::Transform* spawn = _keySpawnTransform ? _keySpawnTransform.get() : &transform();
    platform::GameObject& keyObject = world().Instantiate(*keyTemplate, spawn);
    keyObject.name = gameObject().name + " Key";
    keyObject.transform().SetLocalPosition({});
    _currentKey = keyObject.GetComponent<Key>();
    if (_currentKey) _currentKey->Initialize(manager);
}

void Cannon::Shoot(float delay, float height) {
    platform::Transform* barrel = _barrelTransform.get();
    if (!barrel) {
        // With no barrel there is no movement to wait for: the key leaves at once, without delay,
        // particles or sound.
        if (_currentKey && _keyStopPoint) _currentKey->Shot(*_keyStopPoint, height);
        return;
    }
    // The callback runs after the delay and the swing, when the cannon may be gone, so it holds a
    // reference it can test.
    const platform::Ref<Cannon> self(this);
    using platform::Ease;
    platform::Tween::LocalRotate(*barrel, _barrelShootLocalAngles, 0.6f)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuad)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .SetLink(gameObject());
    // The end of this move is the moment of firing: with a delay of 0.5 the key leaves 1.1 s after
    // the call. The turn above has the same delay and length, so both finish together.
    platform::Tween::LocalMove(*barrel, _barrelShootLocalPos, 0.6f)
        .SetDelay(delay)
        .SetEase(Ease::InOutQuad)
        .SetUpdate(platform::TweenUpdate::Fixed)
        .SetLink(gameObject())
        .OnComplete([self, height] {
            if (!self) return;
            if (self->_shootParticles) self->_shootParticles->Play();
            platform::Transform& b = *self->_barrelTransform;
            platform::Tween::PunchScale(b, platform::Vector3::One() * 10, 0.6f, 6, 1)
                .SetUpdate(platform::TweenUpdate::Fixed)
                .SetLink(self->gameObject());
            const platform::Vector3 rest = b.localPosition();
            // Recoil of 0.1 against the barrel's own up axis, turned into its parent's space. Two
            // yoyo loops take it out and back in 0.6 s: an unturned barrel at y 1 goes to 0.9 and
            // returns.
            const platform::Vector3 kick = rest - b.localRotation() * platform::Vector3::Up() * 0.1f;
            platform::Tween::LocalMove(b, kick, 0.3f)
                .SetLoops(2, platform::LoopType::Yoyo)
                .SetUpdate(platform::TweenUpdate::Fixed)
                .SetLink(self->gameObject());
            if (self->_currentKey && self->_keyStopPoint) self->_currentKey->Shot(*self->_keyStopPoint, height);
            (void)audioManager::PlayFxAudioStatic(audioManager::FxType::cannonShot);
        });
}

// The offset is added to the present z, so repeated calls add up.
void Cannon::MoveOnFinish(float zOffset) {
    platform::Vector3 p = transform().position();
    p.z += zOffset;
    transform().SetPosition(p);
}

// A fired key is no longer a child of the cannon, so MoveOnFinish does not carry it along; it goes
// to the z of its own rope point instead.
void Cannon::MoveOnFinishKey() {
    if (_currentKey) _currentKey->MoveOnFinish();
}

void Cannon::EnableKeyGravity() {
    if (_currentKey) _currentKey->EnableKeyGravity();
}

}  // namespace BonusLevel2
