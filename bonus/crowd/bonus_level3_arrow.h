#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace Bonus_Level_3 {

class BonusLevel3_ArrowPool;

// A crowd arrow: launched along its forward, it sticks into the first thing
// it meets, hurting a living enemy by 1 and pushing the limb it hit.
class BonusLevel3_Arrow : public platform::Component {
public:
    platform::Ref<platform::Rigidbody> rb;
    float pushForce = 4;
    float arrowSpeed = 1500;

    void Init();
    void ResetArrow(BonusLevel3_ArrowPool& pool);
    void DisableArrow(platform::Collider& hit);

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Bonus_Level_3
