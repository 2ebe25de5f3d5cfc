// Headless runner: boots the game in a deterministic world and lets the demo
// player play it, replays a recorded run, or steps it idle.
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/window_mode.h"
#include "content/consent_auto_accept.h"
#include "content/game_content.h"
#include "demo/demo_run.h"
#include "demo/state_hash.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/physics/physics.h"
#include "platform/services/local_store.h"
#include "platform/services/service_faults.h"
#include "platform/text/date_time.h"
#include "platform/tween/tweens.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/store_leftovers.h"

namespace {

// Fail prints this to stderr after its message, --help prints it to stdout. Both pass it as plain
// text, not as a format string.
constexpr const char* kUsage =
    "usage: keldrath [options]\n"
    "  Without a mode the demo player plays the game from the save in the data folder,\n"
    "  one line per level, until every level is won (or --levels N lines).\n"
    "  --data-dir DIR     app data folder (saves, settings); default $KELDRATH_DATA_DIR, else\n"
    "                     $XDG_DATA_HOME/keldrath, else ~/.local/share/keldrath\n"
    "  --assets DIR       configuration data folder\n"
    "  --seed N           random seed (default 0)\n"
    "  --clock TIME       the clock's start, UTC: YYYY-MM-DDTHH:MM:SS or ticks (default now)\n"
    "  --frames N         frames to run, then quit (with --replay: cut the replay short)\n"
    "  --seconds S        simulated seconds to run, then quit (--idle: default 10)\n"
    "  --frame-time S     seconds per frame (default 1/60)\n"
    "  --levels N         stop after N levels (not with --idle)\n"
    "  --arena-every K    once the arena is open, the player plays an arena match\n"
    "                     after every K-th won level (default 3; 0: never)\n"
    "  --boss-aim-away    the player aims its boss volleys away from the bosses (a boss\n"
    "                     fight played to its loss)\n"
    "  --idle             run without a player\n"
    "  --record FILE      write the run's input as JSON lines\n"
    "  --replay FILE      feed the input of a recording instead of the player; a recording\n"
    "                     carrying a save needs a data folder without one or with the same\n"
    "                     (the replay writes there: use an empty folder)\n"
    "  --service-faults FILE  copy FILE into the data folder as service_faults.json: the\n"
    "                     failures the local outside services play (see README)\n"
    "  --soak             restart from a new save when the levels run out; after each level\n"
    "                     print the live counts and fail when one grows from round to round\n"
    "  --level-hashes     print the state hash after each level (for the pinned tests)\n"
    "  --arena-hashes     print the state hash after each arena match (for the pinned tests)\n"
    "  --window           show the game in a window and play it with the mouse\n"
    "  --demo             with --window: watch the demo player play\n"
    "  --screenshot FILE  with the window: save the last frame as a PNG (implies --window)\n"
    "  --dev              developer build for this run: the developer panel and tools\n"
    "                     (the root asset's devBuild; no save changes)\n"
    "  --quiet            do not echo the log\n"
    "  --help             this text\n"
    "exit status: 0 every level ended (failures the service faults file asked for are listed,\n"
    "not counted), 1 the player got stuck, the game reported an error, the game data is\n"
    "missing or the last save could not be written, 2 bad options, a bad recording or a\n"
    "--record file that cannot be written\n";

// The level plan: without it there is nothing to play.
constexpr const char* kRequiredAsset = "config/LevelsRegionsData.json";

// What the command line asked for. The optional fields tell "not given" from a given zero:
// --frames 0 is a frame count, while an unset one lets an idle run fall back to its default
// length. Empty strings mean the option was not used.
struct Options {
    std::string dataDir;
    std::string assetsDir;
    unsigned seed = 0;
    std::optional<std::int64_t> clock;
    std::optional<long> frames;
    std::optional<double> seconds;
    double frameTime = 1.0 / 60;
    std::optional<int> levels;
    int arenaEvery = 3;
    bool bossAimAway = false;
    bool idle = false;
    bool soak = false;
    bool levelHashes = false;
    bool arenaHashes = false;
    std::string record;
    std::string replay;
    bool quiet = false;
    bool dev = false;
    bool window = false;
    bool demo = false;
    std::string screenshot;
    std::string serviceFaults;
};

// Whole-text numbers in one form for every option: decimal, no blanks, no
// hexadecimal; real numbers must be finite.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars takes no leading blank or plus sign, and no minus for an unsigned type, so --seed
    // -1 fails. A number too large for T comes back as an error instead of wrapping. The end
    // pointer must reach the end of the text: "12x" stops at the x and is refused. The value is
    // built in v, so a refused text leaves out, and with it an option's default, as it was.
    T v{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    // from_chars reads "inf" and "nan" as valid real numbers, so they have to be turned away
    // separately.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}

// Six significant digits, with an exponent where needed: FLT_MIN prints as 1.17549e-38, where
// std::to_string would give 0.000000. The longest such text fits well within 32 characters.
std::string Short(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Takes either a plain tick count or a UTC date and time, and answers false for anything else. The
// caller should use ticks only after true, because a tick count out of range has already been
// stored when it is refused.
bool ParseClock(std::string_view text, std::int64_t& ticks) {
    // A text that is a whole number is judged as ticks and nothing else. A date cannot be caught
    // here: in "2026-01-01T12:00:00" the number ends at the first dash, so the whole-text rule
    // fails and the date form is tried.
    if (ParseNumber(text, ticks)) return ticks >= 0 && ticks <= platform::DateTime::kMaxTicks;
    // Exactly YYYY-MM-DDTHH:MM:SS with an optional Z: a day the month does
    // not have, or anything after, is refused rather than read as another day.
    if (text.size() != 19 && !(text.size() == 20 && text.back() == 'Z')) return false;
    // Checks the shape before any field is read. In want, '0' stands for any digit and every other
    // character for itself: dashes at 4 and 7, T at 10, colons at 13 and 16. The optional Z at 19
    // was checked by the length test.
    for (std::size_t i = 0; i < 19; ++i) {
        const char c = text[i];
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (want == '0' ? c < '0' || c > '9' : c != want) return false;
    }
    // The loop above has proved that these places hold digits, at most four in a row, so the parse
    // cannot fail or overflow and its result needs no check.
    auto field = [&](std::size_t at, std::size_t length) {
        int v = 0;
        (void)ParseNumber(text.substr(at, length), v);
        return v;
    };
    const int y = field(0, 4), mo = field(5, 2), d = field(8, 2), h = field(11, 2), mi = field(14, 2),
              s = field(17, 2);
    // The month is tested before DaysInMonth is called, so that call gets a month from 1 to 12.
    // Hours, minutes and seconds need no lower bound since a sign cannot pass the shape check.
    // 2026-02-30 and 24:00:00 are both refused.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > platform::DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 ||
        s > 59)
        return false;
    ticks = platform::DateTime::FromParts(y, mo, d, h, mi, s, 0, platform::DateTimeKind::Utc).Ticks();
    return true;
}

// Returns the exit status for bad options, so a caller in main can report and leave in one
// statement: return Fail(...).
int Fail(const std::string& message) {
    std::fprintf(stderr, "keldrath: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// What a long run must not pile up, counted after each level.
struct LiveCounts {
    std::size_t objects = 0, components = 0, routines = 0, tweens = 0, bodies = 0, arrows = 0;

    [[nodiscard]] std::string Text() const {
        // Six counts of 20 digits and 59 characters of labels make 179, so 200 holds the longest
        // line with its terminator.
        char line[200];
        std::snprintf(line, sizeof line, "objects %zu, components %zu, routines %zu, tweens %zu, bodies %zu, arrows %zu",
                      objects, components, routines, tweens, bodies, arrows);
        return line;
    }
    // Lists the counts that rose, as in "objects 210 -> 214, tweens 3 -> 5". Equal and lower
    // counts are left out, so an empty text means that nothing grew.
    [[nodiscard]] std::string GrownFrom(const LiveCounts& before) const {
        std::string grown;
        auto check = [&](const char* name, std::size_t now, std::size_t then) {
            if (now > then) grown += std::string(grown.empty() ? "" : ", ") + name + " " + std::to_string(then) +
                                     " -> " + std::to_string(now);
        };
        check("objects", objects, before.objects);
        check("components", components, before.components);
        check("routines", routines, before.routines);
        check("tweens", tweens, before.tweens);
        check("bodies", bodies, before.bodies);
        check("arrows", arrows, before.arrows);
        return grown;
    }
};

// Takes one snapshot of the world. It changes nothing there, so it can run between levels without
// altering what follows.
LiveCounts Count(platform::World& world) {
    LiveCounts c;
    c.objects = world.objectCount();
    world.ForEachObject([&](platform::GameObject& o) {
        c.components += o.components().size();
        // Arrows are told by object name: "Arrow" anywhere in it counts, unless "Arrowman" is in
        // it too, which keeps the units that shoot out of the count. Renaming either kind of
        // object changes this number.
        if (o.name.find("Arrow") != std::string::npos && o.name.find("Arrowman") == std::string::npos) ++c.arrows;
    });
    c.routines = world.routines().Count();
    // A world may lack the tween or the physics module. The count then stays 0, which compares as
    // no growth.
    if (auto* tweens = world.FindModule<platform::Tweens>()) c.tweens = static_cast<std::size_t>(tweens->ActiveCount());
    if (auto* physics = world.FindModule<platform::Physics>()) c.bodies = physics->bodyCount();
    return c;
}

}  // namespace

// Options are parsed and checked against each other first, then the folders are checked. After
// that a plain window run takes over and returns, or a demo run is set up, executed and turned
// into an exit status. A soak finding or a failed save write turns a run that ended well into
// status 1.
int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fetches the argument after the option and moves i onto it, so the loop does not read the
        // value as an option of its own. It is false when the option is the last argument.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--dev") {
            o.dev = true;
        } else if (arg == "--window") {
            o.window = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return Fail("--screenshot needs a file");
            o.screenshot = std::string(v);
            // Set here so that the checks after the loop see a window run even without --window.
            o.window = true;
        } else if (arg == "--boss-aim-away") {
            o.bossAimAway = true;
        } else if (arg == "--idle") {
            o.idle = true;
        } else if (arg == "--soak") {
            o.soak = true;
        } else if (arg == "--level-hashes") {
            o.levelHashes = true;
        } else if (arg == "--arena-hashes") {
            o.arenaHashes = true;
        } else if (arg == "--data-dir" || arg == "--assets") {
            if (!value(v) || v.empty()) return Fail(std::string(arg) + " needs a folder");
            (arg == "--data-dir" ? o.dataDir : o.assetsDir) = std::string(v);
        } else if (arg == "--service-faults") {
            if (!value(v) || v.empty()) return Fail("--service-faults needs a file");
            o.serviceFaults = std::string(v);
        } else if (arg == "--record" || arg == "--replay") {
            if (!value(v) || v.empty()) return Fail(std::string(arg) + " needs a file");
            (arg == "--record" ? o.record : o.replay) = std::string(v);
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return Fail("--seed needs a whole number");
        } else if (arg == "--clock") {
            std::int64_t ticks = 0;
            if (!value(v) || !ParseClock(v, ticks)) return Fail("--clock needs YYYY-MM-DDTHH:MM:SS or ticks");
            o.clock = ticks;
        } else if (arg == "--frames") {
            // The count is parsed as a long so that, where long is wider than int, a value just
            // above INT_MAX is read and refused by the range test. A value beyond long fails in
            // ParseNumber.
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > INT_MAX)
                return Fail("--frames needs a whole number from 0 to " + std::to_string(INT_MAX));
            o.frames = n;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || !(s >= 0)) return Fail("--seconds needs a number >= 0");
            o.seconds = s;
        } else if (arg == "--frame-time") {
            // A frame is stepped as a float: below the smallest normal float
            // the clock would not advance.
            if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime >= FLT_MIN) || o.frameTime > 1)
                return Fail("--frame-time needs a number from " + Short(FLT_MIN) + " to 1");
        } else if (arg == "--arena-every") {
            // Zero is allowed here because it means no arena matches, whereas --levels below
            // starts at 1.
            int k = 0;
            if (!value(v) || !ParseNumber(v, k) || k < 0) return Fail("--arena-every needs a whole number >= 0");
            o.arenaEvery = k;
        } else if (arg == "--levels") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1) return Fail("--levels needs a whole number >= 1");
            o.levels = n;
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    // Combinations are tested after the loop, when every option is known, so the order on the
    // command line makes no difference.
    if (o.idle && !o.replay.empty()) return Fail("--idle and --replay exclude each other");
    if (!o.replay.empty() && !o.record.empty()) return Fail("--record and --replay exclude each other");
    if (o.soak && (o.idle || !o.replay.empty())) return Fail("--soak needs the player");
    if (o.bossAimAway && (o.idle || !o.replay.empty())) return Fail("--boss-aim-away needs the player");
    // An idle run plays no levels, and only the window shows a demo: an option
    // that would do nothing is refused rather than ignored.
    if (o.idle && o.levels) return Fail("--levels needs the player: an idle run plays no levels");
    if (o.demo && !o.window) return Fail("--demo needs --window (without it the demo player plays headless)");
    // The frame counter is an int: more frames than it holds cannot run.
    if (o.seconds && !(std::floor(*o.seconds / o.frameTime + 0.5) <= INT_MAX))
        return Fail("--seconds " + Short(*o.seconds) + " at --frame-time " + Short(o.frameTime) + " is more than " +
                    std::to_string(INT_MAX) + " frames");
    // The limit is read from a default-built Time rather than repeated here as a number. A longer
    // frame time is reported but not refused: the run goes on with the capped step.
    const float maximumFrame = platform::Time{}.maximumDeltaTime;
    if (static_cast<float>(o.frameTime) > maximumFrame)
        std::fprintf(stderr, "keldrath: --frame-time %g is capped: game time advances at most %g s a frame\n",
                     o.frameTime, static_cast<double>(maximumFrame));

    {
        // This Files object serves the checks in this block and ends with it. The run below is
        // given the folder names and not this object.
        platform::Files files(o.dataDir.empty() ? platform::Files::DefaultDataDir() : std::filesystem::path(o.dataDir),
                              o.assetsDir.empty() ? platform::Files::DefaultAssetsDir() : std::filesystem::path(o.assetsDir));
        // With an error code the test does not throw: a folder that cannot be looked into counts
        // as one without game data.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(files.assetsDir() / kRequiredAsset, ec)) {
            std::fprintf(stderr, "keldrath: no game data in '%s' (%s is missing)\n", files.assetsDir().c_str(),
                         kRequiredAsset);
            return 1;
        }
        // Comes after the asset check, so a wrong --assets folder ends the run before this call or
        // the copy below touches the data folder.
        files.RemoveStaleTemporaries();
        if (!o.serviceFaults.empty()) {
            // The path is made absolute against the working directory, where the user typed it, so
            // the result does not hang on how ReadText treats relative names.
            const auto faults = files.ReadText(std::filesystem::absolute(o.serviceFaults).string());
            if (!faults) return Fail("cannot read " + o.serviceFaults);
            if (!files.WriteText(platform::ServiceFaults::kFileName, *faults))
                return Fail("cannot write " + std::string(platform::ServiceFaults::kFileName) + " into " +
                            files.DataPath());
        }
    }
    if (o.window && o.demo && o.idle) return Fail("--demo and --idle exclude each other");
    if (o.window && !o.demo && (o.idle || o.soak || !o.replay.empty() || !o.record.empty()))
        return Fail("--window plays with the mouse; add --demo for --idle, --soak, --record or --replay");

    // Filled for both kinds of window: a plain one is run from these options alone, a demo window
    // takes them together with the run's options further down.
    app::WindowModeOptions window;
    window.dataDir = o.dataDir;
    window.assetsDir = o.assetsDir;
    window.seed = o.seed;
    window.clockStart = o.clock;
    window.quiet = o.quiet;
    window.dev = o.dev;
    window.screenshot = o.screenshot;
    window.frames = o.frames;
    window.seconds = o.seconds;
    window.frameTime = o.frameTime;
    // The mouse-played window returns its own exit status; the recording, soak and hash handling
    // below belongs to demo runs.
    if (o.window && !o.demo) return app::RunWindowMode(window);

    demo::RunOptions run;
    // Idle and replay were refused together above, so the order of these tests decides nothing.
    // Play is what remains when neither was asked for.
    run.mode = o.idle ? demo::RunOptions::Mode::Idle
               : o.replay.empty() ? demo::RunOptions::Mode::Play
                                  : demo::RunOptions::Mode::Replay;
    run.dataDir = o.dataDir;
    run.assetsDir = o.assetsDir;
    run.seed = o.seed;
    run.clockStart = o.clock;
    run.frameTime = o.frameTime;
    run.quiet = o.quiet;
    run.frames = o.frames;
    run.seconds = o.seconds;
    // An idle run has no levels to end it, so it needs a length. The test asks whether an option
    // was given, not for its value: --frames 0 keeps its zero and gets no ten seconds.
    if (o.idle && !o.frames && !o.seconds) run.seconds = 10;
    run.levels = o.levels;
    run.arenaEvery = o.arenaEvery;
    run.bossAimAway = o.bossAimAway;
    run.recordPath = o.record;
    run.restartWhenDone = o.soak;
    // KELDRATH_DEMO_TRACE=1 shows why the player aims as it does.
    if (const char* trace = std::getenv("KELDRATH_DEMO_TRACE"); trace && *trace && *trace != '0') run.trace = stderr;
    run.bootScene = content::kBootScene;
    // The two flags are captured by value, so the callback does not depend on o. Its result tells
    // the run how many levels there are to play.
    run.registerContent = [idle = o.idle, dev = o.dev](platform::World& world) {
        content::RegisterGameContent(world);
        // The loaded root asset only: the asset file and the saves stay as they are.
        if (dev) Template::Scriptable::GameDataObject::GetData()->devBuild = true;
        // Nobody plays an idle run: a stand-in presses the consent window's
        // accept. The demo player presses it itself.
        if (idle) content::InstallConsentAutoAccept(world);
        return content::PlayableLevelCount(world);
    };
    if (!o.replay.empty()) {
        std::ifstream in(o.replay, std::ios::binary);
        if (!in) return Fail("cannot read " + o.replay);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        // The recording is parsed before anything is run, so a damaged one ends here with the
        // parser's reason. The option itself was well formed, which is why the usage text is not
        // printed with it.
        run.replay = demo::Recording::Parse(text.str(), error);
        if (!run.replay) {
            std::fprintf(stderr, "keldrath: %s is not a whole recording: %s\n", o.replay.c_str(), error.c_str());
            return 2;
        }
    }

    // The soak run: a level's counts against the same level of the round before.
    std::map<std::pair<long, int>, LiveCounts> seen;
    // How many tries each level has had since it was last won. With the level number it forms the
    // key into seen: level 7 lost once and then won gives (7, 0) and (7, 1), and the next round
    // starts at (7, 0) again.
    std::map<long, int> attempts;
    // Keeps the first growth found, with its level. Later ones are dropped, as the first points
    // closest to the cause.
    std::string grown;
    std::string leftovers;
    if (o.arenaHashes)
        run.afterArena = [](platform::World& world) {
            // The two leading blanks set these lines apart from the final "state hash:" line of
            // the run.
            std::printf("  state hash: %s\n", demo::HashText(demo::StateHash(world, demo::SaveText(world))).c_str());
        };
    // Captures by reference: seen, attempts, grown and leftovers must outlive the run, and they do
    // because demo::Run is called from this same function. The soak verdicts are gathered here and
    // read after it returns.
    run.afterLevel = [&](const demo::LevelReport& report, platform::World& world) {
        if (o.levelHashes)
            std::printf("  state hash: %s\n", demo::HashText(demo::StateHash(world, demo::SaveText(world))).c_str());
        if (o.soak) {
            const LiveCounts now = Count(world);
            std::printf("  %s\n", now.Text().c_str());
            // The increment yields the old value, so a level's first try gets number 0. The key
            // has to be taken before the erase below, otherwise a win after a loss would be filed
            // as a first try.
            const auto key = std::make_pair(report.level, attempts[report.level]++);
            if (report.result == demo::LevelReport::Result::Won) attempts.erase(report.level);
            const auto it = seen.find(key);
            if (it != seen.end()) {
                const std::string g = now.GrownFrom(it->second);
                if (!g.empty() && grown.empty()) grown = "level " + std::to_string(report.level) + ": " + g;
                // The newest counts become the baseline, so each round is held against the one
                // just before it. Objects at 210, 205 and 208 are reported as 205 -> 208, although
                // the first round had more.
                it->second = now;
            } else {
                seen.emplace(key, now);
            }
            // The game data or its saves may not be there, so both are tested before use. Once a
            // leftover is found, the store file is not read again.
            if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves && leftovers.empty()) {
                // A store file that cannot be read is passed on as an empty text, so a game
                // without purchases goes through the same search.
                const std::string left = StoreLeftovers::Find(
                    world.files().ReadText(platform::LocalStore::kFileName).value_or(""), *data->main.saves,
                    ShopSettingsSO::OfGame().get());
                if (!left.empty()) leftovers = "level " + std::to_string(report.level) + ": " + left;
            }
        }
    };

    std::shared_ptr<app::DemoWindow> shown;
    // The window gets run once all its fields and callbacks are set and before demo::Run uses it.
    // A null result ends the program with status 1. Without --window, shown stays null and the run
    // is headless.
    if (o.window && !(shown = app::ShowDemoInWindow(run, window))) return 1;
    const demo::RunResult result = demo::Run(run);
    // FinishDemoWindow comes before the exit code test so that it is called after a failed run as
    // well. Its own failure sets the status only when the run ended with 0; otherwise the run's
    // code goes on to the checks below.
    if (shown && !app::FinishDemoWindow(*shown) && result.exitCode == 0) return 1;
    if (!result.error.empty()) std::fprintf(stderr, "keldrath: %s\n", result.error.c_str());
    // Status 2 leaves before the summary and the hash, so no state hash is printed for a run that
    // was refused.
    if (result.exitCode == 2) return 2;
    // The summary goes to stderr and the hash to stdout, so a script can read the hash without
    // this line in between.
    std::fprintf(stderr, "keldrath: ran %ld frames, %.2f s of game time\n", result.frames, result.gameSeconds);
    std::printf("state hash: %s\n", demo::HashText(result.stateHash).c_str());
    // Filled only by the --soak branch of afterLevel. Growth is reported ahead of store leftovers,
    // and when both were found only this one is printed.
    if (!grown.empty()) {
        std::printf("soak: a count grew from one round to the next: %s\n", grown.c_str());
        return 1;
    }
    if (!leftovers.empty()) {
        std::printf("soak: the store's files hold more than owned products and open deliveries: %s\n",
                    leftovers.c_str());
        return 1;
    }
    // Read after the run, when its saves have been tried. A run that won every level still ends
    // with 1 if its progress did not reach the disk.
    if (Template::Scriptable::SavesDataObjectJson::LastWriteFailed) {
        std::fprintf(stderr, "keldrath: the last save could not be written to %s\n",
                     Template::Scriptable::SavesDataObjectJson::Path.c_str());
        return 1;
    }
    return result.exitCode;
}
