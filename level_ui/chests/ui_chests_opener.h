#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Button;
}

namespace Keldrath_Game::UI {

namespace Chests {
class ChestOpener;
}

// The key-chest room's interface; its leave button goes on with the level end.
class UIChestsOpener : public platform::Component {
public:
    platform::Ref<Chests::ChestOpener> chestOpener;
    platform::Ref<platform::Button> noThanksButton;

    // Leaves the room: after a save reset it pays nothing more and goes to the
    // next level; otherwise the keys are spent and the level-end chain goes on.
    void NoThanks();

    void Awake() override;
};

}  // namespace Keldrath_Game::UI
