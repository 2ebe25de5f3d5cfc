/*
 * Keeps named decibel levels and turns them into linear gain for output groups. A group holds a
 * parameter name, not a value, and looks it up in its mixer on each Gain call, so a SetFloat shows
 * at the next query.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace platform {

float AudioMixerGroup::Gain() const {
    float db = 0;
    // A name the mixer does not expose also falls back to full level.
    if (volumeParameter.empty() || !mixer_->GetFloat(volumeParameter, db)) return 1.0f;
    return AudioMixer::DbToGain(db);
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    // Held by pointer so the returned reference survives growth of the vector.
    groups_.push_back(
        std::make_unique<AudioMixerGroup>(*this, std::move(name), std::move(volumeParameter)));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name == name) return g.get();
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, float authoredValue) {
    parameters_[std::move(name)] = Parameter{authoredValue, authoredValue};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.authored;
    return true;
}

float AudioMixer::DbToGain(float db) noexcept {
    // The negated test also sends NaN to silence. Above the floor, -20 dB gives 0.1 and 0 dB gives
    // 1.
    if (!(db > -80.0f)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace platform
