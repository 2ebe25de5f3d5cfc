#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer_group.h"

namespace platform {

// A mixer with output groups and exposed float parameters (levels in dB).
// Setting a parameter that the mixer does not expose fails: the audio
// settings name only exposed ones, so a misspelt name is reported instead of
// being taken as a new parameter.
class AudioMixer {
  public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }

    AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter = {});
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const noexcept {
        return groups_;
    }

    // Declares a parameter with its authored value.
    void ExposeParameter(std::string name, float authoredValue);
    // False (and nothing changes) for a parameter that is not exposed.
    bool SetFloat(std::string_view name, float value);
    [[nodiscard]] bool GetFloat(std::string_view name, float& value) const;
    // Back to the authored value.
    bool ClearFloat(std::string_view name);

    // Decibels to linear gain; -80 dB and below count as silence.
    [[nodiscard]] static float DbToGain(float db) noexcept;

  private:
    struct Parameter {
        float authored = 0;
        float value = 0;
    };
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace platform
