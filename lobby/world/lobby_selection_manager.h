#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector2.h"
#include "platform/ui/raycast_result.h"

namespace platform {
class Camera;
class GameObject;
class GraphicRaycaster;
}  // namespace platform

namespace Lobby {

// Taps on the lobby's world: on the battle tab, while the lobby camera is
// on, a tap no interface raycaster takes selects the figure it falls on.
class Lobby_SelectionManager : public platform::Component {
public:
    platform::Ref<platform::Camera> camera;
    int mask = 0;
    std::vector<platform::Ref<platform::GraphicRaycaster>> raycasters;
    platform::Event<platform::GameObject*> OnSelectItem;

    [[nodiscard]] platform::Camera* Camera() const noexcept { return camera.get(); }
    void Init();
    // A lobby window's raycaster: its hits block a tap.
    void AddRaycaster(platform::GraphicRaycaster* raycaster);
    // The figure a tap at `screen` selects, or null when blocked or missed.
    [[nodiscard]] platform::GameObject* Pick(platform::Vector2 screen);

    void Update() override;

private:
    void CollectRaycasters();
    bool inited_ = false;
    bool collected_ = false;
    std::vector<platform::RaycastResult> hits_;
};

}  // namespace Lobby
