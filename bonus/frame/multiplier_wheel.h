#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animation;
class RectTransform;
}  // namespace platform

namespace BonusLevel {

// The spinning multiplier disc of the final screens. The pointer stands at the
// top; the value under it when the spin stops is what the wheel pays.
class MultiplierWheel : public platform::Component {
public:
    platform::Ref<platform::RectTransform> _circleRectTransform;
    platform::Ref<platform::RectTransform> _x2RectTransform;
    platform::Ref<platform::RectTransform> _x5RectTransform;
    platform::Ref<platform::Animation> _arrowAnimation;
    float _rotationDuration = 2;
    platform::TweenHandle _rotateTween;

    // Shows the widget and spins the disc a full turn per `_rotationDuration`, endlessly.
    void Activate();
    void Stop();
    // 3 while the disc's angle lies from 70 to 180 degrees (both included), else 2.
    [[nodiscard]] int GetMultiplierValue() const;
    [[nodiscard]] static int MultiplierAt(float degrees) noexcept;
    // Whether GrantReward would pay: the pointer animation and the owner are there.
    [[nodiscard]] bool CanPay() const { return _arrowAnimation && OwnerPresent(); }
    // Plays the pointer and pays the owner the value under it.
    void GrantReward();

protected:
    [[nodiscard]] virtual bool OwnerPresent() const { return true; }
    virtual void Pay(int multiplier) = 0;
};

}  // namespace BonusLevel
