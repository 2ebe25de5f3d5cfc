#pragma once

namespace platform {

// Surface response of a collider. Two touching surfaces use the average of
// their values. Bounces below Physics::kBounceThreshold relative speed are
// absorbed so resting bodies do not jitter.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace platform
