#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Canvas;
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game {

class HorseAnimator;

// The gate the enemy's riders ride out of in a level's opening: they wait at
// the gate from the first frame and ride to their places on Init.
class Castle : public platform::Component {
public:
    // Parts of the level canvas the opening hides with the canvas (the currency
    // counters, the ability button row); the interface layers register finders.
    using CanvasPart = std::function<platform::GameObject*(platform::Canvas&)>;
    static inline std::vector<CanvasPart> CanvasParts;

    platform::Ref<platform::Transform> point;
    float moveDugration = 2;
    std::vector<platform::Ref<HorseAnimator>> horses;
    std::vector<platform::Vector3> mansPosses;
    platform::Ref<platform::Transform> door;
    platform::Event<> OnStart;
    platform::Event<> OnEnd;

    // The ride out.
    void Init();
    void MainCanvasActive(bool state);

    void Start() override;

private:
    platform::Routine Ride();
    platform::Routine CanvasActive(bool state);
};

}  // namespace Keldrath_Game
