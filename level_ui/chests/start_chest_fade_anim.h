#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
class GameObject;
class Image;
}  // namespace platform

namespace Keldrath_Game {

class EnviromentOptions;

// Enters the key-chest room behind a fade: the fight's camera and the
// screens under the room go, the room's objects and look come.
class StartChestFadeAnim : public platform::Component {
public:
    static constexpr float kFade = 0.5f;

    platform::Ref<platform::Image> fade;
    std::vector<platform::Ref<platform::GameObject>> objectsToActive;
    std::vector<platform::Ref<platform::GameObject>> objectsToDisable;
    platform::Ref<EnviromentOptions> options;
    // The camera to switch off where there is no level scene.
    platform::Ref<platform::Camera> notBaseLevelCamera;

    void Awake() override;
    void Start() override;

private:
    platform::Routine Enter();
    void FadeTo(float alpha, float duration);
};

}  // namespace Keldrath_Game
