#pragma once

#include "framework/flow/game_manager.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

namespace content {

// Moves a scene's own controls onto the level canvas once the level driver
// made it: their presses then count as presses on the level's interface,
// which never start an aim.
class AttachToLevelCanvas final : public InitObject {
public:
    platform::Ref<platform::Transform> target;
    void StartObject() override {
        platform::Canvas* canvas = Template::Managers::GameManager::Canvas.get();
        if (auto* t = target.get(); t && canvas) t->SetParent(&canvas->transform(), false);
    }
};

}  // namespace content
