#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Material;
}

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

// The hammer hero's electric hit: a spark on the struck unit, a kick upward
// and a two-second black-and-white flash before its grey death look.
class ElectricThunderEffectSpawner : public platform::Component {
public:
    enum class EMaterialsType : std::int32_t { Black = 0, White = 1, Normal = 2 };
    static constexpr int kFlashSteps = 10;
    static constexpr float kFlashStep = 0.2f;

    // Template of the spark.
    std::string hitPrefab;
    std::shared_ptr<platform::Material> blackUnlit;
    std::shared_ptr<platform::Material> whiteUnlit;

    // The state of flash step `step` (0..9).
    [[nodiscard]] static EMaterialsType FlashState(int step) noexcept;

    void OnHitHuman(Keldrath_Game::Gameplay::Arrowman* arrowman);

private:
    platform::Routine Flash(platform::Ref<Keldrath_Game::Gameplay::Arrowman> arrowman);
};
