// The game killed at a random moment, again and again: what it had written must read, and every level
// it had reported finished must be in the save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game on `data`, its output going to `log`; kills it after `after` unless it ended first.
void RunAndKill(const fs::path& data, const fs::path& log, std::chrono::milliseconds after) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::FILE* out = std::freopen(log.c_str(), "w", stdout);
        if (!out) ::_exit(127);
        ::execl(KELDRATH_EXE, KELDRATH_EXE, "--assets", KELDRATH_ASSETS, "--data-dir", data.c_str(), "--levels", "3",
                "--seed", "1", "--quiet", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + after;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed before it was killed";
}

// The completed levels the save holds (the key the level strip and the map read).
long CompletedLevels(const nlohmann::json& save) {
    constexpr int kCompletedLevels = 1;
    const auto& keys = save.at("prefsValue");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].get<int>() == kCompletedLevels) return save.at("prefsData").at(i).at("intVal").get<long>();
    return -1;
}

TEST(SaveKillTest, AKillAtAnyMomentLeavesReadableFilesWithEveryFinishedLevel) {
    // A fixed draw of kill times, so a failure comes back on the next run.
    std::mt19937 draw(20261230);
    std::uniform_int_distribution<int> killAfter(10, 1500);
    const std::regex won(R"(^level \d+ \([^)]*\): won)");
    const fs::path base = fs::temp_directory_path() / ("keldrath_kill_" + std::to_string(::getpid()));
    for (int run = 0; run < 50; ++run) {
        const fs::path data = base / std::to_string(run);
        fs::create_directories(data);
        const fs::path log = base / (std::to_string(run) + ".log");
        const int ms = killAfter(draw);
        RunAndKill(data, log, std::chrono::milliseconds(ms));
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(ms) + " ms");

        std::istringstream lines(ReadFile(log));
        long finished = 0;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, won)) ++finished;

        // Every file the game keeps reads whole; a temporary one may be left, never a torn save.
        for (const char* name : {"Save.json", "Save.json.bak", "settings.json"}) {
            const fs::path file = data / name;
            if (!fs::exists(file)) continue;
            const std::string text = ReadFile(file);
            EXPECT_TRUE(nlohmann::json::accept(text)) << name << " does not read:\n" << text.substr(0, 200);
        }
        if (finished == 0) continue;
        ASSERT_TRUE(fs::exists(data / "Save.json")) << finished << " levels finished and no save";
        const auto save = nlohmann::json::parse(ReadFile(data / "Save.json"), nullptr, false);
        ASSERT_FALSE(save.is_discarded());
        // A new save counts one; each won level adds one.
        EXPECT_GE(CompletedLevels(save), 1 + finished) << finished << " levels were reported won";
    }
    std::error_code ec;
    fs::remove_all(base, ec);
}

}  // namespace
