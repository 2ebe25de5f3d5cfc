/*
 * Gathers the counters under this object and fits them to the lobby. Scene events for the lobby
 * switch the plus buttons, while the game stage decides the sorting order of the counters'
 * canvases. StartObject has to record the original orders before it applies the first stage, or
 * they could not be put back later.
 */
#include "level_ui/counters/ui_counters_widget.h"

#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "level_ui/counters/i_ui_counter_display.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace UI {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

void UICountersWidget::FindCounters() {
    counters.clear();
    for (IUICounterDisplay* c : gameObject().GetComponentsInChildren<IUICounterDisplay>(false)) counters.emplace_back(c);
}

void UICountersWidget::StartObject() {
    FindCounters();
    startLayers.clear();
    for (auto& counter : counters) {
        // A counter without a canvas still gets an entry, so startLayers and counters keep
        // matching indexes.
        startLayers.push_back(counter && counter->Canvas() ? counter->Canvas()->sortingOrder : 0);
        // Starts hidden; the check below turns it on again if the lobby is already loaded.
        if (counter) counter->ActivateAddButton(false);
    }
    platform::SceneManager& scenes = world().scenes();
    if (scenes.IsLoaded(kLobbyScene)) {
        SetPlusButtonsStateManual(true);
    } else if (!loadedListener_) {
        loadedListener_ = scenes.sceneLoaded.Add([this](platform::Scene& scene, platform::LoadSceneMode) {
            if (scene.name() == kLobbyScene) SetPlusButtonsStateManual(true);
        });
    }
    if (!unloadedListener_)
        unloadedListener_ = scenes.sceneUnloaded.Add([this](platform::Scene& scene) {
            if (scene.name() == kLobbyScene) SetPlusButtonsStateManual(false);
        });
    if (!stageListener_) stageListener_ = GameManager::OnChangeGameState.Add(this, &UICountersWidget::OnStageChanged);
    // Applies the stage already in force, without waiting for the next change.
    OnStageChanged(GameManager::GameStage);
}

void UICountersWidget::OnStageChanged(GameStage stage) {
    for (std::size_t i = 0; i < counters.size(); ++i) {
        platform::Canvas* canvas = counters[i] ? counters[i]->Canvas() : nullptr;
        if (!canvas) continue;
        // A canvas that started at 5 goes to 29 in the lobby stage and back to 5 in another stage.
        // An index with no recorded order falls back to 0.
        canvas->sortingOrder = stage == GameStage::Lobby ? kLobbySortingOrder : (i < startLayers.size() ? startLayers[i] : 0);
    }
}

void UICountersWidget::SetPlusButtonsStateManual(bool state) {
    // Lets this be called before StartObject has filled the list.
    if (counters.empty()) FindCounters();
    for (auto& counter : counters) {
        if (!counter) continue;
        counter->ActivateAddButton(state);
        Print::Log("set pluses state " + Print::ToText(state));
    }
}

void UICountersWidget::OnDestroy() {
    platform::SceneManager& scenes = world().scenes();
    if (loadedListener_) scenes.sceneLoaded.Remove(loadedListener_);
    if (unloadedListener_) scenes.sceneUnloaded.Remove(unloadedListener_);
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    loadedListener_ = unloadedListener_ = stageListener_ = 0;
}

}  // namespace UI
