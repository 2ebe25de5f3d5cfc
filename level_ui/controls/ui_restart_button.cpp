/*
 * Keeps the restart button, its image and its caption in step with the game stage, and checks the
 * same rule again when pressed.
 */
#include "level_ui/controls/ui_restart_button.h"

#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

// An unset lobbyLoaded hook counts as not loaded.
bool LobbyLoaded() {
    const auto& loaded = Template::Managers::UIManager::Links.lobbyLoaded;
    return loaded && loaded();
}

}  // namespace

bool UIRestartButton::Usable(GameStage stage, bool lobbyLoaded) noexcept {
    // Comes first so that a loaded lobby cannot allow a restart at the level end.
    if (stage == GameStage::EndWait) return false;
    return stage == GameStage::Game || lobbyLoaded;
}

void UIRestartButton::OnStage(GameStage stage) {
    const bool on = Usable(stage, LobbyLoaded());
    if (platform::Button* b = button.get()) b->SetEnabled(on);
    if (platform::Image* i = image.get()) i->SetEnabled(on);
    // The caption goes with the button: a name without a button to press would mislead.
    if (platform::GameObject* c = caption.get()) c->SetActive(on);
}

void UIRestartButton::Press() {
    // The look is refreshed only on stage changes, while the lobby's state may have changed since.
    if (!Usable(GameManager::GameStage, LobbyLoaded())) return;
    if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->RestartOnly();
}

void UIRestartButton::StartObject() {
    if (!stageListener_) stageListener_ = GameManager::OnChangeGameState.Add([this](GameStage s) { OnStage(s); });
    // The event reports only later changes, so the current stage is applied by hand.
    OnStage(GameManager::GameStage);
}

// The event is static and its listener captures this, so it must not outlive the button.
void UIRestartButton::OnDestroy() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
}

}  // namespace Keldrath_Game::UI
