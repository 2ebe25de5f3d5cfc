#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}
namespace Keldrath_Game {
class FPSShow;
}

// The debug overlay of developer builds: keeps the debug-draw list on, runs
// the gizmo pass of the developer tools in the scene each frame, and shows
// the frame-rate read-out; the screenshot key asks it for a picture of the
// screen, which the window back end writes into the data folder.
class DevOverlay : public platform::Component {
public:
    platform::Ref<Keldrath_Game::FPSShow> fps;
    platform::Ref<platform::Text> fpsText;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void TakeScreenshot();
};
