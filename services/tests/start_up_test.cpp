// The service start-up across the doubles: the order of the SDK starts, a
// throwing social SDK, a second service, the attribution settings, the store
// transactions and the social SDK's hide and show.
#include <string>
#include <vector>

#include <algorithm>
#include <memory>

#include "framework/config/game_data_object.h"
#include "platform/io/device.h"
#include "platform/testing/scripted_social_platform.h"
#include "platform/testing/scripted_store.h"
#include "platform/services/store_product.h"
#include "services/tests/ads_fixture.h"

namespace {

using services_testing::AdsTest;

// Builds each world step by step instead of through the base fixture's SetUp, so a test can choose
// the platform, the store environment and a throwing social double before the manager exists. The
// ads, analytics, attribution and manager pointers used here come from the base.
class StartUpTest : public AdsTest {
protected:
    void SetUp() override {
        // The doubles go in before the service is created.
        platform::testing::WorldTest::SetUp();
        PrepareLog();
    }
    // Switches on errors, warnings and plain logs and gives the Print component this data. Every
    // rebuilt world needs it again, since the Print object lives in the world.
    void PrepareLog() {
        data_.logsOptions.logsEnabled = true;
        data_.logsOptions.enabledLogs = ELogsType::Error | ELogsType::Warning | ELogsType::Log;
        world().CreateObject("Print").AddComponent<Print>()->gameDataObject = &data_;
    }
    // The order matters: settings, doubles, the throw switch and the stored consent answers are
    // all in place before the AnalyticsManager component is added, so its start-up finds them.
    void Create(std::string platformName = "Android", std::string environment = "production", bool throwing = false) {
        world().device().platform = std::move(platformName);
        platform::ServicesOf(world()).keys().storeEnvironment = std::move(environment);
        auto& services = platform::ServicesOf(world());
        ads = &services.Install<platform::ScriptedAdMediation>(world().dispatcher());
        analytics = &services.Install<platform::ScriptedAnalytics>(world().dispatcher());
        app = &services.InstallAppAnalytics<platform::ScriptedAnalytics>(world().dispatcher());
        attribution = &services.Install<platform::ScriptedAttribution>();
        social = &services.Install<platform::ScriptedSocialPlatform>(world().dispatcher());
        social->SetThrowOnInit(throwing);
        store = &services.Install<platform::ScriptedStore>(world().dispatcher());
        services_testing::StoreConsentAnswers(world());
        manager = world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        // The tests read the recorded calls right after Create, so the start-up has to get through
        // its steps within these 1.3 simulated seconds.
        world().StepSeconds(1.3f);
    }
    // Null until Create runs. After a world is torn down, Create has to run again before either
    // pointer is used.
    platform::ScriptedSocialPlatform* social = nullptr;
    platform::ScriptedStore* store = nullptr;
};

TEST_F(StartUpTest, TheSdksStartInOrderAndAThrowingSocialSdkStopsNothing) {
    for (bool throwing : {false, true}) {
        SCOPED_TRACE(throwing ? "social throws" : "social starts");
        // The framework has already run SetUp for this test, so each pass first drops that world
        // and builds its own. The counts below therefore start from zero in both passes.
        TearDown();
        platform::testing::WorldTest::SetUp();
        PrepareLog();
        Create("Android", "production", throwing);
        // The attempt counts as one init even when it throws.
        EXPECT_EQ(social->inits(), 1);
        // Consent has to be the very first ads call, while Initialize may come anywhere after it.
        EXPECT_EQ(ads->calls().front(), "SetHasUserConsent(true)");
        EXPECT_NE(std::find(ads->calls().begin(), ads->calls().end(), "Initialize"), ads->calls().end());
        // Compares the whole list, so an extra, missing or reordered attribution call fails, in
        // the throwing pass too.
        EXPECT_EQ(attribution->calls(),
                  (std::vector<std::string>{"SetDebug(false)", "SetConversionDataReceiver(false)",
                                            "StartPurchaseRevenue(production)", "Start", "StartAdRevenue"}));
        // Checks both directions: the message is there when the social double throws and absent
        // when it does not.
        EXPECT_EQ(world().log().Contains("Social SDK start failed"), throwing);
        EXPECT_TRUE(attribution->appId().empty());  // not iOS
    }
}

TEST_F(StartUpTest, SandboxFollowsTheStoreEnvironmentAndTheStoreIdGoesToIosOnly) {
    struct Case {
        const char* platformName;
        const char* environment;
        // Set against the environment in the first two cases: true with production, false with
        // sandbox. A start that took sandbox mode from this flag would fail both.
        bool devBuild;
        const char* purchaseCall;
        bool appId;
    };
    const Case cases[] = {
        {"Android", "production", true, "StartPurchaseRevenue(production)", false},
        {"Android", "sandbox", false, "StartPurchaseRevenue(sandbox)", false},
        {"IPhonePlayer", "production", false, "StartPurchaseRevenue(production)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platformName) + " " + c.environment);
        TearDown();
        platform::testing::WorldTest::SetUp();
        PrepareLog();
        // The developer-build flag of the root asset has no say in sandbox mode.
        auto gameData = std::make_shared<Template::Scriptable::GameDataObject>();
        gameData->devBuild = c.devBuild;
        // GameData is static and outlives the world, so it is set before Create and cleared at the
        // end of the pass.
        Template::Managers::GameManager::GameData = gameData;
        Create(c.platformName, c.environment);
        const auto& calls = attribution->calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.purchaseCall), calls.end());
        EXPECT_EQ(attribution->appId(), c.appId ? platform::ServicesOf(world()).keys().appId : std::string());
        EXPECT_EQ(manager->appstoreAppID, attribution->appId());
        // A store transaction reaches the purchase-revenue module.
        platform::StoreProduct product;
        product.definition.id = "velqorin.gems1";
        product.definition.price = 1.99;
        product.transactionId = "T-9";
        store->OnTransaction().Raise(product);
        // Stops the test here when nothing arrived, because back() on an empty list is undefined.
        ASSERT_EQ(attribution->purchases().size(), 1u);
        EXPECT_EQ(attribution->purchases().back().price, "1.99");
        EXPECT_EQ(attribution->purchases().back().sandbox, std::string(c.environment) == "sandbox");
        Template::Managers::GameManager::GameData = nullptr;
    }
}

TEST_F(StartUpTest, ASecondServiceRemovesItselfAndStartsNothing) {
    Create();
    auto* second = world().CreateObject("Again").AddComponent<AnalyticsManager>();
    // Taken while the component still exists. After the step only this reference is asked, never
    // the raw pointer.
    platform::Ref<AnalyticsManager> ref(second);
    world().StepSeconds(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(AnalyticsManager::Instance.get(), manager);
    EXPECT_EQ(attribution->starts(), 1);
    EXPECT_EQ(social->inits(), 1);
}

TEST_F(StartUpTest, TheGameShownAgainGetsBackTheTimeScaleOfBeforeTheHide) {
    Create();
    social->CompleteInit(true);
    world().StepFrames(1);
    EXPECT_EQ(social->activations(), 1);
    // Differs from both 0 and the default of 1, so a show that merely restored the default would
    // fail the check below.
    world().time().timeScale = 0.5f;  // the arena's speed, or a pause
    social->DeliverHide(false);
    world().StepFrames(1);
    EXPECT_EQ(world().time().timeScale, 0.0f);
    social->DeliverHide(true);
    world().StepFrames(1);
    EXPECT_EQ(world().time().timeScale, 0.5f);
    EXPECT_EQ(manager->_defaultTimeScale, 1.0f);
}

}  // namespace
