#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game {

// The cut-scene lock. For now only the camera release the follow camera asks
// for; pausing the fight and hiding the controls come with the cut-scenes.
class DemoFixer : public platform::Component {
public:
    // Gives the follow camera back: enabled, unlocked, not holding.
    static void DisableSmooth();
};

}  // namespace Keldrath_Game
