#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
}
class mapCamParent;
class mapInput;

namespace Map::MapItems {

class MapItem;

// Clicks on the map: on a reward (collects it) and on the hero (back to battle).
class MapItemsRaycaster final : public platform::Component {
public:
    platform::Ref<platform::Camera> camera;
    int mask = 0;
    platform::Ref<mapCamParent> camParent;
    platform::Ref<mapInput> input;

    // The click listeners are added once, however often the map shows.
    void Init(mapCamParent& rig, mapInput& mapInput);
    [[nodiscard]] MapItem* TapToScreen() const;
    void TapToItem() const;
    void RaycastItem();
    void RaycastPlayer();

    void OnDestroy() override;

private:
    platform::ListenerId itemListener_ = 0, heroListener_ = 0;
};

}  // namespace Map::MapItems
