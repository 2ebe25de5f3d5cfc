#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
}

namespace Keldrath_Game::UI {

// Pops its object in whenever it is enabled: from zero to its rest scale
// after half a second, then a short punch. Shows the hard-level badge.
class ButtonStart : public platform::Component {
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kGrowTime = 0.2f;
    static constexpr float kPunchTime = 1;

    // Authored.
    platform::Ref<platform::GameObject> hardLevelWarning;
    // (-1, -1, -1): no rest scale captured yet.
    platform::Vector3 startscale{-1, -1, -1};

    void OnEnable() override;
};

}  // namespace Keldrath_Game::UI
