/*
 * Checks which lines get from the static Print functions into the world's log. MakeGate creates a
 * Print component that points at data_, whose options hold a main switch and a set of enabled
 * kinds; LogAll then sends one line of each kind for the tests to look for. The gate reads the
 * options through that pointer, so a change to data_ counts from the next call on. The remaining
 * tests cover a missing gate or asset, a gate replaced by a later one, and gates loaded with a
 * scene.
 */
#include <gtest/gtest.h>

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::GameDataObject;

class PrintTest : public platform::testing::WorldTest {
  protected:
    Print& MakeGate(bool enabled, ELogsType kinds) {
        data_.logsOptions.logsEnabled = enabled;
        data_.logsOptions.enabledLogs = kinds;
        auto* gate = world().CreateObject("Print").AddComponent<Print>();
        gate->gameDataObject = &data_;
        return *gate;
    }
    void LogAll() {
        // Cleared first, so that the checks see this round's lines and not those of an earlier
        // one.
        world().log().Clear();
        Print::Log("info line");
        Print::LogWarning("warning line");
        Print::LogError("error line");
    }
    GameDataObject data_;
};

TEST_F(PrintTest, PassesOnlyEnabledKinds) {
    struct Case {
        bool enabled;
        ELogsType kinds;
        bool info, warning, error;
    };
    // The first row shows that the main switch beats a full set of kinds; the last, that the
    // switch alone lets nothing through.
    const Case cases[] = {
        {false, ELogsType::Error | ELogsType::Warning | ELogsType::Log, false, false, false},
        {true, ELogsType::Error, false, false, true},
        {true, ELogsType::Warning | ELogsType::Log, true, true, false},
        {true, ELogsType::None, false, false, false},
    };
    Print& gate = MakeGate(true, ELogsType::None);
    for (const Case& c : cases) {
        data_.logsOptions.logsEnabled = c.enabled;
        data_.logsOptions.enabledLogs = c.kinds;
        LogAll();
        EXPECT_EQ(world().log().Contains("info line"), c.info);
        EXPECT_EQ(world().log().Contains("warning line"), c.warning);
        EXPECT_EQ(world().log().Contains("error line"), c.error);
    }
    EXPECT_EQ(Print::Instance.get(), &gate);
}

TEST_F(PrintTest, LevelsMatchTheKind) {
    MakeGate(true, ELogsType::Error | ELogsType::Warning | ELogsType::Log);
    LogAll();
    // Fatal on a wrong count, because the entries are indexed below in the order LogAll wrote
    // them.
    ASSERT_EQ(world().log().Entries().size(), 3u);
    EXPECT_EQ(world().log().Entries()[0].level, platform::LogLevel::Info);
    EXPECT_EQ(world().log().Entries()[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(world().log().Entries()[2].level, platform::LogLevel::Error);
    Print::Log(42);
    // Values other than text can be logged too; an empty optional comes out as Null.
    const std::optional<std::string> none = std::nullopt;
    Print::Log(none);
    EXPECT_TRUE(world().log().Contains("42"));
    EXPECT_TRUE(world().log().Contains("Null"));
}

TEST_F(PrintTest, SilentWithoutGateOrAsset) {
    LogAll();
    EXPECT_TRUE(world().log().Entries().empty());

    Print& gate = MakeGate(true, ELogsType::Error);
    gate.gameDataObject = nullptr;
    LogAll();
    EXPECT_TRUE(world().log().Entries().empty());

    // The asset is put back first, so the silence checked below can come from nothing but the
    // destroyed gate. The frame step lets the destruction take effect.
    gate.gameDataObject = &data_;
    world().Destroy(gate.gameObject());
    world().StepFrames(1);
    LogAll();
    EXPECT_TRUE(world().log().Entries().empty());
}

// Logs from its creation step, as the scene's other components do.
struct EarlyLogger : platform::Component {
    void Awake() override { Print::LogError("logger awake"); }
};

TEST_F(PrintTest, LaterGateTakesOverAndWakesFirst) {
    MakeGate(true, ELogsType::Error);
    Print& second = MakeGate(true, ELogsType::Error);
    EXPECT_EQ(Print::Instance.get(), &second);
    world().Destroy(second.gameObject());
    world().StepFrames(1);

    // The gate comes after the logger in the scene, yet is up when it logs.
    world().scenes().Register("Level", [this](platform::Scene& scene) {
        // Created before the gate on purpose: with plain creation order, the line from Awake would
        // find no gate of this scene.
        scene.CreateObject("Logger").AddComponent<EarlyLogger>();
        scene.CreateObject("Print").AddComponent<Print>()->gameDataObject = &data_;
    });
    world().log().Clear();
    world().scenes().LoadScene("Level");
    EXPECT_TRUE(world().log().Contains("logger awake"));
    // The gate is kept across loads.
    world().scenes().LoadScene("Level");
    // Three gates are left: the first one of this test and one from each of the two loads. The
    // second was destroyed above.
    EXPECT_EQ(world().FindObjectsOfType<Print>().size(), 3u);
}

}  // namespace
