#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
}

namespace Keldrath_Game::Bomb {

// The ability button of the battle screen. Here only its own canvas, whose
// sorting a cut-scene lowers while it plays.
class BombButton : public platform::Component {
public:
    platform::Ref<platform::Canvas> canvas;

    [[nodiscard]] platform::Canvas* Canvas() const noexcept { return canvas.get(); }
};

}  // namespace Keldrath_Game::Bomb
