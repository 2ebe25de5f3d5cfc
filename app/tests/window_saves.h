#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/world.h"

namespace window_testing {

// Makes the world again over its data folder holding the saves kept under
// app/tests/saves/<save>: a world reads its folder when it is made.
inline void BootFromSave(std::unique_ptr<platform::World>& world, const std::filesystem::path& dataDir,
                         const char* save) {
    world.reset();
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(KELDRATH_WINDOW_TEST_SAVES) / save))
        std::filesystem::copy_file(file.path(), dataDir / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    platform::WorldOptions options;
    options.dataDir = dataDir;
    options.echoLog = false;
    world = std::make_unique<platform::World>(options);
}

}  // namespace window_testing
