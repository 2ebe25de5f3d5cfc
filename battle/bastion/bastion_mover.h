#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

// Steps a bastion's mount forward or back along the battlefield, within
// limits toward and away from the opposing bastion.
class BastionMover : public platform::Component {
public:
    platform::Ref<platform::Transform> direction;
    platform::Ref<platform::Transform> center;
    platform::Ref<platform::Transform> enemy;
    float minimalDistance = 0;
    float maximumDistance = 0;
    float stepDistance = 0;
    bool moveCamera = false;
    bool moveDistanceXLimit = false;
    float moveTime = 1;
    platform::Event<> OnMoveEnd;

    // Midway between this mount's direction and the opposing bastion.
    [[nodiscard]] platform::Vector3 Center() const;
    [[nodiscard]] float StepDistance() const noexcept { return stepDistance; }

    [[nodiscard]] bool IsCanMoveForward() const;
    // Authored limits add the two x values rather than subtract them.
    [[nodiscard]] bool IsCanMoveBackward() const;
    void MoveForward();
    void MoveBackward();
    void MoveDont();

private:
    // The point `s` along the direction's forward axis.
    [[nodiscard]] platform::Vector3 Along(float s) const;
    void Step(float sign);
};
