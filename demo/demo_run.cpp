#include "demo/demo_run.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "demo/screen.h"
#include "demo/state_hash.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/clock.h"
#include "platform/io/files.h"
#include "platform/log/log.h"
#include "platform/services/local_remote_config.h"
#include "platform/services/service_faults.h"
#include "platform/services/service_keys.h"
#include "platform/services/local_store.h"
#include "platform/text/date_time.h"

namespace demo {

namespace {

using Clock = std::chrono::steady_clock;

// Frames between two looks at which level the screen shows.
constexpr int kObserveEvery = 6;
// Kept beside the save by the local store.
constexpr const char* kReceiptsFile = platform::LocalStore::kFileName;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Print(std::FILE* out, const std::string& line) {
    if (!out) return;
    std::fprintf(out, "%s\n", line.c_str());
    // A line is out when its level is: one watching through a pipe, or reading after a kill, sees it.
    std::fflush(out);
}

// The level-end flow and the quests log these progress notes as error lines on purpose.
constexpr std::string_view kProgressNote = "Is Next Level Bonus +1 To Counter";
constexpr std::string_view kQuestReportNote = "Complete quest report";
// The battle's guard against a fight that cannot end warns so when it ends one
// as a loss: a fault of the game, not an ordinary loss.
constexpr std::string_view kBattleTimeOut = "Battle time-out: ";

// Failures the local services played on purpose (their faults file), by name, with how often.
using PlayedFaults = std::vector<std::pair<std::string, int>>;

// The game's errors since the last look; the log is emptied so long runs stay
// small. Lines answering a played service failure are the failure, not the
// game's error: they are tallied with it.
int TakeErrors(platform::World& world, std::string& first, PlayedFaults& played) {
    int n = 0;
    for (const auto& e : world.log().Entries())
        if (((e.level == platform::LogLevel::Error && e.message != kProgressNote && e.message != kQuestReportNote) ||
             (e.level == platform::LogLevel::Warning && e.message.starts_with(kBattleTimeOut))) &&
            e.playedFault.empty()) {
            if (n++ == 0 && first.empty()) first = e.message;
        }
    world.log().Clear();
    for (auto& fault : world.log().TakePlayedFaults()) {
        const auto& name = fault.first;
        auto it = std::find_if(played.begin(), played.end(), [&](const auto& p) { return p.first == name; });
        if (it == played.end()) played.emplace_back(std::move(fault.first), fault.second);
        else it->second += fault.second;
    }
    return n;
}

// A replay writes into the data folder as the recorded run did: the first
// file there it would overwrite or build on that is not the recording's own
// start ("" when none). The files a player puts there to set the local
// services up are read, never written; a Save.json equal to the recorded one
// (with its backup) is the same start.
std::string PlayersFile(const platform::Files& files, const std::optional<std::string>& recordedSave) {
    std::error_code ec;
    const std::filesystem::path folder = files.dataDir();
    const std::optional<std::string> save = ReadFile(folder / "Save.json");
    const bool sameSave = save && recordedSave && *save == *recordedSave;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == platform::ServiceFaults::kFileName || name == platform::ServiceKeys::kFileName ||
            name == platform::LocalRemoteConfig::kFileName)
            continue;
        if (sameSave && (name == "Save.json" || name == "Save.json.bak")) continue;
        return it->path().string();
    }
    return "";
}

}  // namespace

