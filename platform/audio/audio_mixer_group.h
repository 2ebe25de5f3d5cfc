#pragma once

#include <string>

namespace platform {

class AudioMixer;

// An output of an audio mixer. Its level follows one of the mixer's exposed
// parameters (in dB) when `volumeParameter` names one.
class AudioMixerGroup {
  public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, std::string volumeParameter)
        : name(std::move(name)), volumeParameter(std::move(volumeParameter)), mixer_(&mixer) {}

    std::string name;
    std::string volumeParameter;

    [[nodiscard]] AudioMixer& audioMixer() const noexcept { return *mixer_; }
    // Linear gain of the group: 10^(dB / 20) of its parameter, 1 without one.
    [[nodiscard]] float Gain() const;

  private:
    AudioMixer* mixer_;
};

}  // namespace platform
