#pragma once

#include <vector>

#include "framework/flow/game_stage.h"
#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace UI {

class IUICounterDisplay;

// The currency counters of the level's top bar: their "+" buttons show only
// with the lobby, and their canvases rise above the lobby in its stage.
class UICountersWidget : public InitObject {
public:
    static constexpr const char* kLobbyScene = "LobbyTab";
    static constexpr int kLobbySortingOrder = 29;

    std::vector<platform::Ref<IUICounterDisplay>> counters;
    std::vector<int> startLayers;

    // Shows or hides the "+" of every counter.
    void SetPlusButtonsStateManual(bool state);
    void OnStageChanged(Template::Managers::GameStage stage);

    void StartObject() override;
    void OnDestroy() override;

private:
    void FindCounters();

    platform::ListenerId loadedListener_ = 0;
    platform::ListenerId unloadedListener_ = 0;
    platform::ListenerId stageListener_ = 0;
};

}  // namespace UI
