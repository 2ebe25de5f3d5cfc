#include "framework/audio/sound_so.h"

#include <nlohmann/json.hpp>

#include "framework/log/print.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/io/files.h"

namespace {

std::vector<AudioUnit> ReadUnits(const nlohmann::json& list, platform::AudioSystem& audio) {
    std::vector<AudioUnit> units;
    if (!list.is_array()) return units;
    for (const auto& u : list) {
        AudioUnit unit;
        const std::string clip = u.value("myClip", std::string());
        if (!clip.empty()) {
            unit.myClip = audio.FindClip(clip);
            if (!unit.myClip)
                unit.myClip =
                    audio.RegisterClip(clip, u.value("length", 1.0f), u.value("frequency", 44100));
        }
        unit.clipDefaultVolume = u.value("clipDefaultVolume", 1.0f);
        unit.useRandomPitch = u.value("useRandomPitch", false);
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace

const AudioUnitContainer* soundSO::GetSoundContainerByType(audioManager::FxType type) const {
    for (const AudioUnitContainer& c : fxSounds)
        if (c.myFxType == type) return &c;
    return nullptr;
}

std::optional<soundSO> soundSO::FromJson(std::string_view text, platform::AudioSystem& audio) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        soundSO table;
        table.audioSourceCount = doc.value("audioSourceCount", 16);
        for (const auto& c : doc.value("fxSounds", nlohmann::json::array())) {
            AudioUnitContainer container;
            container.myFxType = static_cast<audioManager::FxType>(c.value("myFxType", 0));
            container.haveLimit = c.value("haveLimit", false);
            container.maxLimit = c.value("maxLimit", 0);
            if (c.contains("myAudioUnits"))
                container.myAudioUnits = ReadUnits(c["myAudioUnits"], audio);
            table.fxSounds.push_back(std::move(container));
        }
        if (doc.contains("musicUnit")) table.musicUnit = ReadUnits(doc["musicUnit"], audio);
        if (doc.contains("bowLoad")) table.bowLoad = ReadUnits(doc["bowLoad"], audio);
        return table;
    } catch (const std::exception& e) {
        Print::LogError(std::string("Sound table is not readable: ") + e.what());
        return std::nullopt;
    }
}

soundSO soundSO::LoadDefault(platform::AudioSystem& audio) {
    const auto text = audio.world().files().LoadResourceText(std::string(kResourceName));
    if (!text) {
        Print::LogError("Sound table missing: " + std::string(kResourceName));
        return {};
    }
    auto table = FromJson(*text, audio);
    return table ? std::move(*table) : soundSO{};
}
