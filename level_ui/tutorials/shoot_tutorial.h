#pragma once

#include "framework/flow/init_object.h"

namespace Keldrath_Game::UI {

// The aiming tutorial of the first levels. For now the shader property that
// the board's cell marker takes its colour through; the tutorial itself
// comes with the level interface.
class ShootTutorial : public InitObject {
public:
    static constexpr const char* HASH_MAT_BaseColor = "_BaseColor";
};

}  // namespace Keldrath_Game::UI
