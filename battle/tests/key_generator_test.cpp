// The level's key: one draw per level number for the app's run, placed only
// while 2 or fewer keys are held, a replay placing one without a draw, and a
// hit key flying to the counter in unscaled time.
#include <array>
#include <cstdint>

#include "battle/objects/baloon_key.h"
#include "battle/objects/key_generator.h"
#include "battle/tests/battle_fixture.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::BaloonKey;
using Keldrath_Game::KeyGenerator;

// Prepares a battle in which keys may appear. The generator keeps its level, flag and streaks in
// statics, so these tests set the ones they depend on before a draw.
class KeyGeneratorTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        // Registers a simple key only where the content has none. The key needs a model child of
        // its own, since that is the part that flies.
        if (!world().templates().Find(gameData_->keysOptions.keyPrefab))
            world().templates().Register(gameData_->keysOptions.keyPrefab, [](platform::GameObject& root) {
                root.AddComponent<BaloonKey>();
                platform::GameObject& model = root.world().CreateObject("Model", &root.transform());
                root.GetComponent<BaloonKey>()->key = &model.transform();
            });
        gameData_->enableKeysSpawn = true;
    }
    // A level's generator with two key points, through its first frame.
    KeyGenerator& Generator(float chance, bool withPoints = true) {
        gameData_->keysOptions.chance = chance;
        // The old generator goes first, and its key separately, so that a key from the last level
        // cannot be taken for one placed by the new generator. References from an earlier call are
        // dead after this.
        if (auto* old = KeyGenerator::Instance.get()) {
            if (auto* key = old->keyObject.get()) world().Destroy(*key);
            world().Destroy(old->gameObject());
        }
        platform::GameObject& o = world().CreateObject("Keys");
        auto* generator = o.AddComponent<KeyGenerator>();
        for (float x : {-3.0f, 3.0f}) {
            // Without points the generator still lives through its frame but has nowhere to put a
            // key.
            if (!withPoints) break;
            platform::GameObject& point = world().CreateObject("KeyPoint", &o.transform());
            point.transform().SetPosition({x, 8, 0});
            generator->points.emplace_back(&point.transform());
        }
        // The draw happens in this frame, so Key() is settled by the time the generator is
        // returned.
        world().Step(flow_testing::kFrame);
        return *generator;
    }
    // Successes and failures in a row, in that order: {1, 0} after one success, {0, 1} after a
    // failure. A missing entry reads as {0, 0} and is not created by the look.
    [[nodiscard]] static std::array<std::int32_t, 2> Streak() {
        const auto it = KeyGenerator::randoms.find(KeyGenerator::kScriptName);
        return it == KeyGenerator::randoms.end() ? std::array<std::int32_t, 2>{0, 0} : it->second;
    }
};

TEST_F(KeyGeneratorTest, OneDrawPerLevelNumberAndAReplayPlacesWithoutADraw) {
    (void)saves().SetPref(Prefs::KeysCount, 0);
    // No level has this number, so the next generator takes its level for a new one and draws.
    KeyGenerator::level = -1;
    KeyGenerator& first = Generator(1);
    EXPECT_TRUE(first.Key());
    EXPECT_TRUE(KeyGenerator::isHaveKey);
    EXPECT_EQ(KeyGenerator::level, Keldrath_Game::Scriptable::LevelsRegionsData::GetLevel());
    EXPECT_EQ(Streak(), (std::array<std::int32_t, 2>{1, 0}));

    // The same level again (a replay): a key again, no new draw.
    KeyGenerator& replay = Generator(0);
    // A draw at chance 0 would have failed, so the key shows that the replay went by the flag.
    EXPECT_TRUE(replay.Key());
    EXPECT_EQ(Streak(), (std::array<std::int32_t, 2>{1, 0}));

    // A new level number draws; a failed draw clears the flag, so its replay
    // places no key either.
    KeyGenerator::level = -1;
    EXPECT_FALSE(Generator(0).Key());
    EXPECT_FALSE(KeyGenerator::isHaveKey);
    EXPECT_EQ(Streak(), (std::array<std::int32_t, 2>{0, 1}));
    // The other way round: a draw at chance 1 would have succeeded, yet the cleared flag decides.
    EXPECT_FALSE(Generator(1).Key());
}

// The limit acts after the draw. The success enters the streak, but the flag stays down, so a
// replay of the level has no key to repeat.
TEST_F(KeyGeneratorTest, ThreeKeysHeldDrawButPlaceNothing) {
    (void)saves().SetPref(Prefs::KeysCount, 3);
    KeyGenerator::level = -1;
    EXPECT_FALSE(Generator(1).Key());
    EXPECT_EQ(Streak(), (std::array<std::int32_t, 2>{1, 0}));
    EXPECT_FALSE(KeyGenerator::isHaveKey);
}

