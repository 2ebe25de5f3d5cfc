#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_play_record.h"
#include "platform/core/ref.h"
#include "platform/core/world_module.h"

namespace platform {

class AudioSource;

// The world's audio: the mixer, the clip registry and every source, advanced
// once a frame at the Input phase so a sound started during a frame begins to
// move on the next one. Nothing is heard; plays are logged for tests.
class AudioSystem : public WorldModule {
  public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // The game's mixer: groups "Master", "Music" (level "MusicVolume") and
    // "Fx" (level "FxVolume"), both levels exposed at 0 dB.
    [[nodiscard]] AudioMixer& mixer() noexcept { return *mixer_; }

    // Registers (or replaces) a clip by name.
    AudioClipPtr RegisterClip(std::string name, float seconds, int frequency = 44100);
    AudioClipPtr RegisterClip(AudioClipPtr clip);
    // Null for an unknown name.
    [[nodiscard]] AudioClipPtr FindClip(std::string_view name) const;
    [[nodiscard]] std::size_t clipCount() const noexcept { return clips_.size(); }

    // The latest plays, oldest first: at most kPlayLogLimit, so that a long session's log stays
    // bounded and a play reuses the room of one dropped.
    static constexpr std::size_t kPlayLogLimit = 4096;
    [[nodiscard]] std::span<const AudioPlayRecord> playLog() const noexcept { return {playLog_.data(), logged_}; }
    [[nodiscard]] int PlayCount(std::string_view clipName) const;
    void ClearPlayLog() noexcept { logged_ = 0; }

    // Sources alive now, in creation order.
    [[nodiscard]] std::vector<AudioSource*> Sources() const;
    [[nodiscard]] int PlayingCount() const;

    void OnPhase(FramePhase phase) override;

    // Internal, used by AudioSource.
    void Register(AudioSource& source);
    void Record(const AudioSource& source, AudioPlayRecord::Kind kind, const AudioClip& clip,
                float volumeScale);

  private:
    std::unique_ptr<AudioMixer> mixer_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<AudioPlayRecord> playLog_;  // the first logged_ are the log; the rest, spare room
    std::size_t logged_ = 0;
};

}  // namespace platform
