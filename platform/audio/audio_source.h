#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {

class AudioMixerGroup;

// Plays a clip headless: nothing is heard, but the play position advances with
// the frames (unscaled time times pitch, like a real mixer that ignores the
// game's time scale), a clip ends unless it loops, and every play is written
// to the audio system's play log.
class AudioSource : public Component {
  public:
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    [[nodiscard]] const AudioClipPtr& clip() const noexcept { return clip_; }
    // A different clip stops what plays.
    void SetClip(AudioClipPtr clip);

    // From the start of the clip. A source that is disabled or whose object is
    // inactive cannot play (a warning is logged).
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Overlays the clip on this source without touching `clip`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

    [[nodiscard]] bool isPlaying() const noexcept;
    [[nodiscard]] bool isPaused() const noexcept { return paused_; }
    // Position in the clip, seconds and samples.
    [[nodiscard]] float time() const noexcept;
    void SetTime(float seconds);
    [[nodiscard]] int timeSamples() const noexcept;
    void SetTimeSamples(int samples);
    [[nodiscard]] int oneShotCount() const noexcept { return static_cast<int>(oneShots_.size()); }

    // Volume after mute and the output group's level (0 when muted).
    [[nodiscard]] float EffectiveVolume() const;

    // Moves playback on by `seconds` of real time. Called by the audio system.
    void Advance(double seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // samples
    };
    [[nodiscard]] bool CanPlay(const char* what) const;

    AudioClipPtr clip_;
    double position_ = 0;  // samples
    bool playing_ = false;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace platform
