#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// Shakes its own object (which carries the view) with priorities: a weaker
// shake never interrupts a stronger one.
class CameraShake : public platform::Component {
public:
    struct ShakeOptions {
        int shakeLayer = 0;
        float duration = 0;
        float strength = 1;
        int vibrato = 10;
        float randomness = 90;
        bool snapping = false;
        bool fadeOut = true;
    };

    static inline platform::Ref<CameraShake> Instance;

    // The priority of the shake in progress; 0 when none.
    int currentShakeLayer = 0;

    static void Shake(const ShakeOptions& options);

    void Awake() override { Instance = this; }
};

// Marks a heavy object: an enemy archer whose trigger it enters while it
// falls or rises dies.
class MassiveObject : public platform::Component {};

}  // namespace Keldrath_Game
