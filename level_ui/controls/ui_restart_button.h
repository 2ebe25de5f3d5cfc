#pragma once

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Button;
class Image;
}  // namespace platform

namespace Keldrath_Game::UI {

// The battle screen's restart button: it plays the level again from its
// start, paying nothing (the lose screen's restart pays the level's coins).
// Usable during the fight, or on the merge screen while the lobby is loaded;
// never at the level end.
class UIRestartButton : public InitObject {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::GameObject> caption;  // shown with the button

    // Enabled exactly in these stages.
    [[nodiscard]] static bool Usable(Template::Managers::GameStage stage, bool lobbyLoaded) noexcept;
    void OnStage(Template::Managers::GameStage stage);
    void Press();

    void StartObject() override;
    void OnDestroy() override;

private:
    platform::ListenerId stageListener_ = 0;
};

}  // namespace Keldrath_Game::UI
