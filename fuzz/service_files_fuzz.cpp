// The service files a start reads from the data folder: settings.json,
// receipts.json, remote_config.json, service_keys.json and
// service_faults.json, each given the input, read the way a start reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_world.h"
#include "platform/io/stored_settings.h"
#include "platform/services/i_remote_config.h"
#include "platform/services/i_store.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_store.h"
#include "platform/services/service_faults.h"
#include "platform/services/service_keys.h"
#include "platform/services/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::World& world = fuzz::FreshWorld();
    auto& files = world.files();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The files are all in place before a reader is built. A failed write ends the input without a
    // finding, since it says nothing about the code that reads.
    for (const char* name : {"settings.json", platform::LocalStore::kFileName, platform::LocalRemoteConfig::kFileName,
                             platform::ServiceKeys::kFileName, platform::ServiceFaults::kFileName})
        if (!files.WriteText(name, text)) return 0;

    platform::StoredSettings settings(files);
    (void)settings.GetInt("MusicVolume", 0);
    // Set on top of whatever the input left in the settings, so saving is tried from odd starting
    // states too.
    settings.SetInt("written", 1);
    (void)settings.Save();
    // The second object shares only the files with the first, so a 1 read here has passed through
    // the saved text, and the default 0 marks a lost value.
    platform::StoredSettings again(files);
    if (again.GetInt("written", 0) != 1) fuzz::Finding();

    platform::Services services(world);
    services.store().Initialize("production", {{"removeads", platform::ProductKind::NonConsumable, "$1", 1, "USD"}},
                                {});
    (void)services.remoteConfig().GetString("any");
    (void)services.remoteConfig().GetLong("any");
    (void)services.remoteConfig().GetDouble("any");
    // One frame of a sixtieth of a second, so that work left to the world's step can run within
    // this input.
    world.Step(1.0f / 60);
    return 0;
}
