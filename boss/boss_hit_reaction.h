#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
}

// Bends a body at the struck bone. Nothing is solved here: it keeps the last
// call (the bone, the push and the point) for whatever poses the model.
class BossHitReaction final : public platform::Component {
public:
    platform::Ref<platform::Collider> lastCollider;
    platform::Vector3 lastForce;
    platform::Vector3 lastPoint;
    int hits = 0;

    void Hit(platform::Collider& collider, platform::Vector3 force, platform::Vector3 point) {
        lastCollider = &collider;
        lastForce = force;
        lastPoint = point;
        ++hits;
    }
};
