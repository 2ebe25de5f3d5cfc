#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Transform;
}

// The mage hero's orb: it glides to its casting point while the mage casts
// and back to its resting point after.
class MageUnitAnimation : public platform::Component {
public:
    platform::Ref<platform::Transform> orb;
    platform::Ref<platform::Transform> chooseOrbPos;
    platform::Ref<platform::Transform> startPos;
    platform::Ref<platform::Transform> defaultParent;
    platform::Ref<platform::Transform> actualPos;
    bool isStared = false;

    void RiseAnim();
    void AnimateEvent();
    void StopAnimateEvent();

    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine Glide();
};
