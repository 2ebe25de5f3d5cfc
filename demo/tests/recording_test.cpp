// Recorded input: what is written reads back the same, and a cut-off or
// damaged file is refused with a reason (and, in the executable, status 2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "demo/recording.h"

namespace {

using demo::InputEvent;
using demo::Recording;

// Three events on frames 3, 4 and 9, with a total of 20 frames, so the frames rise and none lies
// past the end. As text this makes five lines: the header, three events and the end line. The
// refusal table below counts on that number.
Recording Sample() {
    Recording r;
    r.header.seed = 7;
    // About a fifth of the 3155378976000000000 that the table below refuses, so the sample stays
    // inside the clock's range.
    r.header.clockStart = 639'000'000'000'000'000;
    // One sixtieth has no exact binary form, so the equality check after parsing holds only if the
    // writer prints enough digits to restore the same double.
    r.header.frameTime = 1.0 / 60;
    // The save is text with quotes of its own, which have to survive being carried inside the
    // header's single line.
    r.header.save = std::string("{\"keys\":[0],\"values\":[\"1\"]}");
    // 540.25 is exact in a float and 700.1 is not, so positions are tried both with and without
    // rounding in their decimal form.
    r.events = {{3, InputEvent::Kind::Down, 0, {540.25f, 700.1f}},
                {4, InputEvent::Kind::Move, 0, {400.0f, 560.0f}},
                {9, InputEvent::Kind::Up, 0, {400.0f, 560.0f}}};
    r.frames = 20;
    return r;
}

TEST(RecordingTest, RoundTripsExactly) {
    const Recording r = Sample();
    const std::string text = r.ToText();
    std::string error;
    const auto back = Recording::Parse(text, error);
    // An assertion rather than an expectation, because the lines below dereference the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->header.seed, 7u);
    EXPECT_EQ(back->header.clockStart, r.header.clockStart);
    EXPECT_EQ(back->header.frameTime, r.header.frameTime);
    EXPECT_EQ(back->header.save, r.header.save);
    EXPECT_EQ(back->events, r.events);
    EXPECT_EQ(back->frames, 20);
    // Writing the parsed recording again must give the same bytes, which also covers whatever the
    // text holds that the checks above do not compare.
    EXPECT_EQ(back->ToText(), text);

    Recording fresh = r;
    // A recording without a save must come back without one, not with an empty string in its
    // place.
    fresh.header.save.reset();
    const auto none = Recording::Parse(fresh.ToText(), error);
    ASSERT_TRUE(none) << error;
    EXPECT_FALSE(none->header.save);
}

TEST(RecordingTest, RefusesCutOffAndDamagedFiles) {
    const std::string good = Sample().ToText();
    // The newline is kept, so a row can append its next line directly to the header.
    const std::string header = good.substr(0, good.find('\n') + 1);
    // The reason is a fragment looked for in the error, so the rest of a message may change
    // without breaking its row.
    struct Row {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Row rows[] = {
        {"empty", "", "empty"},
        {"cut after the header", header, "truncated"},
        {"cut inside the last line", good.substr(0, good.size() - 5), "line 5"},
        {"cut before the end line", good.substr(0, good.rfind("{\"end\"")), "truncated"},
        {"not a recording", "hello\n", "header"},
        {"a bad kind", header + "{\"frame\":1,\"kind\":\"jump\",\"pointer\":0,\"x\":1,\"y\":1}\n", "kind"},
        {"a missing position", header + "{\"frame\":1,\"kind\":\"down\",\"pointer\":0}\n", "position"},
        {"frames going back", header + "{\"frame\":5,\"kind\":\"down\",\"pointer\":0,\"x\":1,\"y\":1}\n" +
                                  "{\"frame\":4,\"kind\":\"up\",\"pointer\":0,\"x\":1,\"y\":1}\n",
         "order"},
        {"a wrong event count", header + "{\"end\":10,\"events\":3}\n", "count"},
        {"a format that is not text", "{\"format\":5,\"seed\":1,\"clockStart\":0,\"frameTime\":0.1,\"save\":null}\n",
         "header"},
        {"an end line without its count", header + "{\"end\":10}\n", "end line"},
        {"a negative frame count", header + "{\"end\":-1,\"events\":0}\n", "end line"},
        {"a frame count beyond int", header + "{\"end\":4294967296,\"events\":0}\n", "end line"},
        {"a position beyond float", header + "{\"frame\":1,\"kind\":\"down\",\"pointer\":0,\"x\":1e300,\"y\":1}\n",
         "position"},
        {"a negative seed", "{\"format\":\"keldrath input\",\"seed\":-1,\"clockStart\":0,\"frameTime\":0.1,\"save\":null}\n",
         "seed"},
        // The limits of --frame-time and --clock: a frame the clock cannot
        // step, a start before year 1 or after 9999.
        {"a frame time below a float's", "{\"format\":\"keldrath input\",\"seed\":1,\"clockStart\":0,\"frameTime\":1e-300,"
                                        "\"save\":null}\n{\"end\":600,\"events\":0}\n",
         "frameTime"},
        {"a negative clock", "{\"format\":\"keldrath input\",\"seed\":1,\"clockStart\":-1,\"frameTime\":0.1,"
                             "\"save\":null}\n{\"end\":1,\"events\":0}\n",
         "clockStart"},
        {"a clock after 9999", "{\"format\":\"keldrath input\",\"seed\":1,\"clockStart\":3155378976000000000,"
                               "\"frameTime\":0.1,\"save\":null}\n{\"end\":1,\"events\":0}\n",
         "clockStart"},
        {"a clock beyond int64", "{\"format\":\"keldrath input\",\"seed\":1,\"clockStart\":18446744073709551615,"
                                 "\"frameTime\":0.1,\"save\":null}\n{\"end\":1,\"events\":0}\n",
         "clockStart"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared inside the loop so that a reason left by an earlier row cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(Recording::Parse(row.text, error));
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
}

#ifdef KELDRATH_EXE
TEST(RecordingTest, TheExecutableRefusesABadReplayWithStatusTwo) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("keldrath_bad_replay_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "cut.jsonl";
    const std::string good = Sample().ToText();
    {
        // The enclosing block closes the stream, so the half file is on disk before the executable
        // opens it.
        std::ofstream out(file);
        out << good.substr(0, good.size() / 2);
    }
    const std::string command = std::string(KELDRATH_EXE) + " --quiet --data-dir " + (dir / "data").string() +
                                " --replay " + file.string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The value from system() is a wait status, and its exit code has a meaning only after a
    // normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // A replay file that does not exist must end with the same status as a damaged one.
    const std::string missing = std::string(KELDRATH_EXE) + " --quiet --replay " + (dir / "none.jsonl").string() +
                                " >/dev/null 2>&1";
    const int none = std::system(missing.c_str());
    ASSERT_TRUE(WIFEXITED(none));
    EXPECT_EQ(WEXITSTATUS(none), 2);
    std::filesystem::remove_all(dir);
}
#endif

}  // namespace
