#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class Transform;
}

namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewAvatar;
class ArenaViewUIManager;

// Root of the additive "ArenaView" scene; the level reaches the arena
// screens through its statics.
class ArenaViewManager : public platform::Component {
public:
    static inline platform::Ref<ArenaViewManager> Instance;

    platform::Ref<Arena::Arena_DataController> arenaDataController;
    platform::Ref<ArenaViewUIManager> arenaViewUIManager;
    platform::Ref<ArenaViewAvatar> avatarManager;
    // Draws the fighter of the equipment screen; on only while that shows.
    platform::Ref<platform::Camera> arenaViewCamera;

    [[nodiscard]] static bool IsLoaded() noexcept { return static_cast<bool>(Instance); }
    // The leaderboard window is open.
    [[nodiscard]] static bool IsActive() noexcept;
    [[nodiscard]] static ArenaViewUIManager* UIManager() noexcept;
    [[nodiscard]] static Arena::Arena_DataController* ArenaDataController() noexcept;
    // Into a match; while no match scene is registered, logged and the arena window opened.
    static void StartArena();
    [[nodiscard]] static platform::Transform* Attractor() noexcept;
    [[nodiscard]] platform::Camera* ArenaViewCamera() const noexcept { return arenaViewCamera.get(); }
    // Moves the arena camera back along its view by dir (1 away, -1 back) in a second.
    void AnimateCamera(float dir);
    // Back where it was placed, at once (the equipment screen opens with no picker).
    void ResetCamera();

    // Sets Instance, loads the record once and starts the screens.
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Vector3 cameraHome_{};
    float cameraSteps_ = 0;
};

}  // namespace ArenaView
