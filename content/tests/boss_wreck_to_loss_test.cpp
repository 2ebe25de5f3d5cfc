// Every boss level left alone to its end: its bosses wreck every tower (the
// dragon by its fire balls, the laser man by its beam), the fight is lost,
// the camera circles the boss that wrecked the last tower over the lose
// screen, and RESTART loads the level anew.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_boss_dragon.h"
#include "boss/boss_gameplay_boss_laser_man.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_manager.h"
#include "content/scenes/boss_scene.h"
#include "content/tests/boss_fight_fixture.h"
#include "framework/config/game_data_object.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_builder.h"

namespace {

using boss_testing::kFrame;

struct Wreck {
    const char* level;
    // The kind that must be among the bosses that brought a tower down (null: any).
    bool (*wrecker)(const BossGameplay_Boss&);
};

bool ByDragon(const BossGameplay_Boss& b) { return dynamic_cast<const BossGameplay_Boss_Dragon*>(&b) != nullptr; }
bool ByLaser(const BossGameplay_Boss& b) { return dynamic_cast<const BossGameplay_Boss_LaserMan*>(&b) != nullptr; }

class BossWreckToLossTest : public boss_testing::BossFightTest, public ::testing::WithParamInterface<Wreck> {};

// The camera's bearing around a centre, in degrees.
float Bearing(platform::Vector3 camera, platform::Vector3 centre) {
    return std::atan2(camera.x - centre.x, camera.z - centre.z) * 57.29578f;
}

TEST_P(BossWreckToLossTest, UnansweredBossesWreckEveryTowerToALossOrbitedOverTheRestart) {
    const Wreck& row = GetParam();
    LoadFight(row.level);
    StartFight();
    BossGameplay_Manager& m = Manager();
    ASSERT_GT(m.StartTowersCount, 0);
    std::set<const BossGameplay_Boss*> wreckers;
    std::size_t standing = m._bossGameplayTowers.size();
    ASSERT_TRUE(StepUntil([&] {
        if (m._bossGameplayTowers.size() < standing) {
            standing = m._bossGameplayTowers.size();
            if (const BossGameplay_Boss* b = m._lastBossDestroyedTower.get()) wreckers.insert(b);
        }
        return m._levelIsFinished;
    }, 60 * 240)) << row.level << ": its bosses wreck every tower";
    EXPECT_FALSE(m._playerWin) << row.level;
    EXPECT_TRUE(m._bossGameplayTowers.empty()) << row.level;
    if (row.wrecker) {
        bool found = false;
        for (const BossGameplay_Boss* b : wreckers) found = found || row.wrecker(*b);
        EXPECT_TRUE(found) << row.level << ": a tower fell to its own attack";
    }
    // The orbit: 30 units out from the last tower's wrecker, turning 10 degrees a second.
    BossGameplay_Boss* last = m._lastBossDestroyedTower.get();
    ASSERT_NE(last, nullptr);
    const auto centre = [&] {
        platform::Transform* spine = last->GetMiddleSpineTransform();
        return spine ? spine->position() : last->transform().position();
    };
    platform::Transform* camera = m._bossGameplayCameraController->mainCameraParentTransform();
    world().StepFrames(240, kFrame);
    platform::Vector3 d = camera->position() - centre();
    d.y = 0;
    EXPECT_NEAR(d.Magnitude(), 30, 3) << row.level;
    const float before = Bearing(camera->position(), centre());
    world().StepFrames(120, kFrame);
    const float turned = std::remainder(Bearing(camera->position(), centre()) - before, 360.0f);
    EXPECT_NEAR(std::abs(turned), 20, 5) << row.level;

    platform::GameObject* lose = Named("BossLoseScreen");
    ASSERT_NE(lose, nullptr) << row.level << ": the lose screen";
    platform::Transform* restart = lose->transform().Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    // RESTART loads the level the player's plan is on (a boss level's own scene in a real run) anew.
    const platform::Ref<BossGameplay_Manager> lost(&m);
    const std::string planned = root->main.levelsData->GetCurrentLevel();
    ASSERT_TRUE(platform::ui::Click(restart->gameObject()));
    ASSERT_TRUE(StepUntil([&] {
        const platform::Scene* active = world().scenes().GetActiveScene();
        return !lost && active && active->name() == planned;
    }, 600)) << row.level << ": restarted";
}

INSTANTIATE_TEST_SUITE_P(EveryBossLevel, BossWreckToLossTest,
                         ::testing::Values(Wreck{"Level Boss 1", nullptr}, Wreck{content::kDragonLevel, ByDragon},
                                           Wreck{content::kHorseRiderLevel, nullptr},
                                           Wreck{content::kGenieLevel, nullptr},
                                           Wreck{content::kLaserManLevel, ByLaser}),
                         [](const ::testing::TestParamInfo<Wreck>& info) {
                             std::string name = info.param.level;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
