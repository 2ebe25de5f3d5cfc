#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// The haptic feedback gate: one light tick at most every 0.05 s of game
// time, none while the player switched vibrations off.
class VibrationsManager : public platform::Component {
public:
    static constexpr float kMinInterval = 0.05f;

    static inline platform::Ref<VibrationsManager> Instance;

    float lastTimeHaptic = 0;

    // Never raises toward the caller.
    static void PlayHaptic();

    void Awake() override;
};

}  // namespace Keldrath_Game
