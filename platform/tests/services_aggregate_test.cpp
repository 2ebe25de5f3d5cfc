/*
 * Checks the object that holds a world's services: it starts with local implementations, lets a
 * test swap in a double, and goes back to the local one when handed null. It also gathers the
 * service keys from placeholders, then a file, then stored settings, each layer replacing only the
 * values it has. Callers read those keys and pass them to the services themselves, and the last
 * check makes sure they never show up in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/services/local_attribution.h"
#include "platform/services/local_store.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/testing/scripted_attribution.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

class ServicesAggregateTest : public WorldTest {};

TEST_F(ServicesAggregateTest, StartsLocalAndSwapsInDoubles) {
    Services& services = platform::ServicesOf(world());
    EXPECT_NE(dynamic_cast<LocalAdMediation*>(&services.ads()), nullptr);
    EXPECT_NE(dynamic_cast<LocalStore*>(&services.store()), nullptr);

    // Install returns the double by its own type, so the test can read its records, while the code
    // under test goes on reaching it through services.attribution().
    auto& attribution = services.Install<ScriptedAttribution>();
    EXPECT_EQ(&services.attribution(), &attribution);
    services.attribution().Start(services.keys().attributionDevKey, services.keys().appId);
    services.attribution().LogEvent("af_purchase", {{"af_currency", "EUR"}, {"af_revenue", "2.99"}});
    services.attribution().ReportPurchase({"velqorin.gemsitem1", "2.99", "EUR", "t1", true});
    EXPECT_EQ(attribution.devKey(), "attribution-dev-key");
    // The call list keeps only the event or product name; parameters and purchase details are read
    // from events() and purchases() below.
    EXPECT_EQ(attribution.calls(), (std::vector<std::string>{"Start", "LogEvent(af_purchase)",
                                                             "ReportPurchase(velqorin.gemsitem1)"}));
    EXPECT_EQ(*attribution.events()[0].Find("af_revenue"), "2.99");
    EXPECT_TRUE(attribution.purchases()[0].sandbox);

    services.SetAttribution(nullptr);
    EXPECT_NE(dynamic_cast<LocalAttribution*>(&services.attribution()), nullptr);
}

TEST_F(ServicesAggregateTest, KeysComeFromTheFileAndStoredSettingsAndAreNeverLogged) {
    ASSERT_TRUE(world().files().WriteText(
        ServiceKeys::kFileName,
        R"({"ad_sdk_key": "file-ad-key-123", "app_id": 42, "unknown": "x"})"));
    // Built after the file is written, because the keys are expected to be there straight after
    // construction.
    Services services(world());
    ServiceKeys& keys = services.keys();
    EXPECT_EQ(keys.adSdkKey, "file-ad-key-123");
    EXPECT_EQ(keys.appId, "app-id");  // not a string: the placeholder stays
    // The file has no entry for this key, so the placeholder remains.
    EXPECT_EQ(keys.attributionDevKey, "attribution-dev-key");

    world().settings().SetString("attribution_dev_key", "stored-dev-key-456");
    // Stored settings win over what was there, but only for keys they contain: the ad key from the
    // file survives.
    keys.Apply(world().settings());
    EXPECT_EQ(keys.attributionDevKey, "stored-dev-key-456");
    EXPECT_EQ(keys.adSdkKey, "file-ad-key-123");

    services.ads().Initialize(keys.adSdkKey);
    // Debug output is switched on so that the log is searched at its most talkative.
    services.attribution().SetDebug(true);
    services.attribution().Start(keys.attributionDevKey, keys.appId);
    world().StepFrames(1);
    // Confirms that both services really started; otherwise the log would lack the keys simply
    // because nothing had run.
    EXPECT_TRUE(services.ads().IsInitialized());
    EXPECT_TRUE(services.attribution().IsStarted());
    EXPECT_FALSE(world().log().Contains("file-ad-key-123"));
    EXPECT_FALSE(world().log().Contains("stored-dev-key-456"));
}

}  // namespace
}  // namespace platform
