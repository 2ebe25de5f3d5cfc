#pragma once

#include <memory>

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class GameObject;
class Material;
}  // namespace platform

// A backdrop dimmer that fades in while the level waits for the battle and
// goes for the rest of the scene once the battle starts.
class DimmerTransparency : public InitObject {
public:
    std::shared_ptr<platform::Material> material;
    platform::Ref<platform::GameObject> fon;
    platform::Color targetColor;

    void StartObject() override;
    void OnChange(Template::Managers::GameStage stage);
    void OnDestroy() override;

private:
    platform::ListenerId stageListener_ = 0;
};