std::string LevelLine(const LevelReport& r, double wallMilliseconds) {
    char line[256];
    if (r.result == LevelReport::Result::Bonus) {
        const std::string collected = r.collected >= 0 ? std::to_string(r.collected) + " collected" : "nothing collected";
        std::snprintf(line, sizeof line, "level %ld (%s): bonus %s, %s, %s, coins %ld -> %ld, %.1f s, %.0f ms", r.level,
                      r.scene.c_str(), r.bonus.c_str(), collected.c_str(), r.reward.empty() ? "+0" : r.reward.c_str(),
                      r.coinsBefore, r.coinsAfter, static_cast<double>(r.endTime - r.startTime), wallMilliseconds);
        return line;
    }
    std::snprintf(line, sizeof line,
                  "level %ld (%s): %s in %d turns, %d volleys, %d bought, %d merged, coins %ld -> %ld, %.1f s, %.0f ms",
                  r.level, r.scene.empty() ? "?" : r.scene.c_str(), ResultName(r.result), r.turns, r.volleys, r.bought, r.merged, r.coinsBefore,
                  r.coinsAfter, static_cast<double>(r.endTime - r.startTime), wallMilliseconds);
    return line;
}

RunResult Run(RunOptions o) {
    RunResult result;
    const auto wallStart = Clock::now();
    const bool replay = o.mode == RunOptions::Mode::Replay;
    if (replay) {
        if (!o.replay) {
            result.exitCode = 2;
            result.error = "no recording to replay";
            return result;
        }
        o.seed = o.replay->header.seed;
        o.clockStart = o.replay->header.clockStart;
        o.frameTime = o.replay->header.frameTime;
        // A frame or time limit cuts the replay short (screenshots of a
        // recorded run's middle are taken so); it never runs past its end.
        long frames = o.replay->frames;
        if (o.frames) frames = std::min(frames, *o.frames);
        if (o.seconds) frames = std::min(frames, static_cast<long>(*o.seconds / o.frameTime + 0.5));
        o.frames = frames;
        o.seconds.reset();
    }
    // A recording that cannot be written is known before the run, not after it.
    std::ofstream recordFile;
    if (!o.recordPath.empty()) {
        recordFile.open(o.recordPath, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            result.exitCode = 2;
            result.error = "cannot write " + o.recordPath;
            return result;
        }
    }
    const std::int64_t clockStart = o.clockStart ? *o.clockStart : platform::Clock::SystemUtcNow().Ticks();

    Recording recording;
    recording.header.seed = o.seed;
    recording.header.clockStart = clockStart;
    recording.header.frameTime = o.frameTime;

    const auto frameTime = static_cast<float>(o.frameTime);
    const long frameLimit = o.frames ? *o.frames
                            : o.seconds ? static_cast<long>(*o.seconds / o.frameTime + 0.5)
                                        : -1;
    bool stop = false;
    bool levelsReached = false;
    int errors = 0;
    std::string firstError;
    PlayedFaults played;
    auto levelWall = Clock::now();
    std::size_t nextEvent = 0;

    std::unique_ptr<platform::World> world;
    for (int round = 0;; ++round) {
        platform::WorldOptions wo;
        wo.dataDir = o.dataDir;
        wo.assetsDir = o.assetsDir;
        wo.seed = o.seed;
        wo.echoLog = !o.quiet;
        world = std::make_unique<platform::World>(wo);
        world->log().SetCapacity(4096);
        const std::filesystem::path savePath = world->files().DataPath() + "/Save.json";
        const std::filesystem::path receiptsPath = world->files().DataPath() + "/" + kReceiptsFile;
        if (round == 0) {
            if (replay) {
                if (const std::string kept = PlayersFile(world->files(), o.replay->header.save); !kept.empty()) {
                    result.exitCode = 2;
                    result.error = (o.replay->header.save ? "the recording starts from its own save but "
                                                          : "the recording starts from a new save but ") +
                                   kept + " holds the player's progress: replay into an empty folder";
                    return result;
                }
                if (o.replay->header.save && !world->files().WriteText(savePath.string(), *o.replay->header.save)) {
                    result.exitCode = 2;
                    result.error = "cannot write the recorded save into " + world->files().DataPath();
                    return result;
                }
                // The store's receipts decide what it delivers at its start.
                if (o.replay->header.receipts) {
                    if (!world->files().WriteText(receiptsPath.string(), *o.replay->header.receipts)) {
                        result.exitCode = 2;
                        result.error = "cannot write the recorded receipts into " + world->files().DataPath();
                        return result;
                    }
                } else if (std::filesystem::exists(receiptsPath)) {
                    result.exitCode = 2;
                    result.error = "the recording starts without receipts but " + receiptsPath.string() + " exists";
                    return result;
                }
            }
            recording.header.save = ReadFile(savePath);
            recording.header.receipts = ReadFile(receiptsPath);
        }
        world->clock().SetStart(platform::DateTime(clockStart, platform::DateTimeKind::Utc));
        if (o.registerContent) o.levelCount = o.registerContent(*world);
        // Wins count within a round: one ended by a level lost three times
        // leaves its wins behind with its save, and the next round wins every
        // level again (counted over the run, it ended early and played its
        // first levels twice).
        int wins = 0;
        int lossesInRow = 0;
        long lostLevel = -1;
        if (!o.bootScene.empty() && world->scenes().Exists(o.bootScene)) world->scenes().LoadScene(o.bootScene);

        DemoPlayer::Options po;
        po.stuckSeconds = o.stuckSeconds;
        po.trace = o.trace;
        po.arenaEvery = o.arenaEvery;
        po.bossAimAway = o.bossAimAway;
        DemoPlayer player(po);
        bool roundDone = false;
        player.onPurchase = [&](const std::string& label, const std::string& price) {
            Print(o.out, "purchase: " + label + " " + price);
        };
        player.onMap = [&](const std::string& line) { Print(o.out, line); };
        player.onShop = [&](const std::string& line) { Print(o.out, line); };
        player.onArenaPage = [&](const std::string& line) { Print(o.out, line); };
        player.onHeroes = [&](const std::string& line) { Print(o.out, line); };
        player.onSkins = [&](const std::string& line) { Print(o.out, line); };
        player.onArena = [&](const std::string& line) {
            ++result.arenaMatches;
            Print(o.out, line + ", " + std::to_string(static_cast<long>(MillisecondsSince(levelWall))) + " ms");
            levelWall = Clock::now();
            if (o.afterArena) o.afterArena(*world);
        };
        player.onLevel = [&](const LevelReport& report) {
            result.levels.push_back(report);
            Print(o.out, LevelLine(report, MillisecondsSince(levelWall)));
            levelWall = Clock::now();
            errors += TakeErrors(*world, firstError, played);
            if (o.afterLevel) o.afterLevel(report, *world);
            if (report.result == LevelReport::Result::Won) {
                ++wins;
                lossesInRow = 0;
                // Every level won once ends the round; a run of a given number of
                // levels plays on in the game's replays unless it starts anew.
                if (o.levelCount > 0 && wins % o.levelCount == 0 && (!o.levels || o.restartWhenDone))
                    roundDone = true;
            } else if (report.result == LevelReport::Result::Bonus) {
                // Counted by --levels, never as a win of the round.
            } else if (report.result == LevelReport::Result::Lost) {
                lossesInRow = report.level == lostLevel ? lossesInRow + 1 : 1;
                lostLevel = report.level;
                if (lossesInRow >= 3) {
                    Print(o.out, "level " + std::to_string(report.level) + " lost 3 times in a row");
                    if (!o.levels) {
                        result.exitCode = 1;
                        stop = true;
                    }
                    roundDone = true;
                }
            }
            if (o.levels && static_cast<int>(result.levels.size()) >= *o.levels) stop = levelsReached = true;
            if (!o.levels && roundDone && !o.restartWhenDone) stop = true;
        };

        Screen screen;
        std::vector<InputEvent> events;
        while (!stop && !roundDone && !world->quitRequested() && (frameLimit < 0 || result.frames < frameLimit)) {
            events.clear();
            // The levels are followed every few frames in play and replay alike, so
            // both report them (and a pinned hash) at the same frames.
            const int frame = world->time().frameCount;
            const bool observe = o.mode != RunOptions::Mode::Idle && frame % kObserveEvery == 0;
            const bool look = observe || (o.mode == RunOptions::Mode::Play && player.WantsToLook(frame, world->time().time));
            if (look) {
                ReadScreen(*world, screen);
            } else {
                screen.frame = frame;
                screen.time = world->time().time;
            }
            if (observe) {
                player.Observe(screen);
                if (const platform::Scene* active = world->scenes().GetActiveScene()) player.NameScene(active->name());
            }
            if (o.mode == RunOptions::Mode::Play) {
                player.Step(screen, events, look);
                if (player.level().startTime > 0 && screen.time - player.level().startTime > o.levelSeconds &&
                    player.level().result == LevelReport::Result::Unfinished && !player.stuck()) {
                    Print(o.out, "level " + std::to_string(player.level().level) + " did not end in " +
                                     std::to_string(static_cast<int>(o.levelSeconds)) + " s (the player's last rule: " +
                                     player.lastRule() + "); the screen holds:\n" + screen.Describe());
                    result.exitCode = 1;
                    stop = true;
                    break;
                }
                if (player.stuck()) {
                    Print(o.out, "stuck: " + player.stuckReport());
                    result.exitCode = 1;
                    stop = true;
                    break;
                }
            } else if (replay) {
                const auto& all = o.replay->events;
                while (nextEvent < all.size() && all[nextEvent].frame <= world->time().frameCount)
                    events.push_back(all[nextEvent++]);
            }
            for (InputEvent& e : events) {
                e.frame = world->time().frameCount;
                Apply(world->input(), e);
                recording.events.push_back(e);
            }
            world->Step(frameTime);
            ++result.frames;
            result.gameSeconds += o.frameTime;
            if (o.stopWhen && o.stopWhen(player)) stop = true;
        }
        if (o.mode != RunOptions::Mode::Idle) {
            ReadScreen(*world, screen);
            // A run cut short reports the level it was in; a replay cannot tell, so it does not.
            if (!roundDone && !levelsReached && result.exitCode == 0 && !replay) player.Finish(screen);
            result.lastScreen = screen;
        }
        if (!roundDone || stop || !o.restartWhenDone) break;
        // A new save: the next round starts the content again.
        world->Quit();
        const std::string data = world->files().DataPath();
        world.reset();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

    world->Quit();
    errors += TakeErrors(*world, firstError, played);
    result.save = SaveText(*world);
    result.stateHash = StateHash(*world, result.save);
    recording.frames = static_cast<int>(result.frames);
    if (recordFile.is_open()) {
        recordFile << recording.ToText();
        recordFile.close();
        if (!recordFile) {
            result.error = "cannot write " + o.recordPath;
            if (result.exitCode == 0) result.exitCode = 1;
        }
    }
    if (errors > 0) {
        Print(o.out, "the game reported " + std::to_string(errors) + " errors; the first: " + firstError);
        if (result.exitCode == 0) result.exitCode = 1;
    }
    int won = 0, lost = 0;
    for (const auto& l : result.levels) {
        won += l.result == LevelReport::Result::Won;
        lost += l.result == LevelReport::Result::Lost;
    }
    result.wallMilliseconds = MillisecondsSince(wallStart);
    char summary[200];
    std::snprintf(summary, sizeof summary, "summary: %zu levels, %d won, %d lost, %ld frames, %.1f s of game time, %.0f ms",
                  result.levels.size(), won, lost, result.frames, result.gameSeconds, result.wallMilliseconds);
    std::string line = summary;
    if (result.arenaMatches > 0) line += ", " + std::to_string(result.arenaMatches) + " arena matches";
    for (std::size_t i = 0; i < played.size(); ++i)
        line += (i == 0 ? "; service failures played: " : ", ") + played[i].first + " " +
                std::to_string(played[i].second) + (played[i].second == 1 ? " time" : " times");
    result.playedFaults = played;
    if (o.mode != RunOptions::Mode::Idle) Print(o.out, line);
    return result;
}

}  // namespace demo
