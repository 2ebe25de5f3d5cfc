/*
 * Plays the break-up of a coin: its pieces are thrown out by physics, then lifted and spun by
 * tweens, and in the end the whole object is hidden. PlayCoinsAnimation starts the burst and,
 * after _moveUpDelay, hands each piece to CoinAnim. At that point control passes from the
 * rigidbody to the tweens, so the body has to turn kinematic first. The piece and rigidbody lists
 * are parallel, with one index naming the same piece in both.
 */
#include "bonus/crossbow/coin.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_update.h"

namespace BonusLevel {

void Coin::PlayCoinsAnimation() {
    platform::Random& random = world().random();
    if (_coinsParent) _coinsParent->SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
    for (auto& c : _coinsColliders)
        if (c) c->SetEnabled(true);
    const platform::Vector3 center = transform().position();
    for (std::size_t i = 0; i < _coins.size() && i < _coinsRigidbodies.size(); ++i) {
        platform::Rigidbody* body = _coinsRigidbodies[i].get();
        platform::Transform* piece = _coins[i].get();
        if (!body || !piece) continue;
        body->SetIsKinematic(false);
        // The sideways part grows with the distance from the centre, so the pieces fan out: at
        // _fromCenterForce 2, a piece 0.5 to the right gets +1 on x and one 0.5 to the left gets
        // -1.
        const platform::Vector3 push = platform::Vector3::Down() * _downForce - piece->forward() * _forwardForce +
                                       platform::Vector3{piece->position().x - center.x, 0, 0} * _fromCenterForce;
        body->AddForce(push, platform::ForceMode::VelocityChange);
        body->SetMaxAngularVelocity(30);
        body->AddTorque({random.Range(-150.0f, 150.0f), random.Range(-150.0f, 150.0f), random.Range(-150.0f, 150.0f)},
                        platform::ForceMode::VelocityChange);
    }
    const platform::Ref<Coin> self(this);
    platform::Tween::DelayedCall(_moveUpDelay,
                                 [self] {
                                     if (!self) return;
                                     for (std::size_t i = 0; i < self->_coins.size(); ++i) {
                                         // A kinematic body no longer answers to gravity or
                                         // pushes, which would fight the tweens for the piece's
                                         // position.
                                         if (i < self->_coinsRigidbodies.size() && self->_coinsRigidbodies[i])
                                             self->_coinsRigidbodies[i]->SetIsKinematic(true);
                                         // Pieces start 0.05 seconds apart, so index 4 waits an
                                         // extra 0.2. Index 0 alone arranges the hiding of the
                                         // coin.
                                         if (self->_coins[i])
                                             self->CoinAnim(*self->_coins[i], 0.05f * static_cast<float>(i), i == 0);
                                     }
                                 })
        .SetUpdate(platform::TweenUpdate::Fixed, true)
        .SetLink(gameObject());
}

void Coin::CoinAnim(platform::Transform& piece, float extraDelay, bool first) {
    platform::Tween::PunchScale(piece, platform::Vector3::One() * _shakeStrenght, _shakeDuration, _shakeVibrato, 1)
        .SetDelay(_shakeDelay + extraDelay)
        .SetLink(piece.gameObject());
    // The target is fixed now, before the delay runs; it still fits later because physics no
    // longer moves the piece.
    const platform::Vector3 up = piece.localPosition() + platform::Vector3::Up() * _moveEndValue;
    auto move = platform::Tween::LocalMove(piece, up, _moveDuration)
                    .SetEase(platform::Ease::OutCubic)
                    .SetDelay(_moveDelay + extraDelay)
                    .SetLink(piece.gameObject());
    platform::Tween::LocalRotate(piece, platform::Vector3::Up() * _rotateEndValue, _rotateDuration,
                                 platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::OutCubic)
        .SetDelay(_rotateDelay + extraDelay)
        .SetLink(piece.gameObject());
    if (!first) return;
    const platform::Ref<Coin> self(this);
    move.OnComplete([self] {
        if (!self) return;
        // One timer is enough, as Disable hides the whole coin. With the default timings the first
        // rise ends 0.1 + 0.6 = 0.7 seconds after the lift begins, and the coin goes at 3.7.
        platform::Tween::DelayedCall(3,
                                     [self] {
                                         if (self) self->Disable();
                                     })
            .SetUpdate(platform::TweenUpdate::Fixed, true)
            .SetLink(self->gameObject());
    });
}

void Coin::Disable() { gameObject().SetActive(false); }

}  // namespace BonusLevel