TEST_F(KeyGeneratorTest, AHitKeyFliesToTheCounterInUnscaledTime) {
    struct Case {
        float timeScale;
        bool modelLost;  // the key model is destroyed on the way
    };
    // At a time scale of 0.05, three real seconds are just 0.15 s of scaled time, so a flight
    // counted in scaled time would be far from the counter.
    for (const Case& c : {Case{0.05f, false}, Case{0.25f, false}, Case{1, true}}) {
        SCOPED_TRACE(c.timeScale);
        (void)saves().SetPref(Prefs::KeysCount, 1);
        KeyGenerator::level = -1;
        // Each case wants a sure key, so its draw must not come as the fourth success of a run.
        KeyGenerator::randoms.erase(KeyGenerator::kScriptName);
        KeyGenerator& generator = Generator(1);
        ASSERT_TRUE(generator.Key());
        ASSERT_TRUE(Template::Managers::GameManager::Camera);
        auto* counter = Keldrath_Game::UI::UIKeyCounter::Instance.get();
        ASSERT_NE(counter, nullptr);
        // Cleared so that what is read later comes from this flight.
        counter->isKeyAdded = false;
        // The reference turns empty when the key object is destroyed, which the last check relies
        // on.
        const platform::Ref<platform::GameObject> key(generator.Key());
        auto* taken = generator.Key()->GetComponent<BaloonKey>();
        world().time().timeScale = c.timeScale;
        taken->Execute();
        EXPECT_FALSE(counter->isKeyAdded);
        if (c.modelLost) {
            // Long enough to be on the way and too short to land; with the model gone the counter
            // must get nothing.
            world().StepSeconds(0.2f);
            world().Destroy(taken->key->gameObject());
        }
        world().StepSeconds(3);
        EXPECT_EQ(counter->isKeyAdded, !c.modelLost);
        world().time().timeScale = 1;
        world().StepSeconds(1);
        if (!c.modelLost) { EXPECT_FALSE(key) << "the key leaves the field once it landed"; }
    }
}

// The rows are one sequence and cannot be reordered, because the streak runs on from row to row.
TEST_F(KeyGeneratorTest, DrawsAcrossLevels) {
    struct Row {
        const char* what;
        bool spawning;
        bool newLevel;  // a new level number, else a replay
        float chance;
        int keysHeld;
        bool points;
        bool placed;
    };
    // Three sure draws bring the run to 3 and the fourth is turned into a failure. That one does
    // not count as a failure itself, since three hopeless draws still place nothing and the fourth
    // turns over. Later, two keys, three keys and no points make three successes, so the failed
    // draw after them is needed: without it "placed" would be a fourth success and turn over.
    const Row rows[] = {
        {"spawning off", false, true, 1, 0, true, false},
        {"sure draw 1", true, true, 1, 0, true, true},
        {"sure draw 2", true, true, 1, 0, true, true},
        {"sure draw 3", true, true, 1, 0, true, true},
        {"a fourth success in a row turns over", true, true, 1, 0, true, false},
        {"hopeless 1", true, true, 0, 0, true, false},
        {"hopeless 2", true, true, 0, 0, true, false},
        {"hopeless 3", true, true, 0, 0, true, false},
        {"a fourth failure in a row turns over", true, true, 0, 0, true, true},
        {"two keys held", true, true, 1, 2, true, true},
        {"three keys held", true, true, 1, 3, true, false},
        {"no key points", true, true, 1, 0, false, false},
        {"a failed draw ends the run of successes", true, true, 0, 0, true, false},
        {"placed", true, true, 1, 0, true, true},
        {"the next level's draw fails", true, true, 0, 0, true, false},
        {"its replay places none", true, false, 1, 0, true, false},
    };
    // The rows count their runs from zero.
    KeyGenerator::randoms.erase(KeyGenerator::kScriptName);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        gameData_->enableKeysSpawn = r.spawning;
        (void)saves().SetPref(Prefs::KeysCount, r.keysHeld);
        // Left alone for a replay, so the generator finds the level it has already drawn for.
        if (r.newLevel) KeyGenerator::level = -1;
        const auto before = Streak();
        KeyGenerator& g = Generator(r.chance, r.points);
        EXPECT_EQ(g.Key() != nullptr, r.placed);
        if (!r.spawning) { EXPECT_EQ(Streak(), before) << "no draw while spawning is off"; }
    }
}

}  // namespace
