/*
 * Spins the disc with an endless tween and turns the angle it stands at into a multiplier of 2 or
 * 3. The angle is read from the disc at the moment of payment, so a caller runs Stop before
 * GrantReward to pay the value the player saw. Derived wheels supply Pay and decide who receives
 * it.
 */
#include "bonus/frame/multiplier_wheel.h"

#include <cmath>

#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/loop_type.h"
#include "platform/math/quaternion.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace BonusLevel {

void MultiplierWheel::Activate() {
    gameObject().SetActive(true);
    platform::RectTransform* disc = _circleRectTransform.get();
    if (!disc) return;
    // A second Activate would otherwise leave two tweens turning the same disc.
    _rotateTween.Kill();
    const platform::Ref<MultiplierWheel> self(this);
    _rotateTween = platform::Tween::LocalRotate(disc->transform(), platform::Vector3{0, 0, -360}, _rotationDuration,
                                                platform::RotateMode::FastBeyond360)
                       .SetEase(platform::Ease::Linear)
                       .SetLoops(-1, platform::LoopType::Restart)
                       .SetLink(gameObject())
                       .OnUpdate([self] {
                           // The value labels stay upright while the disc turns.
                           if (!self || !self->_x2RectTransform || !self->_x5RectTransform) return;
                           self->_x2RectTransform->transform().SetRotation(platform::Quaternion::Identity());
                           self->_x5RectTransform->transform().SetRotation(platform::Quaternion::Identity());
                       });
}

void MultiplierWheel::Stop() { _rotateTween.Kill(); }

int MultiplierWheel::MultiplierAt(float degrees) noexcept {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so a negative angle is brought into range here: -250 becomes 110, which
    // pays 3.
    if (a < 0) a += 360;
    return a >= 70 && a <= 180 ? 3 : 2;
}

int MultiplierWheel::GetMultiplierValue() const {
    const platform::RectTransform* disc = _circleRectTransform.get();
    // Without a disc the angle counts as 0, which pays 2.
    return MultiplierAt(disc ? disc->transform().eulerAngles().z : 0);
}

void MultiplierWheel::GrantReward() {
    if (!CanPay()) return;
    _arrowAnimation->Play();
    Pay(GetMultiplierValue());
}

}  // namespace BonusLevel
