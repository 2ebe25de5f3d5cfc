#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

// The win screen's reward burst: a label and a holder per currency.
class CoinExploder : public platform::Component {
public:
    struct ParticleData {
        platform::Ref<platform::Text> text;
        bool enabled = true;
        platform::Ref<platform::GameObject> holder;
    };

    ParticleData coinsParticlesData;
    ParticleData bricksParticlesData;
    ParticleData gemsParticlesData;

    // Launches the fly-in of every enabled entry toward its counter.
    void ExplodeCoins();
    [[nodiscard]] int bursts() const noexcept { return bursts_; }
    // The punch a landing coin gives its counter; a counter still punching
    // (scaled above 1) is left alone, so landings do not stack.
    static void PulseCoins(platform::Transform& counter);

private:
    int bursts_ = 0;
};

}  // namespace Keldrath_Game::UI
