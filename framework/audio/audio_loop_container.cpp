/*
 * Fades and stops a looping sound through a handle on its audio source. The fades are coroutines
 * that change the volume once a frame and test the source again after each wait, as it may be gone
 * by then. The fade-out ends in StopAudio, which deactivates the object and so frees the source
 * for the pool.
 */
#include "framework/audio/audio_loop_container.h"

#include <algorithm>

#include "framework/log/print.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

float FrameDelta() {
    return platform::World::Current().time().deltaTime;
}

// Over about a second of game time whatever the argument: the weapons' loops
// are authored with 1 and 2 and fade alike.
platform::Routine FadeOut(platform::Ref<platform::AudioSource> source) {
    if (!source) co_return;
    constexpr float speed = 1;
    const float remembered = source->volume;
    float t = 0;
    while (t < 1) {
        if (!source) co_return;
        // Each frame takes off the fraction t of what is left: at steps of 0.1 s a volume of 1
        // goes 1, 0.9, 0.72.
        source->volume += (0 - source->volume) * std::clamp(t, 0.0f, 1.0f);
        t += FrameDelta() * speed;
        co_await platform::NextFrame();
    }
    if (!source) co_return;
    source->volume = 0;
    AudioLoopContainer(source.get()).StopAudio();
    Print::Log("Audio stop");
    source->volume = remembered;
}

platform::Routine FadeIn(platform::Ref<platform::AudioSource> source, float targetTime) {
    if (!source) co_return;
    const float remembered = source->volume;
    source->Play();
    source->volume = 0;
    float time = 0;
    // A targetTime of 0 or less skips the loop, so nothing is divided by zero and the volume is
    // restored at once.
    while (time < targetTime) {
        if (!source) co_return;
        source->volume += (remembered - source->volume) * std::clamp(time / targetTime, 0.0f, 1.0f);
        time += FrameDelta();
        co_await platform::NextFrame();
    }
    if (source) source->volume = remembered;
}

}  // namespace

void AudioLoopContainer::StopAudio() const {
    platform::AudioSource* source = myAudio.get();
    if (!source) return;
    source->loop = false;
    source->Stop();
    source->gameObject().SetActive(false);
}

platform::Routine AudioLoopContainer::AudioFadeOut(float /*speed*/) const {
    // The free coroutine has its own copy of the reference, so it can outlive this handle; a
    // member coroutine would go on using this.
    return FadeOut(myAudio);
}

platform::Routine AudioLoopContainer::AudioFadeIn(float targetTime) const {
    return FadeIn(myAudio, targetTime);
}
