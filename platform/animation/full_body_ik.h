#pragma once

#include "platform/animation/ik_effector.h"
#include "platform/core/component.h"

namespace platform {

// Full-body IK weights and targets; a holder, nothing is solved.
class FullBodyIK final : public Component {
public:
    float weight = 1;
    IKEffector body;
    IKEffector leftHand;
    IKEffector rightHand;
    IKEffector leftFoot;
    IKEffector rightFoot;
    IKEffector leftShoulder;
    IKEffector rightShoulder;
    IKEffector leftThigh;
    IKEffector rightThigh;
};

}  // namespace platform
