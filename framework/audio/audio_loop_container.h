#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class AudioSource;
}

// Handle of a looping effect; the caller owns it and fades or stops it. An
// empty handle (no service, no sound) is harmless to use.
class AudioLoopContainer {
  public:
    AudioLoopContainer() = default;
    explicit AudioLoopContainer(platform::AudioSource* source) : myAudio(source) {}

    platform::Ref<platform::AudioSource> myAudio;

    explicit operator bool() const noexcept { return static_cast<bool>(myAudio); }

    // Looping off, stop, and free the source for the pool.
    void StopAudio() const;
    // Routines for the caller to start on its own component. The fade-out runs
    // 1 s of game time divided by `speed`, then stops the loop and puts the
    // volume back for the source's next use.
    [[nodiscard]] platform::Routine AudioFadeOut(float speed) const;
    [[nodiscard]] platform::Routine AudioFadeIn(float targetTime) const;
};
