#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::Gameplay {

// The stone in a thrower's hand: shown by the throw clip as the hand comes
// up, hidden as the stone leaves it.
class StoneAnim : public platform::Component {
public:
    platform::Ref<platform::Transform> stone;
    platform::Vector3 startScale{1, 1, 1};

    void ScaleUp();
    void ScaleDown();

    void Start() override;
    // The throw clip's events.
    bool HandleMessage(std::string_view name) override;
};

}  // namespace Keldrath_Game::Gameplay
