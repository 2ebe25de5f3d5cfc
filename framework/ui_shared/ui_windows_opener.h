#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {
class WindowAnimations;
}

namespace Keldrath_Game::UI {

// Opens a set of windows at the scene's start, in list order.
class UIWindowsOpener : public InitObject {
public:
    std::vector<platform::Ref<WindowAnimations>> animations;

    void StartObject() override;
};

}  // namespace Keldrath_Game::UI
