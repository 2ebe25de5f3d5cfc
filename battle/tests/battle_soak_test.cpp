// Many volleys leave a bounded scene behind (spent projectiles are capped and
// their holders go with them), and a fight replays the same from one seed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "battle/tests/battle_fixture.h"
#include "content/game_content.h"
#include "content/scenes/level_scene.h"
#include "platform/core/scene.h"
#include "platform/tween/tweens.h"

namespace {

using namespace battle_testing;

// The builder runs when the scene is loaded, after this function has returned, so the number of
// archers is captured by value. The enemy side has ten in each case.
void RegisterArmyLevel(platform::World& w, int archers) {
    w.scenes().Register("Army Level", [archers](platform::Scene& scene) {
        content::LevelLayout layout;
        layout.playerArchers = archers;
        layout.enemyArchers = 10;
        content::BuildLevelScene(scene, layout);
    });
}

class SoakTest : public BattleTest {};

// Counts the object itself as well as everything below it, so a holder with one childless
// projectile gives 2.
std::size_t CountInHierarchy(const platform::Transform& t) {
    std::size_t n = 1;
    for (int i = 0; i < t.childCount(); ++i) n += CountInHierarchy(t.GetChild(i));
    return n;
}

// Objects in the scene, less the volley in the air: the enemy may be firing
// back when the count is taken.
std::size_t SettledObjects(platform::World& w) {
    // Each holder is subtracted with its whole subtree; one holder inside another would be
    // subtracted twice.
    std::size_t flying = 0;
    w.ForEachObject([&](platform::GameObject& o) {
        if (o.name != "ShootHolder") return;
        flying += CountInHierarchy(o.transform());
    });
    return w.objectCount() - flying;
}

TEST_F(SoakTest, TwentyVolleysOfSixtyArchersLeaveABoundedScene) {
    RegisterArmyLevel(world(), 60);
    StartBattle("Army Level");
    // The enemies have to outlast all twenty volleys, or the battle would be over before the last
    // one.
    for (auto& m : EnemyMans().Arrowmans) m->GetData()->godMode = true;
    int ends = 0;
    PlayerMans().OnShootEnd.Add([&] { ++ends; });
    std::size_t objectsAt5 = 0;
    int tweensAt5 = 0;
    for (int v = 0; v < 20; ++v) {
        PlayerMans().isNextTurn = false;
        PlayerMans().AllThrowArrowsStart({14, 12}, &EnemyMans(), CurrentMissData{});
        // The counter is never reset, so volley v is over when it reaches v + 1.
        ASSERT_TRUE(Run([&] { return ends == v + 1; }, 30)) << "volley " << v;
        world().StepSeconds(1.5f);  // retirements finish
        // The baseline is taken after the fifth volley, when spent projectiles have had time to
        // pile up to their cap. Fifteen more volleys of sixty may then add at most 20 objects; one
        // object left behind per archer would add 900.
        if (v == 4) {
            objectsAt5 = SettledObjects(world());
            tweensAt5 = platform::Tweens::Current().ActiveCount();
        }
    }
    EXPECT_LE(SettledObjects(world()), objectsAt5 + 20);
    EXPECT_LE(platform::Tweens::Current().ActiveCount(), tweensAt5 + 20);
    // A holder only carries a projectile in flight (the enemy's turn may have
    // some in the air); none is left behind empty or with a spent one.
    int stale = 0;
    world().ForEachObject([&](platform::GameObject& o) {
        if (o.name != "ShootHolder") return;
        // An empty holder leaves the pointer null and counts as stale, just like one whose first
        // child is no longer an active projectile.
        Arrow* a = o.transform().childCount() > 0 ? o.transform().GetChild(0).gameObject().GetComponent<Arrow>() : nullptr;
        stale += a && a->actived ? 0 : 1;
    });
    EXPECT_EQ(stale, 0);
}

// This is the FNV-1a step: xor a byte, then multiply. Passing the last result back in as h chains
// the calls, so the order of the data matters as well as its content.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::uint64_t PlayFight(const std::string& tag) {
    // The tag separates the two fights of one process and the process id separates parallel runs,
    // so no fight loads what another has saved.
    const auto dir = std::filesystem::temp_directory_path() / ("keldrath_battle_replay_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::uint64_t hash = 14695981039346656037ull;
    {
        platform::WorldOptions o;
        o.dataDir = dir;
        o.seed = 11;
        o.echoLog = false;
        platform::World world(o);
        content::RegisterGameContent(world);
        RegisterArmyLevel(world, 8);
        world.scenes().LoadScene("Army Level");
        world.Step(flow_testing::kFrame);
        // The same order of stages as in StartBattle, repeated because this function runs outside
        // the fixture with a world of its own.
        auto& level = *Template::Managers::GameManager::CurrentLevel.get();
        Template::Managers::GameManager::Instance->GameStateChange(Template::Managers::GameStage::StartWait);
        level.InitMans();
        Template::Managers::GameManager::Instance->GameStateChange(Template::Managers::GameStage::Game);
        auto& player = *Keldrath_Game::Gameplay::Bastion::Of(level.Player())->GetMans();
        auto& enemy = *Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())->GetMans();
        // Each volley gets a fixed 4 seconds, 24 in all, instead of waiting for an event, so both
        // fights are hashed after equal time.
        for (int v = 0; v < 3; ++v) {
            player.isNextTurn = false;
            player.AllThrowArrowsStart({13, 11}, &enemy, CurrentMissData{});
            world.StepSeconds(4);
            enemy.isNextTurn = false;
            enemy.AllThrowArrowsStart({-13, 11}, &player, CurrentMissData{});
            world.StepSeconds(4);
        }
        // Raw bytes are hashed in visiting order, so a position that differs in its last bit, or
        // objects visited in another order, already change the result.
        world.ForEachObject([&](platform::GameObject& obj) {
            const auto p = obj.transform().position();
            hash = Mix(hash, obj.name.data(), obj.name.size());
            hash = Mix(hash, &p, sizeof p);
            const bool active = obj.activeInHierarchy();
            hash = Mix(hash, &active, sizeof active);
        });
        for (auto* side : {&player, &enemy})
            for (auto& m : side->Arrowmans) {
                const float h = m->Health();
                hash = Mix(hash, &h, sizeof h);
            }
    }
    // The world lives in the block above, so it is destroyed before its data directory is deleted.
    std::filesystem::remove_all(dir);
    return hash;
}

// Both fights run in one process, so static state that the first leaves behind and that affects
// the second would show here too.
TEST(BattleReplayTest, TwoFightsFromOneSeedEndAlike) { EXPECT_EQ(PlayFight("a"), PlayFight("b")); }

}  // namespace
