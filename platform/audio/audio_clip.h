#pragma once

#include <memory>
#include <string>

namespace platform {

// A sound asset: only its name and length matter headless; no samples are held.
class AudioClip {
  public:
    AudioClip(std::string name, int samples, int frequency, int channels = 1);

    // A clip `seconds` long at `frequency` samples per second (at least one sample).
    [[nodiscard]] static std::shared_ptr<AudioClip> FromLength(std::string name, float seconds,
                                                               int frequency = 44100);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int samples() const noexcept { return samples_; }
    [[nodiscard]] int frequency() const noexcept { return frequency_; }
    [[nodiscard]] int channels() const noexcept { return channels_; }
    // Seconds.
    [[nodiscard]] float length() const noexcept {
        return static_cast<float>(static_cast<double>(samples_) / frequency_);
    }

  private:
    std::string name_;
    int samples_;
    int frequency_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
