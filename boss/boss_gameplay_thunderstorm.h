#pragma once

#include "platform/animation/animation_curve.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Transform;
}

// Lightning in front of the fight's camera at random whole-second intervals,
// each strike flashing the scene's light there and back. A strike waits for
// a view within 15 degrees of level, so that it is seen on the horizon.
class BossGameplay_Thunderstorm : public platform::Component {
public:
    // The steepest view, in degrees from the horizontal, a strike is shown in.
    static constexpr float kSteepestView = 15;
    // How often a strike held back by a steep view looks again (seconds of game time).
    static constexpr float kLookEvery = 0.1f;

    // ---- authored ----
    // Seconds between strikes: x up to y - 1, whole.
    platform::Vector2Int _intervalRange{8, 15};
    float _lightIntensityValue = 3;
    float _lightIntensityDuration = 0.15f;
    platform::AnimationCurve _lightIntensityCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float _forwardDistance = 80;

    // ---- run-time ----
    platform::Ref<platform::Transform> _mainCameraTransform;
    int strikes = 0;

    // A view along `forward` shows the horizon (a vertical view counts as level).
    [[nodiscard]] static bool AngleIsCorrect(platform::Vector3 forward);
    [[nodiscard]] bool AngleIsCorrect() const;

    void Start() override;

private:
    platform::Routine Storm();
    void Strike();
    platform::TweenHandle flash_;
};
