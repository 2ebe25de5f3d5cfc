#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace Map {

// A dotted path of small marks ending in a flag, shown toward an attack region.
class MapFlagPath final : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> points;
    platform::Ref<platform::Animator> flagAnimator;
    float coodown = 0.07f;
    float scaleTime = 0.1f;

    void Show();
    void Hide();

    void Awake() override;

private:
    platform::Routine ShowSequence();
    platform::Routine HideSequence();
    platform::RoutineHandle running_;
};

}  // namespace Map
