#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class Collider;
class Transform;
}  // namespace platform

namespace Keldrath_Game {

// The key a player's projectile collects: it flies to the level's key counter.
class BaloonKey : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::Transform> key;
    platform::Ref<platform::Transform> baloon;
    platform::Ref<platform::Transform> particles;
    bool executed = false;

    // Once: the small balloon floats away and the key flies to the counter.
    void Execute();

private:
    platform::Routine Flight();
};

}  // namespace Keldrath_Game
