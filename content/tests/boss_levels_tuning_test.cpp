// Each later region's boss level is tuned like the first: a player whose
// volleys go at the nearest standing boss's trunk wins in four to eight.
#include <gtest/gtest.h>

#include "content/scenes/boss_scene.h"
#include "content/tests/boss_fight_fixture.h"

namespace {

using boss_testing::kFrame;

class BossLevelsTuningTest : public boss_testing::BossFightTest {
protected:
    // Volleys until the fight ended; the fight's outcome in `won`.
    int VolleysToTheEnd(bool& won) {
        BossGameplay_Manager& m = Manager();
        int volleys = 0;
        while (!m._levelIsFinished && volleys < 20) {
            if (!StepUntil([&] { return m._aimingPhaze || m._levelIsFinished; }, 60 * 20) || m._levelIsFinished) break;
            BossGameplay_Boss* target = nullptr;
            for (auto& b : m._bossGameplayBosses)
                if (b && !b->IsDead()) {
                    target = b.get();
                    break;
                }
            if (!target) break;
            AimedVolleyAt(target->GetMiddleSpineTransform()->position());
            ++volleys;
            world().StepFrames(2, kFrame);
        }
        StepUntil([&] { return m._levelIsFinished; }, 60 * 20);
        won = m._levelIsFinished && m._playerWin;
        return volleys;
    }
};

TEST_F(BossLevelsTuningTest, VolleysAtTheBossWinEachLaterBossLevelInFourToEightVolleys) {
    for (const char* level : {content::kDragonLevel, content::kHorseRiderLevel, content::kGenieLevel, content::kLaserManLevel}) {
        LoadFight(level);
        StartFight();
        bool won = false;
        const int volleys = VolleysToTheEnd(won);
        EXPECT_TRUE(won) << level;
        EXPECT_GE(volleys, 4) << level;
        EXPECT_LE(volleys, 8) << level;
    }
}

}  // namespace
