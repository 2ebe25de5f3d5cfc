#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/ui/graphic_raycaster.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace SkinsView {

class SkinViewManager;

// The tower view's camera pivot: one finger dragged sideways turns it about
// the tower, a flick leaves a spin that slows down; a drag that starts on the
// window's controls turns nothing.
class SkinsCameraRotate : public platform::Component {
public:
    // Authored.
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Transform> center;
    platform::Ref<SkinViewManager> manager;
    // Degrees per pixel of drag per second of frame time.
    float speed = 30;
    // Degrees per second the spin loses.
    float gravity = 20;
    float startOffcet = 180;
    platform::Ref<platform::GraphicRaycaster> raycaster;

    float velocity = 0;
    bool hold = false;
    platform::Ref<platform::Transform> point;
    platform::Vector3 yRot{};

    [[nodiscard]] platform::Camera* Camera() const { return camera.get(); }
    void SetRotation(float rot);
    // Over the middle of the view's tower, at the pivot's height.
    void SetToTower();
    void SetRaycaster(platform::GraphicRaycaster* r) { raycaster = r; }
    void SetDistance() {}

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool OverUI(const platform::Vector2& at);
};

}  // namespace SkinsView
