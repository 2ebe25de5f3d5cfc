#pragma once

#include "framework/flow/game_stage.h"
#include "level_ui/tutorials/tap_tutor.h"
#include "platform/core/event.h"

namespace Keldrath_Game {
class Merger;
namespace Gameplay {
class Player_Bastion;
}
}  // namespace Keldrath_Game

namespace Tutorials {

// Announces the board extension the first time the board offers its second
// stage, on the merge screen (after the lobby when the offer comes there).
class ExtensionCastleTutor : public TapTutor {
public:
    platform::Ref<Keldrath_Game::Gameplay::Player_Bastion> bastion;
    bool waitForExitLobby = false;

    // The board's offer changed.
    void SetActiveTutor();

    void OnInited() override;
    void StartObject() override;
    void OnDestroy() override;

private:
    platform::Routine WaitForBoard();
    void OnStage(Template::Managers::GameStage stage);
    void Begin();
    void StopStages();
    void RemoveListeners();

    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId offerListener_ = 0;
    platform::ListenerId stageListener_ = 0;
    // The offer is raised for every archer that reaches the level: one window only.
    bool begun_ = false;
};

}  // namespace Tutorials
