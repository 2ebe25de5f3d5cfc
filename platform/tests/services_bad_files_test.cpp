#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/local_store.h"
#include "platform/services/service_faults.h"
#include "platform/services/service_keys.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

class ServicesBadFilesTest : public WorldTest {
protected:
    // Reads every service file the way a start does.
    void StartServices() {
        StoredSettings settings(world().files());
        (void)settings.HasKey("any");
        Services services(world());
        services.store().Initialize("production", {}, {});
        world().StepFrames(1);
    }
};

// A file nested this deep overflowed the stack while its value was copied or
// printed; each reader now refuses it with a warning naming the file.
TEST_F(ServicesBadFilesTest, DeeplyNestedFilesAreRefusedWithAWarning) {
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const char* file : {"settings.json", LocalStore::kFileName, LocalRemoteConfig::kFileName,
                             ServiceKeys::kFileName, ServiceFaults::kFileName}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(world().files().WriteText(file, deep));
        const int warnings = world().log().Count(LogLevel::Warning);
        StartServices();
        EXPECT_GT(world().log().Count(LogLevel::Warning), warnings);
        EXPECT_TRUE(world().log().Contains(file));
        Services services(world());
        EXPECT_EQ(services.keys().adSdkKey, ServiceKeys{}.adSdkKey);
        ASSERT_TRUE(world().files().Delete(file));
    }
}

TEST_F(ServicesBadFilesTest, FilesThatCannotBeReadAreNamedInAWarning) {
    // A folder in the file's place cannot be read by anyone, root included.
    for (const char* file : {"settings.json", LocalStore::kFileName, LocalRemoteConfig::kFileName,
                             ServiceKeys::kFileName}) {
        SCOPED_TRACE(file);
        std::filesystem::create_directories(dataDir_ / file);
        const int warnings = world().log().Count(LogLevel::Warning);
        StartServices();
        EXPECT_GT(world().log().Count(LogLevel::Warning), warnings);
        EXPECT_TRUE(world().log().Contains("cannot read"));
        EXPECT_TRUE(world().log().Contains(file));
        std::filesystem::remove_all(dataDir_ / file);
    }
}

}  // namespace
}  // namespace platform
