#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_unit.h"
#include "framework/audio/audio_unit_container.h"
#include "framework/config/custom_config_asset.h"

namespace platform {
class AudioSystem;
}

// The sound table: the effect kinds, the music tracks and the bow-draw clips.
class soundSO : public Template::Scriptable::CustomConfigAsset {
  public:
    static constexpr std::string_view kResourceName = "audio/sound_table";

    std::vector<AudioUnitContainer> fxSounds;
    std::vector<AudioUnit> musicUnit;
    std::vector<AudioUnit> bowLoad;
    int audioSourceCount = 16;  // the pool size authored with the table

    // The first container of that kind, or null.
    [[nodiscard]] const AudioUnitContainer* GetSoundContainerByType(
        audioManager::FxType type) const;

    // Reads the table's JSON text, registering its clips with `audio`.
    // Nullopt (with the reason logged) when the text is not a table.
    [[nodiscard]] static std::optional<soundSO> FromJson(std::string_view text,
                                                         platform::AudioSystem& audio);
    // The built-in table from the resources; an empty table when it is missing.
    [[nodiscard]] static soundSO LoadDefault(platform::AudioSystem& audio);
};
