/*
 * Builds the sound table from JSON text. LoadDefault fetches the text by resource name and hands
 * it to FromJson, which reads each effect container and uses ReadUnits for the clip lists, while
 * Member reads single values and falls back on a bad one. Unreadable text or a top level that is
 * not an object fails the whole parse; a missing or mistyped list just leaves that part empty.
 */
#include "framework/audio/sound_so.h"


#include "framework/log/print.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/json/json.h"

namespace {

// Used for the text of Member's warnings; the load itself goes by kResourceName.
constexpr const char* kFile = "audio/sound_table.json";

// A member of the wrong type (or a number out of range for its field) is
// logged and read as the field's default.
template <class T>
T Member(const platform::Json& object, const char* name, T fallback) {
    T value = fallback;
    if (!platform::ReadMember(object, name, value)) {
        Print::LogWarning(std::string(kFile) + ": " + name + " has the wrong type; " + "the default is used");
        return fallback;
    }
    return value;
}

std::vector<AudioUnit> ReadUnits(const platform::Json& list, platform::AudioSystem& audio) {
    std::vector<AudioUnit> units;
    if (!list.is_array()) return units;
    for (const auto& u : list) {
        AudioUnit unit;
        const std::string clip = Member(u, "myClip", std::string());
        // An entry without a clip name is still added, so a unit's myClip can be null.
        if (!clip.empty()) {
            // A name already registered reuses its clip, and the entry's length and frequency are
            // then not read.
            unit.myClip = audio.FindClip(clip);
            if (!unit.myClip)
                unit.myClip = audio.RegisterClip(clip, Member(u, "length", 1.0f), Member(u, "frequency", 44100));
        }
        unit.clipDefaultVolume = Member(u, "clipDefaultVolume", 1.0f);
        unit.useRandomPitch = Member(u, "useRandomPitch", false);
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace

// The pointer is into fxSounds, so it holds only until that vector is changed or destroyed.
const AudioUnitContainer* soundSO::GetSoundContainerByType(audioManager::FxType type) const {
    for (const AudioUnitContainer& c : fxSounds)
        if (c.myFxType == type) return &c;
    return nullptr;
}

std::optional<soundSO> soundSO::FromJson(std::string_view text, platform::AudioSystem& audio) {
    std::string error;
    const auto doc = platform::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        Print::LogError(std::string("Sound table is not readable: ") + (doc ? "not a JSON object" : error));
        return std::nullopt;
    }
    soundSO table;
    table.audioSourceCount = Member(*doc, "audioSourceCount", 16);
    if (const auto it = doc->find("fxSounds"); it != doc->end() && it->is_array()) {
        for (const auto& c : *it) {
            AudioUnitContainer container;
            container.myFxType = static_cast<audioManager::FxType>(Member(c, "myFxType", 0));
            container.haveLimit = Member(c, "haveLimit", false);
            container.maxLimit = Member(c, "maxLimit", 0);
            if (c.is_object() && c.contains("myAudioUnits")) container.myAudioUnits = ReadUnits(c["myAudioUnits"], audio);
            table.fxSounds.push_back(std::move(container));
        }
    }
    if (doc->contains("musicUnit")) table.musicUnit = ReadUnits((*doc)["musicUnit"], audio);
    if (doc->contains("bowLoad")) table.bowLoad = ReadUnits((*doc)["bowLoad"], audio);
    return table;
}

soundSO soundSO::LoadDefault(platform::AudioSystem& audio) {
    const auto text = audio.world().files().LoadResourceText(std::string(kResourceName));
    if (!text) {
        Print::LogError("Sound table missing: " + std::string(kResourceName));
        return {};
    }
    auto table = FromJson(*text, audio);
    // A failed parse has already been logged; the caller gets an empty table with the default 16
    // sources.
    return table ? std::move(*table) : soundSO{};
}
