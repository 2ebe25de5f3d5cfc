#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Arena {

// Speeds the match scene up: time scale 1.5 with a physics step as much
// coarser. What the match found is put back when its scene ends, so the
// level after runs at its own clock.
class ArenaTimeService : public platform::Component {
public:
    static inline platform::Ref<ArenaTimeService> Instance;

    static constexpr float kTimeScale = 1.5f;
    static constexpr float kBaseStep = 0.02f;

    // The time scale and step set at creation.
    float startTime = kTimeScale;
    float startFixed = kTimeScale * kBaseStep;

    void Awake() override;
    void OnDestroy() override;

private:
    float keptScale_ = 1;
    float keptStep_ = kBaseStep;
};

}  // namespace Arena
