/*
 * Runs one position shake at a time on the live instance and remembers its layer until the tween
 * completes. Without an instance a request is dropped.
 */
#include "battle/effects/camera_shake.h"

#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(CameraShake) { CameraShake::Instance = nullptr; }

void CameraShake::Shake(const ShakeOptions& options) {
    CameraShake* self = Instance.get();
    // An equal layer passes this test, so it restarts the shake; only a lower one is refused.
    if (!self || options.shakeLayer < self->currentShakeLayer) return;
    platform::Transform& t = self->transform();
    // An interrupted shake can leave the object off centre; starting from local zero keeps such
    // offsets from adding up.
    t.SetLocalPosition(platform::Vector3::Zero());
    platform::Tween::Kill(&t);
    platform::Ref<CameraShake> ref(self);
    platform::Tween::ShakePosition(t, options.duration, options.strength, options.vibrato, options.randomness,
                                   options.snapping, options.fadeOut)
        .SetLink(self->gameObject())
        .OnComplete([ref] {
            if (ref) ref->currentShakeLayer = 0;
        });
    self->currentShakeLayer = options.shakeLayer;
}

}  // namespace Keldrath_Game
