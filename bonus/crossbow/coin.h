#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace BonusLevel {

// The coin pieces a shield unit carries; their number is the unit's coin
// value. When the unit breaks they burst out, rise and spin, then go.
class Coin : public platform::Component {
public:
    platform::Ref<platform::Transform> _coinsParent;
    std::vector<platform::Ref<platform::Transform>> _coins;
    std::vector<platform::Ref<platform::Collider>> _coinsColliders;
    std::vector<platform::Ref<platform::Rigidbody>> _coinsRigidbodies;
    float _shakeDuration = 0.3f, _shakeStrenght = 0.3f, _shakeDelay = 0;
    int _shakeVibrato = 10;
    float _moveEndValue = 1.5f, _moveDuration = 0.6f, _moveDelay = 0.1f;
    float _rotateEndValue = 720, _rotateDuration = 0.8f, _rotateDelay = 0.1f;
    float _forwardForce = 1, _downForce = 1, _fromCenterForce = 2;
    float _moveUpDelay = 0.4f;

    [[nodiscard]] int GetCoinsCount() const noexcept { return static_cast<int>(_coins.size()); }
    void UnitDestroyed() { PlayCoinsAnimation(); }
    void PlayCoinsAnimation();
    void CoinAnim(platform::Transform& piece, float extraDelay, bool first);
    void Disable();
};

}  // namespace BonusLevel
