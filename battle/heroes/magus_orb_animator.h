#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}

// Circles the orb's contents in its own y-z plane.
class MagusOrbAnimator : public platform::Component {
public:
    float _radius = 0.2f;
    // Radians per second.
    float _speed = 10;
    platform::Ref<platform::Transform> _animLayer;
    float _time = 0;

    void Awake() override;
    void Update() override;
};
