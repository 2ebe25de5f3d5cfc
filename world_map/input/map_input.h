#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class Camera;
}

// The world map's touches as events: the primary pointer's press, hold and
// release, the first two fingers one by one, and clicks.
class mapInput final : public platform::Component {
public:
    // Pixels, exclusive: the most a press may move and still be a click.
    static constexpr float ClickSense = 20;

    platform::Ref<platform::Camera> camera;
    bool pressed = false;
    platform::Vector2 startPos, dragPos, raznica;

    platform::Event<platform::Vector2> OnStartTouch;
    platform::Event<platform::Vector2> OnTouchUpdate;
    platform::Event<> OnStopTouch;
    platform::Event<platform::Vector2, int> OnStartMultyTouch;
    platform::Event<platform::Vector2, int> OnMultyTouchUpdate;
    platform::Event<int> OnStopMultyTouch;
    platform::Event<> OnClick;

    void ResetTouchInput();

    void Update() override;
};
