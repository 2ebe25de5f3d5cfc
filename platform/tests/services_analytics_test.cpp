/*
 * Checks a local analytics service that writes events to a file as lines of JSON, and a scripted
 * double that keeps them in memory. For the local one a test logs events, flushes, and reads the
 * file back through the fixture's helper; without the flush, lines might still sit in a buffer.
 * Dependency checks answer through a callback in a later frame on both, but the double holds its
 * answer until the test gives one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/services/local_analytics.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

class ServicesAnalyticsTest : public WorldTest {
protected:
    // Parses the file line by line. The ordered JSON type keeps members as written, so dump() can
    // be compared with exact text; a plain json object would sort them by name. A broken line
    // makes parse() throw, which fails the test.
    std::vector<nlohmann::ordered_json> Lines() {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dataDir_ / LocalAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
};

TEST_F(ServicesAnalyticsTest, LocalWritesOneJsonLinePerEventWithParamsInOrder) {
    IAnalytics& analytics = platform::ServicesOf(world()).analytics();
    // One parameter of each kind. The last is 2 to the 40th, 1099511627776, which would not
    // survive being cut to 32 bits.
    analytics.LogEvent("level_finish", {{"level_number", 5},
                                        {"result", "lose"},
                                        {"time", 41.5},
                                        {"level_random", true},
                                        {"big", std::int64_t{1} << 40}});
    analytics.LogEvent("arrows_thrown", {{"throw_count", 3}});
    analytics.SetCollectionEnabled(false);
    // Logged while collection is off, so it must leave no line: three are expected from the four
    // calls that log something.
    analytics.LogEvent("dropped");
    analytics.SetCollectionEnabled(true);
    analytics.LogAdRevenue({"Local", "net", "unit-1", "REWARDED", 0.0123, "USD"});
    analytics.Flush();

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(),
              R"({"event":"level_finish","params":{"level_number":5,"result":"lose","time":41.5,)"
              R"("level_random":true,"big":1099511627776}})");
    // The types matter as well as the values: a whole number must not turn into a float on its way
    // to the file.
    EXPECT_TRUE(lines[0]["params"]["level_number"].is_number_integer());
    EXPECT_TRUE(lines[0]["params"]["time"].is_number_float());
    // Each event carries only its own parameters.
    EXPECT_EQ(lines[1].dump(), R"({"event":"arrows_thrown","params":{"throw_count":3}})");
    EXPECT_EQ(lines[2]["ad_revenue"]["unit"], "unit-1");
    EXPECT_DOUBLE_EQ(lines[2]["ad_revenue"]["value"].get<double>(), 0.0123);
}

// Text that is not UTF-8 (a message cut through a character, a name) is
// written with its bad bytes replaced; the writer never throws.
TEST_F(ServicesAnalyticsTest, LocalWritesTextThatIsNotUtf8WithTheBadBytesReplaced) {
    IAnalytics& analytics = platform::ServicesOf(world()).analytics();
    // The byte C3 opens a two-byte character whose second byte is missing. The JSON library's
    // default is to throw on such text when writing it out, so the service must replace it.
    EXPECT_NO_THROW(analytics.LogEvent("web_loc_file_error", {{"exception", std::string("cut \xC3")}}));
    // FE never occurs in valid UTF-8. Ad revenue is tried separately, since its text arrives in
    // fixed fields and not in event parameters.
    EXPECT_NO_THROW(analytics.LogAdRevenue({"Local\xFE", "net", "unit-1", "REWARDED", 0.01, "USD"}));
    analytics.Flush();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the good text before it is
    // kept.
    EXPECT_EQ(lines[0]["params"]["exception"], "cut \xEF\xBF\xBD");
    EXPECT_EQ(lines[1]["ad_revenue"]["ad_platform"], "Local\xEF\xBF\xBD");
}

TEST_F(ServicesAnalyticsTest, LocalAppendsAcrossRuns) {
    {
        LocalAnalytics first(world().dispatcher(), world().files());
        first.LogEvent("a");
    }  // closing flushes
    // Opens the same file after the first writer has closed, and must add to it rather than start
    // it afresh.
    LocalAnalytics second(world().dispatcher(), world().files());
    second.LogEvent("b");
    second.Flush();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "a");
    EXPECT_EQ(lines[1]["event"], "b");
}

TEST_F(ServicesAnalyticsTest, DependencyCheckCompletesOnTheMainThreadLater) {
    std::optional<DependencyStatus> local;
    platform::ServicesOf(world()).analytics().CheckDependencies(
        [&](DependencyStatus s) { local = s; });
    EXPECT_FALSE(local);  // never inside the call
    world().StepFrames(1);
    EXPECT_EQ(local, DependencyStatus::Available);

    // Takes the place of the local service, which answered by itself within one frame.
    auto& scripted = platform::ServicesOf(world()).Install<ScriptedAnalytics>(world().dispatcher());
    std::vector<DependencyStatus> seen;
    scripted.CheckDependencies([&](DependencyStatus s) { seen.push_back(s); });
    world().StepFrames(5);
    EXPECT_TRUE(seen.empty());  // waits for the test
    EXPECT_EQ(scripted.pendingDependencyChecks(), 1);
    // Supplies the answer but only queues the callback, which runs in the next frame.
    scripted.CompleteDependencyCheck(DependencyStatus::UnavailableUpdateRequired);
    world().StepFrames(1);
    EXPECT_EQ(seen, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdateRequired});
    EXPECT_EQ(ToString(seen[0]), "UnavailableUpdateRequired");
}

TEST_F(ServicesAnalyticsTest, ScriptedKeepsEventsWithTypedParams) {
    auto& a = platform::ServicesOf(world()).Install<ScriptedAnalytics>(world().dispatcher());
    a.LogEvent("video_ads_watch",
               {{"ad_type", "rewarded"}, {"placement", "GET_KEYS"}, {"connection", false}});
    a.SetCollectionEnabled(false);
    a.LogEvent("level_start", {{"level_number", 7}});
    a.Flush();

    // The double keeps level_start although collection was off, and counts it in
    // droppedByCollection(), so a test can see both that it was sent and that it would have been
    // dropped.
    EXPECT_EQ(a.EventNames(), (std::vector<std::string>{"video_ads_watch", "level_start"}));
    const auto* watch = a.Last("video_ads_watch");
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->params.front().name, "ad_type");
    // std::get throws if the value is held as another type, so this also checks that the flag
    // stayed a bool and did not become a number or text.
    EXPECT_EQ(std::get<bool>(*watch->Find("connection")), false);
    EXPECT_EQ(watch->Find("missing"), nullptr);
    EXPECT_EQ(a.droppedByCollection(), 1);
    EXPECT_EQ(a.flushes(), 1);
    EXPECT_EQ(a.collectionSwitches(), std::vector<bool>{false});
}

}  // namespace
}  // namespace platform
