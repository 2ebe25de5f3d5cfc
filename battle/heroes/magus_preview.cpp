/*
 * Plays a one-shot and a looping sound from Awake until OnDestroy, and leaves the orb alone until
 * the message "MoveOrb" starts Glide.
 */
#include "battle/heroes/magus_preview.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/tween/tween.h"

void MagusPreview::Awake() {
    audio = audioManager::PlayFxAudioStatic(audioManager::FxType::magusPreview, false);
    loopContainer = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::magusOrbLoop);
}

void MagusPreview::OnDestroy() { StopPreviewSounds(loopContainer, audio); }

void MagusPreview::MoveOrb() { StartCoroutine(Glide()); }

platform::Routine MagusPreview::Glide() {
    // The scaling runs beside the loop below, on its own delay and duration.
    if (platform::Transform* o = orb.get())
        platform::Tween::Scale(*o, orbScale, orbScaleTime).SetDelay(orbScaleDelay).SetLink(o->gameObject());
    // Ends only when the orb is gone. The end point is looked up anew each frame, so without one
    // the orb just waits.
    while (platform::Transform* o = orb.get()) {
        if (const platform::Transform* end = endPos.get())
            o->SetPosition(platform::Vector3::Lerp(o->position(), end->position(),
                                                   platform::Mathf::Clamp01(world().time().deltaTime * orbSpeed)));
        co_await platform::NextFrame();
    }
}

bool MagusPreview::HandleMessage(std::string_view name) {
    if (name != "MoveOrb") return false;
    MoveOrb();
    return true;
}
