/*
 * Builds clip descriptions whose counts are raised to at least 1, so length() cannot divide by
 * zero.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, int samples, int frequency, int channels)
    : name_(std::move(name)),
      samples_(std::max(samples, 1)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)) {}

std::shared_ptr<AudioClip> AudioClip::FromLength(std::string name, float seconds, int frequency) {
    frequency = std::max(frequency, 1);
    // Rounds up so a partial sample still counts: 0.5 s at 44100 gives 22050 samples, and 0 s ends
    // up as 1.
    const double samples = std::ceil(std::max(0.0f, seconds) * static_cast<double>(frequency));
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(std::max(samples, 1.0)),
                                       frequency);
}

}  // namespace platform
