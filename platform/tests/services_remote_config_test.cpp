/*
 * Checks how remote config values are layered: a fetched or file value wins over a default, and a
 * default wins over the empty value of the type. The local service reads a JSON file and the
 * scripted one takes its values from the test. A fetch reports its result on a later frame and
 * only sets values aside; Activate makes them the ones that reads return. Later tests cover failed
 * fetches and how the log marks failures that were set up on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/files.h"
#include "platform/services/local_remote_config.h"
#include "platform/testing/scripted_remote_config.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

// The values mix integer, text, real and boolean on purpose, so that reads can ask for a type
// other than the stored one.
const std::map<std::string, RemoteValue> kDefaults = {
    {"glory_road_level", 15},
    {"launch_offer_type", "1,3,4"},
    {"interstitial_cooldown", 30},
    {"ratio", 0.5},
    {"enabled", true},
};

class ServicesRemoteConfigTest : public WorldTest {
protected:
    // An ASSERT leaves only the function it stands in, and that function must return void. A
    // failed write is therefore recorded, but the calling test carries on.
    void WriteFile(const std::string& text) {
        ASSERT_TRUE(world().files().WriteText(LocalRemoteConfig::kFileName, text));
    }
    // Write the file before calling this: its values are active at once, without Fetch or
    // Activate. A file written afterwards stays unseen until it is fetched and activated.
    std::unique_ptr<LocalRemoteConfig> Make() {
        auto c = std::make_unique<LocalRemoteConfig>(world().dispatcher(), world().files());
        c->SetDefaults(kDefaults);
        return c;
    }
};

TEST_F(ServicesRemoteConfigTest, DefaultsAnswerWithoutAFile) {
    IRemoteConfig& rc = platform::ServicesOf(world()).remoteConfig();
    rc.SetDefaults(kDefaults);
    EXPECT_EQ(rc.GetLong("glory_road_level"), 15);
    EXPECT_EQ(rc.GetString("launch_offer_type"), "1,3,4");
    EXPECT_DOUBLE_EQ(rc.GetDouble("ratio"), 0.5);
    EXPECT_TRUE(rc.GetBool("enabled"));
    // A default given as an integer reads as any type.
    EXPECT_DOUBLE_EQ(rc.GetDouble("interstitial_cooldown"), 30.0);
    EXPECT_EQ(rc.GetString("interstitial_cooldown"), "30");
    EXPECT_EQ(rc.GetSource("glory_road_level"), ValueSource::Default);
    // Static marks a key that has neither a remote value nor a default. Reading it gives zero or
    // an empty text instead of an error.
    EXPECT_EQ(rc.GetSource("nothing"), ValueSource::Static);
    EXPECT_EQ(rc.GetLong("nothing"), 0);
    EXPECT_EQ(rc.GetString("nothing"), "");
}

TEST_F(ServicesRemoteConfigTest, FileOverridesDefaultsKeyByKey) {
    // Each entry tests one conversion: text "0.25" reads as a real, "off" reads as false, text
    // that is no number cannot become an integer, and a list reads as compact JSON text.
    WriteFile(R"({"interstitial_cooldown": 45, "launch_offer_type": "2", "ratio": "0.25",
                  "enabled": "off", "glory_road_level": "not a number", "extra": [1, 2]})");
    auto made = Make();
    LocalRemoteConfig& rc = *made;

    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 45);
    EXPECT_EQ(rc.GetSource("interstitial_cooldown"), ValueSource::Remote);
    EXPECT_EQ(rc.GetString("launch_offer_type"), "2");
    EXPECT_DOUBLE_EQ(rc.GetDouble("ratio"), 0.25);
    EXPECT_FALSE(rc.GetBool("enabled"));
    // A remote value that does not read as the type keeps the default.
    EXPECT_EQ(rc.GetLong("glory_road_level"), 15);
    EXPECT_EQ(rc.GetString("extra"), "[1,2]");
    // The keys are the sorted union of defaults and file. "extra" comes from the file alone, and a
    // key present in both appears once.
    EXPECT_EQ(rc.Keys(), (std::vector<std::string>{"enabled", "extra", "glory_road_level", "interstitial_cooldown",
                                                   "launch_offer_type", "ratio"}));
}

TEST_F(ServicesRemoteConfigTest, FetchedValuesWaitForActivate) {
    WriteFile(R"({"interstitial_cooldown": 45})");
    auto made = Make();
    LocalRemoteConfig& rc = *made;
    WriteFile(R"({"interstitial_cooldown": "60.0", "first_interstitial_level": 2})");

    std::vector<bool> results;
    rc.Fetch([&](bool ok) { results.push_back(ok); });
    // The result must not arrive inside Fetch, so callers can rely on it coming with a later
    // frame.
    EXPECT_TRUE(results.empty());
    world().StepFrames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 45);  // still the active set

    EXPECT_TRUE(rc.Activate());
    // The fetched value is the text "60.0", which still reads as the integer 60.
    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 60);
    EXPECT_EQ(rc.GetLong("first_interstitial_level"), 2);
    EXPECT_FALSE(rc.Activate());  // nothing new fetched
}

TEST_F(ServicesRemoteConfigTest, MalformedFileLeavesDefaultsAndFailsTheFetch) {
    WriteFile("{not json");
    auto made = Make();
    LocalRemoteConfig& rc = *made;
    // A file that does not parse adds no values, so the default of 30 answers, and the log names
    // the file.
    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 30);
    EXPECT_TRUE(world().log().Contains("remote_config.json"));
    std::vector<bool> results;
    rc.Fetch([&](bool ok) { results.push_back(ok); });
    world().StepFrames(1);
    // The failure is reported through the callback as false; a caller waiting for the fetch is not
    // left hanging.
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A fetch failed on purpose (set to fail, or offline): what the game logs in
// answer is marked as the played failure, so a run does not count it as the
// game's error; a file that does not read is no played failure.
TEST_F(ServicesRemoteConfigTest, AFailurePlayedOnPurposeMarksTheLinesOfItsAnswer) {
    auto made = Make();
    LocalRemoteConfig& rc = *made;
    // Old marks and entries are dropped first, so the indexes below start afresh in each round.
    // With a failed fetch set up, entry 0 comes from the fetch callback and entry 1 is logged
    // after the frame, outside the answer.
    auto fetch = [&] {
        (void)world().log().TakePlayedFaults();
        world().log().Clear();
        rc.Fetch([](bool ok) {
            if (!ok) LogError("fetch failed");
        });
        world().StepFrames(1);
        LogError("the game's own error");
    };
    rc.SetFetchFails(true);
    fetch();
    ASSERT_EQ(world().log().Count(LogLevel::Error), 2);
    EXPECT_EQ(world().log().Entries()[0].playedFault, "remote fetch failed");
    EXPECT_EQ(world().log().Entries()[1].playedFault, "");
    // Two errors were logged but only the one inside the answer counts as played, so the total is
    // 1.
    EXPECT_EQ(world().log().TakePlayedFaults(), (std::vector<std::pair<std::string, int>>{{"remote fetch failed", 1}}));

    rc.SetFetchFails(false);
    // The online check fails the fetch on its own, although the failure switch is off again, and
    // it leaves a different mark.
    rc.SetOnline([] { return false; });
    fetch();
    EXPECT_EQ(world().log().Entries()[0].playedFault, "remote fetch without network");

    // Clearing the online check leaves the unreadable file as the only cause, and that must not
    // mark a single line.
    rc.SetOnline(nullptr);
    WriteFile("{not json");
    fetch();
    for (const LogEntry& e : world().log().Entries()) EXPECT_EQ(e.playedFault, "") << e.message;
    EXPECT_TRUE(world().log().TakePlayedFaults().empty());
}

TEST_F(ServicesRemoteConfigTest, ScriptedFetchAndUnavailableService) {
    auto& rc = platform::ServicesOf(world()).Install<ScriptedRemoteConfig>(world().dispatcher());
    rc.SetDefaults(kDefaults);
    // A value set this way is readable at once, with no fetch or activation.
    rc.SetRemote("interstitial_cooldown", std::int64_t{45});
    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 45);

    std::vector<bool> results;
    // The result is only prepared here. Three frames pass without an answer until CompleteFetch
    // releases it, and 45 gives way to 90 on Activate.
    rc.SetFetchResult({{"interstitial_cooldown", 90}});
    rc.Fetch([&](bool ok) { results.push_back(ok); });
    world().StepFrames(3);
    EXPECT_TRUE(results.empty());
    rc.CompleteFetch(true);
    world().StepFrames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(rc.Activate());
    EXPECT_EQ(rc.GetLong("interstitial_cooldown"), 90);

    rc.SetThrowOnRead(true);
    EXPECT_THROW((void)rc.GetLong("interstitial_cooldown"), std::runtime_error);
    EXPECT_EQ(rc.fetches(), 1);
    EXPECT_EQ(rc.activations(), 1);
}

}  // namespace
}  // namespace platform
