#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "demo/demo_player.h"
#include "demo/recording.h"
#include "demo/screen.h"

namespace platform {
class World;
}

namespace demo {

// One headless run of the game: booted in a deterministic world and driven by
// the demo player, by a recording, or by nothing at all.
struct RunOptions {
    enum class Mode { Play, Idle, Replay };

    Mode mode = Mode::Play;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    std::uint32_t seed = 0;
    std::optional<std::int64_t> clockStart;  // ticks; the system's time when absent
    double frameTime = 1.0 / 60;
    bool quiet = false;  // no game log on standard error
    std::optional<long> frames;
    std::optional<double> seconds;
    // Level lines to play before stopping; without it the player goes on until
    // it has won as many levels as `levelCount` says exist (a level lost three
    // times in a row ends the run as a finding).
    std::optional<int> levels;
    // Once the arena is open, an arena match after every K-th won level (0: never).
    int arenaEvery = 3;
    // The player's boss volleys go wide (a boss fight played to its loss).
    bool bossAimAway = false;
    int levelCount = 0;
    // Start again from a new save once every level has been won (the soak run).
    bool restartWhenDone = false;
    float stuckSeconds = 30;
    std::FILE* trace = nullptr;  // the player's decisions, when set
    // A level lasting longer than this many game seconds counts as stuck.
    float levelSeconds = 900;

    std::string recordPath;             // write the run's input here
    std::optional<Recording> replay;    // feed these events instead of the player

    // Registers the game's scenes in a new world and answers how many levels
    // they hold (taken as `levelCount`); `bootScene` is loaded first.
    std::function<int(platform::World&)> registerContent;
    std::string bootScene;
    // Checked after every frame of play; true ends the run there (a test's cut).
    std::function<bool(const DemoPlayer&)> stopWhen;
    // After each level line, with the world as it is then.
    std::function<void(const LevelReport&, platform::World&)> afterLevel;
    // After each arena match's line, with the world as it is then.
    std::function<void(platform::World&)> afterArena;
    // Level lines, the summary and findings go here (nullptr: nowhere).
    std::FILE* out = stdout;
};

struct RunResult {
    int exitCode = 0;  // 0 every level ended, 1 stuck or a game error, 2 a bad replay or data folder
    std::vector<LevelReport> levels;
    int arenaMatches = 0;  // finished or not, each once its scene is gone
    std::uint64_t stateHash = 0;
    std::string save;
    std::string error;
    long frames = 0;
    double gameSeconds = 0;
    double wallMilliseconds = 0;
    Screen lastScreen;  // what the screen held when the run ended (play and replay)
    // Failures the local services played as their faults file asked, with how
    // often: listed in the summary, never counted as the game's errors.
    std::vector<std::pair<std::string, int>> playedFaults;
};

[[nodiscard]] RunResult Run(RunOptions options);

// "level 2 (Level 2): won in 4 turns, 4 volleys, 3 bought, 1 merged, coins 120 -> 260, 84.5 s, 310 ms"
[[nodiscard]] std::string LevelLine(const LevelReport& report, double wallMilliseconds);

}  // namespace demo
