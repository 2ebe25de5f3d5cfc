#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game {

// Marks a hero unit: it does not register on the merge board's cells.
class HeroConfig : public platform::Component {
public:
    // Started from the unit's OnInit.
    void Init() {}
};

}  // namespace Keldrath_Game
