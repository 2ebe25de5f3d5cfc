/*
 * Plays a one-shot and a looping sound from Awake until OnDestroy, and shakes the camera when the
 * message "Shake" arrives.
 */
#include "battle/heroes/thorus_preview.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void ThorusPreview::Awake() {
    audio = audioManager::PlayFxAudioStatic(audioManager::FxType::torusPreview, false);
    loopContainer = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::torusElecticityLoop);
}

void ThorusPreview::OnDestroy() { StopPreviewSounds(loopContainer, audio); }

void ThorusPreview::Shake() {
    if (platform::Transform* c = camera.get())
        platform::Tween::ShakePosition(*c, 0.5f, 0.5f, 10, 90, false, true).SetLink(c->gameObject());
}

// False tells the caller that the name was not handled here; a missing camera still counts as
// handled.
bool ThorusPreview::HandleMessage(std::string_view name) {
    if (name != "Shake") return false;
    Shake();
    return true;
}
