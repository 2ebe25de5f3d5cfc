/*
 * Simulates playback by counting samples. One main clip and any number of overlaid one-shots share
 * the pause flag and the pitch; Play and PlayOneShot start them and write to the audio system's
 * log, and Advance moves them on and retires those that reach their end. Awake registers the
 * source with that system.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves playback untouched. A different one resets the main clip
    // but lets one-shots run on.
    if (clip == clip_) return;
    playing_ = false;
    paused_ = false;
    position_ = 0;
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    world().log().Warning(std::string("Can not ") + what + " a disabled audio source (" +
                          gameObject().name + ")");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    paused_ = false;
    position_ = 0;
    // Without a clip nothing starts and nothing is logged.
    playing_ = static_cast<bool>(clip_);
    if (clip_) world().Module<AudioSystem>().Record(*this, AudioPlayRecord::Kind::Play, *clip_, 1);
}

void AudioSource::Pause() {
    // Pausing an idle source has no effect, so a later UnPause logs nothing.
    if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (playing_ && clip_)
        world().Module<AudioSystem>().Record(*this, AudioPlayRecord::Kind::UnPause, *clip_, 1);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !CanPlay("play one shot with")) return;
    // Recorded first, because the move below empties `clip`.
    world().Module<AudioSystem>().Record(*this, AudioPlayRecord::Kind::OneShot, *clip, volumeScale);
    oneShots_.push_back(Voice{std::move(clip), 0});
}

bool AudioSource::isPlaying() const noexcept {
    if (paused_) return false;
    return (playing_ && clip_) || !oneShots_.empty();
}

float AudioSource::time() const noexcept {
    if (!clip_) return 0;
    return static_cast<float>(std::floor(position_) / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    SetTimeSamples(static_cast<int>(std::floor(std::max(0.0f, seconds) * clip_->frequency())));
}

int AudioSource::timeSamples() const noexcept {
    return static_cast<int>(std::floor(position_));
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_) return;
    // The last valid position is samples - 1, so seeking past the end of a 22050-sample clip lands
    // on 22049.
    position_ = std::clamp(samples, 0, clip_->samples() - 1);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    const float gain = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    // The clamp covers the source's own volume; a group above 0 dB can still lift the result over
    // 1.
    return std::clamp(volume, 0.0f, 1.0f) * gain;
}

void AudioSource::Advance(double seconds) {
    if (paused_ || seconds <= 0) return;
    // A negative pitch moves forward at the same speed, and pitch 0 holds the position.
    const double rate = std::abs(static_cast<double>(pitch));
    if (playing_ && clip_) {
        position_ += seconds * rate * clip_->frequency();
        const double length = clip_->samples();
        if (position_ >= length) {
            if (loop) {
                // The remainder carries over, even when one step spans several lengths: 1015 in a
                // 1000-sample clip becomes 15.
                position_ = std::fmod(position_, length);
            } else {
                playing_ = false;
                position_ = 0;
            }
        }
    }
    for (Voice& v : oneShots_) v.position += seconds * rate * v.clip->frequency();
    std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->samples(); });
}

void AudioSource::Awake() {
    world().Module<AudioSystem>().Register(*this);
}

void AudioSource::OnEnable() {
    // Runs on each enable, and OnDisable has stopped the source, so the clip restarts from its
    // beginning.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace platform
