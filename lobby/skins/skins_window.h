#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class GraphicRaycaster;
class RectTransform;
class Transform;
}  // namespace platform
namespace Keldrath_Game {
class BastionSkinsManager;
}

namespace Keldrath_Game::UI::Skins {

class SkinsBuild;
class UISkinsDawer;

// The skins tab: the tower being built in the "SkinsView" scene (loaded in
// the background when the window starts), the build controls, and the grid
// of skins sliding in over them.
class SkinsWindow : public platform::Component {
public:
    enum class WindowState { Build = 0, SkinSelect = 1 };
    static constexpr const char* kViewScene = "SkinsView";
    static constexpr float kGridShown = 0;
    static constexpr float kGridHidden = -772;

    WindowState windowState = WindowState::Build;
    platform::Ref<BastionSkinsManager> manager;
    // Authored.
    platform::Ref<platform::RectTransform> skinsRect;
    platform::Ref<platform::Transform> arrow;
    platform::Ref<platform::GraphicRaycaster> raycaster;
    platform::Ref<SkinsBuild> build;
    platform::Ref<UISkinsDawer> drawer;
    // The grid's cards and the build controls: only one of them shows.
    platform::Ref<platform::GameObject> gridBody;
    platform::Ref<platform::GameObject> buildBody;

    [[nodiscard]] bool Shown() const noexcept { return shown_; }
    void ChangeState(WindowState state, bool windowOnly = false);
    void StateToggle();
    void MoveStateToBuild() { ChangeState(WindowState::Build); }
    // A card of an opened skin: put on the bastion, written at once.
    void ChangeSkin(int skinID);
    void UnloadScene();
    // The tab bar shows or hides the window.
    void OnShow();
    void OnHide();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] BastionSkinsManager* Manager();
    // The view comes with its scene: shown as soon as both are there.
    void ShowView();
    platform::Routine WaitForView();
    bool shown_ = false;
    bool waiting_ = false;
};

}  // namespace Keldrath_Game::UI::Skins
