/*
 * Owns the mixer and the clip registry, and drives the sources that register themselves. Each
 * Input phase drops destroyed sources and advances the rest by unscaled time, while Record, called
 * by the sources, fills a bounded play log. Sources are held as weak entries, so readers skip
 * those whose object is gone.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {

AudioSystem::AudioSystem(World& world)
    : WorldModule(world), mixer_(std::make_unique<AudioMixer>("Mixer")) {
    mixer_->ExposeParameter("FxVolume", 0);
    mixer_->ExposeParameter("MusicVolume", 0);
    mixer_->AddGroup("Master");
    mixer_->AddGroup("Music", "MusicVolume");
    mixer_->AddGroup("Fx", "FxVolume");
}

AudioSystem::~AudioSystem() = default;

AudioClipPtr AudioSystem::RegisterClip(std::string name, float seconds, int frequency) {
    return RegisterClip(AudioClip::FromLength(std::move(name), seconds, frequency));
}

AudioClipPtr AudioSystem::RegisterClip(AudioClipPtr clip) {
    if (!clip) return nullptr;
    // Replacing a name affects later lookups; a source already holding the old clip shares its
    // ownership and keeps it.
    clips_[clip->name()] = clip;
    return clip;
}

AudioClipPtr AudioSystem::FindClip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

int AudioSystem::PlayCount(std::string_view clipName) const {
    // Stops at logged_, since records beyond it are leftovers kept for reuse. Plays, one-shots and
    // unpauses all count.
    return static_cast<int>(
        std::count_if(playLog_.begin(), playLog_.begin() + static_cast<std::ptrdiff_t>(logged_),
                      [&](const AudioPlayRecord& r) { return r.clip == clipName; }));
}

std::vector<AudioSource*> AudioSystem::Sources() const {
    std::vector<AudioSource*> out;
    for (const auto& ref : sources_)
        if (AudioSource* s = ref.get()) out.push_back(s);
    return out;
}

int AudioSystem::PlayingCount() const {
    int n = 0;
    for (const auto& ref : sources_)
        if (const AudioSource* s = ref.get(); s && s->isPlaying()) ++n;
    return n;
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    const double dt = world().time().unscaledDeltaTime;
    // A source added while advancing (none should be) waits for the next frame.
    const std::size_t n = sources_.size();
    // Indexed rather than iterated, so that growth of the vector during the loop cannot invalidate
    // it.
    for (std::size_t i = 0; i < n; ++i)
        if (AudioSource* s = sources_[i].get()) s->Advance(dt);
}

void AudioSystem::Register(AudioSource& source) {
    // A source is listed once; a second entry would advance it twice per frame.
    for (const auto& ref : sources_)
        if (ref.get() == &source) return;
    sources_.emplace_back(&source);
}

void AudioSystem::Record(const AudioSource& source, AudioPlayRecord::Kind kind,
                         const AudioClip& clip, float volumeScale) {
    // Grows the vector only when no spare record is left. At 4096 entries, the newer 2048 rotate
    // to the front, logged_ drops to 2048, and the next 2048 plays overwrite the old half.
    if (logged_ == playLog_.size()) {
        if (logged_ < kPlayLogLimit) {
            playLog_.emplace_back();
        } else {
            // The older half goes; its records are written over next, keeping their strings' room.
            std::rotate(playLog_.begin(), playLog_.begin() + kPlayLogLimit / 2, playLog_.end());
            logged_ -= kPlayLogLimit / 2;
        }
    }
    // The slot may hold an earlier play, so every field has to be set, including an empty group.
    AudioPlayRecord& r = playLog_[logged_++];
    r.kind = kind;
    r.frame = world().time().frameCount;
    r.time = world().time().unscaledTime;
    r.source.assign(source.gameObject().name);
    r.clip.assign(clip.name());
    r.volume = source.volume * volumeScale;
    r.pitch = source.pitch;
    // A one-shot plays through once whatever the source's loop flag says.
    r.loop = kind != AudioPlayRecord::Kind::OneShot && source.loop;
    r.mute = source.mute;
    if (source.outputAudioMixerGroup)
        r.group.assign(source.outputAudioMixerGroup->name);
    else
        r.group.clear();
}

}  // namespace platform
