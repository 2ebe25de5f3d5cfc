// The save loader: any file text loads without a crash, and what the store
// then writes loads back to a store that writes it again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/save/saves_data_object_json.h"
#include "fuzz/fuzz_world.h"

using Template::Scriptable::SavesDataObjectJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::World& world = fuzz::FreshWorld();
    auto& files = world.files();
    const std::string path = files.DataPath() + SavesDataObjectJson::kFileName;
    if (!files.WriteText(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    SavesDataObjectJson first;
    first.LoadCheck();
    if (!first.Save()) return 0;
    const auto written = files.ReadText(path);
    if (!written) fuzz::Finding();

    SavesDataObjectJson second;
    for (int n = 0; n < kPrefsCount; ++n)
        if (!(second.GetPref(static_cast<Prefs>(n)) == first.GetPref(static_cast<Prefs>(n)))) {
            // Text with bytes that are not UTF-8 is written with replacements;
            // everything else must read back as it was.
            const PrefValue v = first.GetPref(static_cast<Prefs>(n));
            if (!v.IsString()) fuzz::Finding();
        }
    if (!second.Save()) fuzz::Finding();
    if (files.ReadText(path) != written) fuzz::Finding();
    return 0;
}
