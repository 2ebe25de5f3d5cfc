#pragma once

namespace platform {

// Mixed into a component that wants to hear when a joint on its object
// breaks: class Door : public Component, public JointBreakListener { ... }.
class JointBreakListener {
public:
    virtual ~JointBreakListener() = default;
    // The broken joint's breakForce; the joint is removed right after.
    virtual void OnJointBreak(float breakForce) = 0;
};

}  // namespace platform
