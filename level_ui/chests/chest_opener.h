#pragma once

#include <string>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Template::Managers {
class GameManager;
}

namespace Keldrath_Game::UI::Chests {

// The key-chest room's taps: a released pointer opens the chest under it,
// seen through the room camera.
class ChestOpener : public InitObject {
public:
    // Taps closer together than this are one tap.
    static constexpr float kTapInterval = 0.1f;

    platform::Ref<platform::Camera> camera;
    // Advertises the grand prize; hidden when no skin is left to win.
    platform::Ref<platform::GameObject> bestReward;
    // Template of the opening burst.
    std::string particles;
    // The room pays the save-reset compensation: chests open without keys.
    bool IsResetOpen = false;
    // Seconds since the last accepted opening.
    float time = kTapInterval;

    [[nodiscard]] platform::Camera* GetCamera() const noexcept { return camera.get(); }
    // The per-frame step; public for the room's own driver.
    void Step(float deltaTime);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Where no game manager steps the room (a bonus scene), it steps itself.
    void Update() override;

private:
    platform::Ref<Template::Managers::GameManager> updateSource_;
    platform::ListenerId updateListener_ = 0;
    bool ownStep_ = false;
};

}  // namespace Keldrath_Game::UI::Chests
