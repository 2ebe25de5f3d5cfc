#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/component.h"

namespace Keldrath_Game::UI {

// A coin flip whose equal outcomes never run longer than `randomClamp`; the
// streak is shared by every flip of the same name for the app's run.
class ControlledRandom : public platform::Component {
public:
    std::int32_t activeCount = 0;
    std::int32_t notActiveCount = 0;
    std::int32_t randomClamp = 3;

    // Streaks by name: [activeCount, notActiveCount]. Never saved.
    static inline std::map<std::string, std::array<std::int32_t, 2>> randoms;

    // Draws one outcome and reports it through OnActive.
    void Init(float chance, const std::string& scriptName);

protected:
    virtual void OnActive(bool /*state*/) {}
};

}  // namespace Keldrath_Game::UI
