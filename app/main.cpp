// Headless runner: boots the game in a deterministic world and steps frames.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/game_content.h"
#include "platform/core/world.h"

namespace {

constexpr const char* kUsage =
    "usage: keldrath [options]\n"
    "  --data-dir DIR     app data folder (saves, settings)\n"
    "  --assets DIR       configuration data folder\n"
    "  --seed N           random seed (default 0)\n"
    "  --frames N         frames to run, then quit\n"
    "  --seconds S        simulated seconds to run, then quit (default 10)\n"
    "  --frame-time S     seconds per frame (default 1/60)\n"
    "  --quiet            do not echo the log\n"
    "  --help             this text\n";

struct Options {
    std::string dataDir;
    std::string assetsDir;
    unsigned seed = 0;
    std::optional<long> frames;
    double seconds = 10;
    double frameTime = 1.0 / 60;
    bool quiet = false;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const std::string s(text);
        out = static_cast<T>(std::strtod(s.c_str(), &end));
        return !s.empty() && end && *end == '\0';
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "keldrath: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
        } else if (arg == "--data-dir" || arg == "--assets") {
            if (!value(v) || v.empty()) return Fail(std::string(arg) + " needs a folder");
            (arg == "--data-dir" ? o.dataDir : o.assetsDir) = std::string(v);
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return Fail("--seed needs a whole number");
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return Fail("--frames needs a whole number >= 0");
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || !(o.seconds >= 0))
                return Fail("--seconds needs a number >= 0");
        } else if (arg == "--frame-time") {
            if (!value(v) || !ParseNumber(v, o.frameTime) || !(o.frameTime > 0) || o.frameTime > 1)
                return Fail("--frame-time needs a number in (0, 1]");
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }

    platform::WorldOptions wo;
    wo.dataDir = o.dataDir;
    wo.assetsDir = o.assetsDir;
    wo.seed = o.seed;
    wo.echoLog = !o.quiet;
    platform::World world(wo);
    content::RegisterGameContent(world);
    if (world.scenes().Exists(content::kBootScene)) world.scenes().LoadScene(content::kBootScene);

    const long frames = o.frames ? *o.frames : static_cast<long>(o.seconds / o.frameTime + 0.5);
    for (long f = 0; f < frames && !world.quitRequested(); ++f) world.Step(static_cast<float>(o.frameTime));
    world.Quit();
    std::fprintf(stderr, "keldrath: ran %d frames, %.2f s of game time\n", world.time().frameCount,
                 static_cast<double>(world.time().time));
    return 0;
}
