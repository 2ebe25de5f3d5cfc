#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class Renderer;
}  // namespace platform

namespace Keldrath_Game {

namespace Gameplay {
class ArrowmanData;
}

// The horse under a mounted archer: walks when told, animates only while its
// rider does, and greys out when the rider dies.
class HorseAnimator : public platform::Component {
public:
    static constexpr const char* kWalk = "Walk";

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Animator> playerAnimator;
    platform::Ref<platform::Renderer> renderer;
    platform::Ref<Gameplay::ArrowmanData> arrowman;
    bool stopOnStart = false;

    void Play(bool isWalks);
    // Starts the fade to grey.
    void ChangeC();

    void Start() override;
    // After the frame's animation step, so the rider's state of this frame counts.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    platform::Routine Fade();

    platform::Ref<Gameplay::ArrowmanData> deathSource_;
    std::uint64_t deathListener_ = 0;
    bool counted_ = false;
};

}  // namespace Keldrath_Game
