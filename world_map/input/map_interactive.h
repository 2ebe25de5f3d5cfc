#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class Camera;
}
class mapInput;

// Turns a finger going down on a highlighted region into its number.
class mapInteractive final : public platform::Component {
public:
    int myLM = 1 << 28;  // "MapRegions"
    platform::Event<int> OnTouchRegNumbReturn;
    platform::Ref<mapInput> myInput;
    platform::Ref<platform::Camera> myCam;

    void Init(mapInput& input, platform::Camera* camera);
    // Once on stays on: touches used to be subscribed twice and picked twice.
    void ActivateTouchInteraction(bool active);
    void SendRaycastToRegion(platform::Vector2 position);
    [[nodiscard]] bool TouchesOn() const noexcept { return listener_ != 0; }

    void OnDestroy() override;

private:
    platform::ListenerId listener_ = 0;
};
