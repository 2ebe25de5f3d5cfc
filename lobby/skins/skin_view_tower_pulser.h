#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace SkinsView {

class SkinViewManager;

// The tower's pulse when a brick lands, at most once a cooldown; the ghost
// follows the tower's scale.
class SkinViewTowerPulser : public platform::Component {
public:
    platform::Ref<SkinViewManager> manager;
    float cooldown = 0.3f;
    float duration = 0.3f;
    float force = 0.05f;
    // Seconds since the last pulse.
    float time = 999;

    // True when it pulsed.
    bool Punch();

    void Update() override;
};

}  // namespace SkinsView
