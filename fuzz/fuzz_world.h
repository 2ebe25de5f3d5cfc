#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/log/log.h"

namespace fuzz {

// One quiet world for the whole run, over a data folder of its own that every
// input starts from empty; the log is cleared so a long run keeps flat memory.
inline platform::World& World() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("keldrath_fuzz_" + std::to_string(::getpid()));
    static std::unique_ptr<platform::World> world = [] {
        std::filesystem::remove_all(dir);
        platform::WorldOptions options;
        options.dataDir = dir;
        options.echoLog = false;
        return std::make_unique<platform::World>(options);
    }();
    return *world;
}

inline platform::World& FreshWorld() {
    platform::World& world = World();
    world.log().Clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(world.files().DataPath(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    return world;
}

// A broken promise of the code under test: libFuzzer keeps the input.
[[noreturn]] inline void Finding() { __builtin_trap(); }

}  // namespace fuzz
