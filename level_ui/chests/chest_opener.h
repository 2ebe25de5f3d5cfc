#pragma once

#include "framework/flow/init_object.h"

namespace Keldrath_Game::UI::Chests {

// The key-chest room's chest opening.
class ChestOpener : public InitObject {
public:
    // The room pays the save-reset compensation instead of a key reward.
    bool IsResetOpen = false;
};

}  // namespace Keldrath_Game::UI::Chests
