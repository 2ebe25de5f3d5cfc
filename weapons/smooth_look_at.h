#pragma once

#include "framework/flow/game_manager.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game {

// Turns its object smoothly toward a target: the horizontal aim is taken when
// it is enabled, only the height follows the target. The weapons' demos and
// the cut-scenes point it and switch it on and off.
class SmoothLookAt : public InitObject {
public:
    platform::Ref<platform::Transform> target;
    float speed = 1;
    bool isFixedUpdate = false;
    platform::Vector3 pos{};

    void StartObject() override;
    void UpdateObject() override;
    void FixedUpdateObject() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Turn(float step);
    platform::ListenerId listener_ = 0;
    bool fixedListener_ = false;
    // The manager the listener is on: the current one may be another by the time this goes.
    platform::Ref<Template::Managers::GameManager> owner_;
};

}  // namespace Keldrath_Game
