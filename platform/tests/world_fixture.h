#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/world.h"

namespace platform::testing {

// A fresh world over a temporary data folder, quiet log.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("keldrath_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        world_ = std::make_unique<World>(Options());
    }
    // The options of the test's worlds: its data folder, a quiet log.
    [[nodiscard]] WorldOptions Options() const {
        WorldOptions options;
        options.dataDir = dataDir_;
        options.echoLog = false;
        return options;
    }
    // The game closes and starts again on the same data folder: a new world reads what the old one wrote.
    void RestartWorld() { RestartWorld(Options()); }
    void RestartWorld(const WorldOptions& options) {
        world_.reset();
        world_ = std::make_unique<World>(options);
    }
    void TearDown() override {
        world_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    World& world() { return *world_; }

    std::filesystem::path dataDir_;
    std::unique_ptr<World> world_;
};

}  // namespace platform::testing
