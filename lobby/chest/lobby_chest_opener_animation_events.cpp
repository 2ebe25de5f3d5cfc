/*
 * Turns the chest clips' named animation events into sound effects: HandleMessage matches the
 * name, and the method it picks starts one effect and keeps no state.
 */
#include "lobby/chest/lobby_chest_opener_animation_events.h"

#include "framework/audio/audio_manager.h"

namespace Lobby {

void Lobby_ChestOpenerAnimationEvents::OnChestDropped() {
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::chestDrop);
}

void Lobby_ChestOpenerAnimationEvents::OnChestStartOpen() {
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::chestStartOpen);
}

void Lobby_ChestOpenerAnimationEvents::OnChestOpened() {
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::chestOpened);
}

// Matching is exact and case-sensitive; another name plays nothing and returns false, so the
// caller can tell it went unhandled.
bool Lobby_ChestOpenerAnimationEvents::HandleMessage(std::string_view name) {
    if (name == "OnChestDropped") OnChestDropped();
    else if (name == "OnChestStartOpen") OnChestStartOpen();
    else if (name == "OnChestOpened") OnChestOpened();
    else return false;
    return true;
}

}  // namespace Lobby
