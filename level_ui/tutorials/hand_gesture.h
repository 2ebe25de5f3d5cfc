#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"

namespace platform {
class RectTransform;
}

namespace Keldrath_Game {

// A lesson's hand showing what to do: it slides from its place by `offset`
// and back (a drag), and shrinks at the far end (a press), once a `period`,
// in real time so a paused fight still shows it.
class HandGesture : public platform::Component {
public:
    platform::Ref<platform::RectTransform> picture;
    platform::Vector2 offset{};
    float pressScale = 0.85f;
    float period = 1.2f;

    void OnEnable() override { started_ = -1; }
    void Update() override;

private:
    float started_ = -1;
};

}  // namespace Keldrath_Game
