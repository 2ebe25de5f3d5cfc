// Two runs of the game from the same seed, clock and input end in the same
// state: every object's pose and the save file match to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/game_content.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/text/date_time.h"

namespace {

// Plays the game twice in one process under identical conditions and compares the results.
// PlayHeadless builds a world with a fixed seed, start time and tap script, steps 900 frames,
// folds every object into one hash through Mix, then quits and reads the save. Since each Mix call
// continues from the last hash, the order in which objects are visited counts as well as their
// state.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
    return h;
}

struct RunResult {
    std::uint64_t stateHash = 14695981039346656037ull;
    std::string save;
    std::string scene;
};

RunResult PlayHeadless(const std::string& tag) {
    // The tag separates the two runs and the process id separates test processes running at once.
    // Clearing the folder keeps an old save from changing the start.
    const auto dir = std::filesystem::temp_directory_path() / ("keldrath_determinism_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    RunResult r;
    {
        platform::WorldOptions o;
        o.dataDir = dir;
        o.seed = 7;
        o.echoLog = false;
        platform::World world(o);
        world.clock().SetStart(platform::DateTime::FromParts(2026, 1, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc));
        content::RegisterGameContent(world);
        world.scenes().LoadScene(content::kBootScene);
        world.input().SetScript([](platform::Input& in, int frame) {
            // The taps depend on the frame number alone, so both runs get the same ones: frame 45
            // taps at x 570 (45 % 7 = 3), frame 135 at x 560.
            if (frame % 90 == 45) in.Tap({540.0f + static_cast<float>(frame % 7) * 10, 700});
        });
        world.StepFrames(900);
        world.ForEachObject([&](platform::GameObject& obj) {
            const auto p = obj.transform().position();
            const auto q = obj.transform().rotation();
            r.stateHash = Mix(r.stateHash, obj.name.data(), obj.name.size());
            // Raw bytes are hashed, with no tolerance: a difference in the last bit of one
            // coordinate changes the result.
            r.stateHash = Mix(r.stateHash, &p, sizeof p);
            r.stateHash = Mix(r.stateHash, &q, sizeof q);
            const bool active = obj.activeInHierarchy();
            r.stateHash = Mix(r.stateHash, &active, sizeof active);
        });
        if (auto* s = world.scenes().GetActiveScene()) r.scene = s->name();
        world.Quit();
        r.save = world.files().ReadText(world.files().DataPath() + "/Save.json").value_or("");
    }
    // The world ended with the block above, so it no longer uses the folder.
    std::filesystem::remove_all(dir);
    return r;
}

TEST(DeterminismTest, SameSeedClockAndInputGiveTheSameGame) {
    const RunResult a = PlayHeadless("a");
    const RunResult b = PlayHeadless("b");
    // A missing save reads as an empty string, and two missing ones would compare equal below.
    EXPECT_FALSE(a.save.empty());
    EXPECT_NE(a.scene, content::kBootScene);  // the boot reached a level
    EXPECT_EQ(a.scene, b.scene);
    EXPECT_EQ(a.stateHash, b.stateHash);
    EXPECT_EQ(a.save, b.save);
}

}  // namespace
