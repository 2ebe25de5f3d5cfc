#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace Arena {

class ArenaGameManager;

// The aim gauge: a marker sliding up and down a bar with the angle in
// degrees beside it. Hidden until the player first starts or ends an aim;
// from then on it shows the angle being aimed and, between aims, the last
// shot's angle.
class UIAngleLine : public platform::Component {
public:
    // The marker, moved along its parent's height.
    platform::Ref<platform::Transform> slider;
    platform::Ref<platform::Text> text;
    // Half the marker's travel: -60 degrees at -slideRange, 60 and more at +slideRange.
    float slideRange = 100;

    // The marker's height for an angle in degrees.
    [[nodiscard]] static float MarkerHeight(float angle, float slideRange);

    void Init(ArenaGameManager& manager);
    void Update() override;

private:
    void OnPlayerStateChanged(bool aiming);

    platform::Ref<ArenaGameManager> manager_;
    // One drawing a frame however often the fighter's state changed.
    bool drawing_ = false;
};

}  // namespace Arena
