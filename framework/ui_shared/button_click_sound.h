#pragma once

#include "platform/core/component.h"

namespace Keldrath_Game::UI {

// Plays the click sound on the button of its object. A tutorial button
// clicks only once three levels are done.
class ButtonClickSound : public platform::Component {
public:
    static constexpr int kTutorLevels = 3;

    bool soundAdded = false;
    bool tutorButton = false;

    void OnEnable() override;
};

}  // namespace Keldrath_Game::UI
