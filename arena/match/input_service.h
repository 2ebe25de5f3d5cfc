#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/raycast_result.h"

namespace platform {
class GraphicRaycaster;
}

namespace Arena {

// What a fighter's aim listens to: the player's touch or the opponent's control.
class IInputService {
public:
    virtual ~IInputService() = default;

    // The change of aim angle asked for, in degrees.
    platform::Event<float> OnVertical;
    platform::Event<> OnRiseArrow;
    platform::Event<> OnStartAim;
    platform::Event<> OnDisable;

    virtual void PlayerReady(bool state) = 0;
    virtual void LockControl(bool state) = 0;
};

// The player's touch: a press outside the UI begins an aim, a vertical drag
// moves it once the aim pose is ready, the release shoots.
class InputService : public platform::Component, public IInputService {
public:
    // The touch's end, not the component's disabling.
    using IInputService::OnDisable;

    // Gain of the vertical drag.
    float sense = 1;
    bool isControlsLocked = false;
    bool isPressed = false;
    bool isAim = false;
    bool isPlayerReady = false;
    std::vector<platform::Ref<platform::GraphicRaycaster>> raycasters;

    void Init(std::vector<platform::Ref<platform::GraphicRaycaster>> list) { raycasters = std::move(list); }
    void PlayerReady(bool state) override { isPlayerReady = state; }
    void LockControl(bool state) override { isControlsLocked = state; }

    void Update() override;

private:
    [[nodiscard]] bool OverUI();

    std::vector<platform::RaycastResult> raycastResults_;
};

}  // namespace Arena
