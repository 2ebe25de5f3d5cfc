#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Canvas;
class Image;
class RectTransform;
}  // namespace platform
class mapCamParent;
class mapInput;
class mapManager;

namespace Map::MapItems {

class MapItem;
class MapItemsRaycaster;

// The reward pick-up lesson: the first time a coin can be collected the
// screen darkens, the camera flies to the coin and a hand points at it
// until it is tapped.
class MapTutorial final : public platform::Component {
public:
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> hand;
    std::vector<platform::Ref<platform::Image>> maskImages;
    platform::Vector3 offcet{0, 0, 0.23f};
    platform::Ref<mapCamParent> cam;
    platform::Ref<MapItem> item;
    platform::Ref<MapItemsRaycaster> raycaster;
    platform::Ref<mapInput> input;
    platform::Ref<mapManager> manager;

    void Init(mapManager& owner, mapCamParent& rig, MapItemsRaycaster& tapping, mapInput& mapInputRef);
    void TutorialClick();
    [[nodiscard]] bool Running() const noexcept { return clickListener_ != 0 || starting_; }

    void OnDestroy() override;

private:
    platform::Routine FollowHand();
    void FadeMasks(float alpha, float time);
    void StopListening();

    platform::ListenerId clickListener_ = 0;
    platform::RoutineHandle follow_;
    bool starting_ = false;
    bool finishing_ = false;
};

}  // namespace Map::MapItems
