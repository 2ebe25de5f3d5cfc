#pragma once

#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace Bonus_Level_3 {

// Stands in for a navigation agent: walks straight to its destination on the
// ground plane at its authored speed, turning to face the way, and stops
// there. Switched off, it stands.
class GroundAgent : public platform::Component {
public:
    float speed = 2;
    float stoppingDistance = 0;

    void SetDestination(const platform::Vector3& destination);
    [[nodiscard]] bool HasDestination() const noexcept { return hasDestination_; }
    [[nodiscard]] const platform::Vector3& destination() const noexcept { return destination_; }

    void FixedUpdate() override;

private:
    platform::Vector3 destination_{};
    bool hasDestination_ = false;
};

}  // namespace Bonus_Level_3
