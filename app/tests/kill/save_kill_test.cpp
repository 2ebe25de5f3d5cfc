// The game killed at a random moment, again and again: what it had written must read, and every level
// it had reported finished must be in the save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game on `data` with `args` after the data folder, its output going to `log`, and kills it as
// soon as `due()` holds, unless it ended first. True when it was killed.
template <class Due>
bool RunAndKillWhen(const fs::path& data, const fs::path& log, const std::vector<std::string>& args, Due due) {
    std::vector<std::string> all{KELDRATH_EXE, "--assets", KELDRATH_ASSETS, "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    EXPECT_GE(child, 0);
    if (child < 0) return false;
    if (child == 0) {
        std::FILE* out = std::freopen(log.c_str(), "w", stdout);
        if (!out) ::_exit(127);
        ::execv(KELDRATH_EXE, argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (due()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game failed before it was killed";
    return false;
}

// Kills the game after `after` unless it ended first.
void RunAndKill(const fs::path& data, const fs::path& log, std::chrono::milliseconds after) {
    const auto end = std::chrono::steady_clock::now() + after;
    (void)RunAndKillWhen(data, log, {"--levels", "3", "--seed", "1", "--quiet"},
                         [end] { return std::chrono::steady_clock::now() >= end; });
}

// The stored value of a key of the save; null when it holds none.
const nlohmann::json* Pref(const nlohmann::json& save, int key) {
    const auto& keys = save.at("prefsValue");
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].get<int>() == key) return &save.at("prefsData").at(i);
    return nullptr;
}

// The completed levels the save holds (the key the level strip and the map read).
long CompletedLevels(const nlohmann::json& save) {
    constexpr int kCompletedLevels = 1;
    const nlohmann::json* value = Pref(save, kCompletedLevels);
    return value ? value->at("intVal").get<long>() : -1;
}

// The arena record a save holds (key 65), or null when it does not read.
nlohmann::json ArenaRecord(const fs::path& saveFile) {
    constexpr int kArenaData = 65;
    const auto save = nlohmann::json::parse(ReadFile(saveFile), nullptr, false);
    const nlohmann::json* value = save.is_discarded() ? nullptr : Pref(save, kArenaData);
    return value ? nlohmann::json::parse(value->at("strVal").get<std::string>(), nullptr, false) : nlohmann::json();
}

bool Owns(const nlohmann::json& record, const std::string& item) {
    if (!record.is_object() || !record.contains("openedItemsIds")) return false;
    const auto& ids = record.at("openedItemsIds");
    return std::count(ids.begin(), ids.end(), item) > 0;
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

// Killed while a merge's arena cards fly to the arena tab: the item was saved at the merge, so the next
// start has it once, with the arena tab's badge to show, and going on gives it no second time.
TEST(SaveKillTest, AKillWhileArenaCardsFlyKeepsTheItemOnce) {
    const fs::path data = fs::temp_directory_path() / ("keldrath_kill_cards_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // The kept save after fourteen levels, its board holding two equal archers whose merge carries an item.
    auto save = nlohmann::json::parse(ReadFile(KELDRATH_ARENA_SAVE));
    constexpr int kBoard = 4;
    nlohmann::json* board = nullptr;
    for (std::size_t i = 0; i < save.at("prefsValue").size(); ++i)
        if (save["prefsValue"][i].get<int>() == kBoard) board = &save["prefsData"][i];
    ASSERT_NE(board, nullptr);
    auto units = nlohmann::json::parse(board->at("strVal").get<std::string>());
    for (auto& unit : units.at("units"))
        if (unit.at("pos") == nlohmann::json{{"x", 1}, {"y", 0}}) unit = {{"pos", unit["pos"]}, {"level", 2}, {"nation", 0}};
    (*board)["strVal"] = units.dump();
    std::ofstream(data / "Save.json") << save.dump();
    const std::string item = "vest_cloth";
    ASSERT_FALSE(Owns(ArenaRecord(data / "Save.json"), item));

    const bool killed = RunAndKillWhen(data, data / "run.log", {"--levels", "1", "--seed", "1", "--quiet"},
                                       [&] { return Owns(ArenaRecord(data / "Save.json"), item); });
    ASSERT_TRUE(killed) << "the level ended before the merge was saved";
    const nlohmann::json record = ArenaRecord(data / "Save.json");
    ASSERT_TRUE(record.is_object()) << "the save reads whole";
    const auto& ids = record.at("openedItemsIds");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), item), 1);
    EXPECT_TRUE(record.at("hasNotViewedItems").get<bool>()) << "the badge the cards were carrying";

    // The next start plays on from there.
    EXPECT_FALSE(RunAndKillWhen(data, data / "again.log", {"--levels", "1", "--seed", "1", "--quiet"}, [] { return false; }));
    const nlohmann::json after = ArenaRecord(data / "Save.json");
    ASSERT_TRUE(after.is_object());
    std::vector<std::string> owned = after.at("openedItemsIds").get<std::vector<std::string>>();
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(std::adjacent_find(owned.begin(), owned.end()), owned.end()) << "no item is owned twice";
    EXPECT_TRUE(std::binary_search(owned.begin(), owned.end(), item));
    std::error_code ec;
    fs::remove_all(data, ec);
}

long Rounds(const nlohmann::json& record) {
    return record.is_object() && record.contains("roundsPlayed") ? record.at("roundsPlayed").get<long>() : -1;
}

// From the kept save (13 levels done, the arena open) with a match after every won level: the first match
// starts after the second level and is won.
const std::vector<std::string> kArenaRun{"--levels", "3", "--seed", "1", "--arena-every", "1", "--quiet",
                                         "--clock", "2026-01-01T12:00:00"};
constexpr int kGems = 57;

fs::path ArenaData(const std::string& tag) {
    const fs::path data = fs::temp_directory_path() / ("keldrath_kill_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy_file(KELDRATH_ARENA_SAVE, data / "Save.json");
    return data;
}

// Runs the game on from a killed run, with no match: what the save holds then is what the next start found.
void PlayOnWithoutMatches(const fs::path& data) {
    EXPECT_FALSE(RunAndKillWhen(data, data / "again.log",
                                {"--levels", "1", "--seed", "2", "--arena-every", "0", "--quiet"}, [] { return false; }));
}

// What only a match's end changes in the record.
nlohmann::json Result(const nlohmann::json& record) {
    nlohmann::json result = nlohmann::json::object();
    if (!record.is_object()) return result;
    for (const char* field : {"roundsPlayed", "winsPlayed", "ratingScores", "winStreak"})
        result[field] = record.contains(field) ? record.at(field) : nlohmann::json();
    return result;
}

// Killed while the duel runs (the match starts as the level before it prints its line and prints its own at
// its end): the record holds no result, and the next start plays on from it.
TEST(SaveKillTest, AKillDuringAnArenaMatchLeavesTheRecordAsBeforeIt) {
    const nlohmann::json kept = Result(ArenaRecord(KELDRATH_ARENA_SAVE));
    ASSERT_EQ(kept.at("roundsPlayed"), 0);
    // Kills early and a little later into the duel, its arrows in flight (a match takes 20 ms or more).
    for (const int ms : {3, 8}) {
        SCOPED_TRACE("killed " + std::to_string(ms) + " ms into the match");
        const fs::path data = ArenaData("match_" + std::to_string(ms));
        const fs::path log = data / "run.log";
        std::chrono::steady_clock::time_point started{};
        bool begun = false, ended = false;
        const bool killed = RunAndKillWhen(data, log, kArenaRun, [&] {
            const std::string out = ReadFile(log);
            if (out.find("\narena 1:") != std::string::npos) ended = true;
            if (ended || out.find("\nlevel 15 ") == std::string::npos) return false;
            if (!begun) started = std::chrono::steady_clock::now();
            begun = true;
            return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(ms);
        });
        ASSERT_TRUE(killed && !ended) << "the match ended before the kill";
        const nlohmann::json record = ArenaRecord(data / "Save.json");
        ASSERT_TRUE(record.is_object()) << "the save reads whole";
        EXPECT_EQ(Result(record), kept);

        PlayOnWithoutMatches(data);
        EXPECT_EQ(Result(ArenaRecord(data / "Save.json")), kept) << "no match was played after the kill";
        std::error_code ec;
        fs::remove_all(data, ec);
    }
}

// Killed as soon as the death handler's save is on disk: the win, its rating and its gems are there together,
// and the next start counts the match exactly once.
TEST(SaveKillTest, AKillAfterAnArenaDeathKeepsTheResultOnce) {
    const fs::path data = ArenaData("death");
    const long rounds = Rounds(ArenaRecord(data / "Save.json"));
    ASSERT_GE(rounds, 0);
    long gemsBefore = -1;
    nlohmann::json record;
    long gemsAtKill = -1;
    const bool killed = RunAndKillWhen(data, data / "run.log", kArenaRun, [&] {
        // One read of the file serves both values: they must come from the same write.
        const std::string text = ReadFile(data / "Save.json");
        const auto save = nlohmann::json::parse(text, nullptr, false);
        if (save.is_discarded()) return false;
        const nlohmann::json* arena = Pref(save, 65);
        const nlohmann::json* gems = Pref(save, kGems);
        if (!arena || !gems) return false;
        const auto now = nlohmann::json::parse(arena->at("strVal").get<std::string>(), nullptr, false);
        if (Rounds(now) == rounds) {
            gemsBefore = gems->at("intVal").get<long>();
            return false;
        }
        record = now;
        gemsAtKill = gems->at("intVal").get<long>();
        return true;
    });
    ASSERT_TRUE(killed) << "the run ended with no match finished";
    EXPECT_EQ(Rounds(record), rounds + 1);
    EXPECT_EQ(record.at("winsPlayed").get<long>(), 1) << "the kept run wins its first match";
    EXPECT_GT(gemsAtKill, gemsBefore) << "the win's gems are written with the record";

    PlayOnWithoutMatches(data);
    const nlohmann::json after = ArenaRecord(data / "Save.json");
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(Result(after), Result(record));
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
