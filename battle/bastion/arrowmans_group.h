#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Gameplay {

// A plain container whose direct children are archers.
class ArrowmansGroup : public platform::Component {
public:
    std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> arrowmans;
    platform::Color gizmoColor{1, 1, 1, 1};
    bool customInit = false;
    bool drawGizmo = true;

    [[nodiscard]] const std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>>& Arrowmans() const noexcept {
        return arrowmans;
    }
    [[nodiscard]] bool CustomInit() const noexcept { return customInit; }
    [[nodiscard]] bool IsDrawGizmo() const noexcept { return drawGizmo; }

    // Collects the active direct children's archers (appends on every call).
    void Init();
};

}  // namespace Gameplay
