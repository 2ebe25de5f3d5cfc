// The crowd archery bonus level in its scene: the start, the watcher's win
// and loss, the bow's cooldown, the ring of arrows and the final screen's pay.
#include "bonus/crowd/bonus_level3_arrow.h"
#include "bonus/crowd/bonus_level3_arrow_pool.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_enemy.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "bonus/crowd/bonus_level3_shoot_controller.h"
#include "bonus/crowd/bonus_level3_ui_bonus_roulette.h"
#include "bonus/crowd/bonus_level3_ui_final_screen.h"
#include "bonus/crowd/bonus_level3_ui_manager.h"
#include "content/bonus/bonus_level3_scene.h"
#include "content/tests/fight_fixture.h"
#include "framework/particles/global_particles_pool.h"
#include "platform/ui/text.h"

namespace {

using namespace fight_testing;
using namespace Bonus_Level_3;
using State = BonusLevel3_Manager::EBonusLevelState;

// The pointers below are raw and set only by Load, so each test calls Load before it touches them.
// Loading again points them at the new scene's objects.
class CrowdBonusTest : public FightTest {
protected:
    // An ASSERT here leaves only this helper and not the calling test, which would then go on with
    // a null manager.
    void Load(bool emptyCrowd = false) {
        world().scenes().LoadScene(content::kBonusLevel3Scene);
        manager = world().FindObjectOfType<BonusLevel3_Manager>();
        ASSERT_NE(manager, nullptr);
        crowd = manager->crowdManager.get();
        // Done before the first step, so the level's first frame already sees no runners. Clearing
        // the list alone would leave the unit objects active in the scene.
        if (emptyCrowd) {
            for (auto& unit : crowd->units) unit->gameObject().SetActive(false);
            crowd->units.clear();
        }
        screen = manager->UIManager->win.get();
        world().Step(kFrame);
    }
    void TapToStart() { Tap({540, 900}); }
    // Returns a fresh copy in the crowd's order, so a caller can fell runners while looping over
    // it without holding on to the crowd's own list.
    std::vector<BonusLevel3_Enemy*> Enemies() {
        std::vector<BonusLevel3_Enemy*> out;
        for (auto& u : crowd->units) out.push_back(u.get());
        return out;
    }
    // An unset label reads as an empty string, so a missing one fails the comparison instead of
    // crashing the test.
    std::string Text(const platform::Ref<platform::Text>& t) { return t ? t->text() : std::string(); }
    BonusLevel3_Manager* manager = nullptr;
    BonusLevel3_CrowdManager* crowd = nullptr;
    BonusLevel3_UIFinalScreen* screen = nullptr;
};

TEST_F(CrowdBonusTest, ATapStartsTheCrowdAndAllDownWinsWithTheScaledMoney) {
    saves().SetPref(Prefs::Points, 0);
    saves().SetPref(Prefs::PlayedBonusesCount, 0);
    Load();
    world().StepSeconds(1);
    EXPECT_EQ(manager->LevelState(), State::WaitForStart);
    const platform::Vector3 before = Enemies().front()->transform().position();
    TapToStart();
    EXPECT_EQ(manager->LevelState(), State::Game);
    world().StepSeconds(1);
    // Runners advance towards lower z.
    EXPECT_LT(Enemies().front()->transform().position().z, before.z);
    ASSERT_EQ(Enemies().size(), 7u);
    for (BonusLevel3_Enemy* e : Enemies()) e->Damage(1);
    world().Step(kFrame);
    EXPECT_EQ(manager->LevelState(), State::End);
    world().StepSeconds(2.1f);
    // Seven of 35 at 1.2: 245 collected, 294 paid at once.
    EXPECT_EQ(screen->Money(), 294);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 294);
    EXPECT_EQ(saves().GetInt(Prefs::PlayedBonusesCount), 1);
    world().StepSeconds(2.5f);
    EXPECT_EQ(Text(screen->moneyCollectedText), "<sprite=15>Collected 245");
    EXPECT_EQ(Text(screen->moneyAdded), "+294");
    // The factor applies to the whole reward, and the 294 already paid counts towards it: 294 × 3
    // = 882, so this call adds 588.
    screen->UpdateReward(3);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 882);
    EXPECT_EQ(Text(screen->moneyAdded), "+882");
}

TEST_F(CrowdBonusTest, ARunnerAtTheArcherLosesAndPaysHalf) {
    saves().SetPref(Prefs::Points, 0);
    Load();
    TapToStart();
    // A fallen runner lying at the target causes no loss.
    BonusLevel3_Enemy& fallen = *Enemies()[0];
    fallen.Damage(1);
    fallen.transform().SetPosition(crowd->target->position());
    world().StepFrames(3);
    EXPECT_EQ(manager->LevelState(), State::Game);
    // Fells indexes 1 to 5 and leaves the last runner to reach the target. The list is read again
    // on each pass, so the indexes hold only because fallen runners stay in it.
    for (std::size_t i = 1; i < Enemies().size() - 1; ++i) Enemies()[i]->Damage(1);
    ASSERT_TRUE(StepUntil([&] { return manager->LevelState() == State::End; }, 60 * 40));
    world().StepSeconds(2.1f);
    // Six of seven fell: 6 × 35 × 1.2 = 252, halved.
    EXPECT_EQ(screen->Money(), 126);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 126);
    world().StepSeconds(2);
    // A loss shows the next button without the roulette, so the halved pay is not multiplied.
    EXPECT_TRUE(screen->defeat->activeSelf());
    EXPECT_TRUE(screen->nextButton->activeSelf());
    EXPECT_FALSE(screen->roulette->gameObject().activeSelf());
}

TEST_F(CrowdBonusTest, AnEmptyCrowdIsWonAtTheFirstPhysicsStep) {
    // There is no tap here: the level has to end without ever being started by the player.
    Load(true);
    world().StepFrames(1, 0.02f);  // the first physics step
    EXPECT_EQ(manager->LevelState(), State::End);
}

TEST_F(CrowdBonusTest, TheDevelopersKeysWorkOnlyInADeveloperBuild) {
    for (const bool dev : {false, true}) {
        // Set before the load, so the whole life of the level runs under one setting.
        root->devBuild = dev;
        Load();
        world().input().PressKey(platform::KeyCode::F);
        // Frames of one physics step each: the step after the press sees it.
        world().StepFrames(2, 0.02f);
        EXPECT_EQ(manager->LevelState() == State::End, dev) << dev;
        // The key must be up before the next pass, or its press would not be a new one.
        world().input().ReleaseKey(platform::KeyCode::F);
        world().StepFrames(1);
    }
    root->devBuild = false;
}

TEST_F(CrowdBonusTest, HoldingFiresAtOnceThenOncePerCooldownFromARingOfFifty) {
    Load();
    BonusLevel3_ShootController& bow = *manager->shootController;
    BonusLevel3_ArrowPool& pool = *bow.pool;
    EXPECT_EQ(pool.Count(), BonusLevel3_ArrowPool::kArrows);
    TapToStart();
    world().StepSeconds(1.5f);
    platform::Input& input = world().input();
    input.SetPointer({540, 700});
    input.PressPointer();
    // Shorter than the cooldown, so only the immediate shot can have been fired.
    world().StepSeconds(0.1f);
    EXPECT_EQ(bow.Shots(), 1);
    // The button has now been held for 0.4 s: the second shot fell due at 0.25 s, and a third
    // would need 0.5 s.
    world().StepSeconds(0.3f);  // one cooldown of 0.25 s since
    EXPECT_EQ(bow.Shots(), 2);
    input.ReleasePointer();
    world().StepSeconds(1);
    EXPECT_EQ(bow.Shots(), 2);
    // The 51st arrow is the first one again.
    BonusLevel3_Arrow* first = pool.GetArrow();
    // Starts at 1 because the arrow above was the first of the fifty; these are the other 49. The
    // ring may start anywhere, since the shots above have already moved it on.
    for (int i = 1; i < BonusLevel3_ArrowPool::kArrows; ++i) (void)pool.GetArrow();
    EXPECT_EQ(pool.GetArrow(), first);
    EXPECT_EQ(pool.Count(), BonusLevel3_ArrowPool::kArrows);
}

TEST_F(CrowdBonusTest, TheCollectedLabelKeepsTheMoneyOfTheMomentItOpened) {
    saves().SetPref(Prefs::PlayedBonusesCount, 0);
    Load();
    TapToStart();
    auto enemies = Enemies();
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i) enemies[i]->Damage(1);
    // Opened with six down: 6 × 35 = 210 collected and 210 × 1.2 = 252 to pay. Counting the
    // seventh, felled afterwards, would give 245 and 294.
    screen->Show(true);
    enemies.back()->Damage(1);  // an arrow still in flight
    world().StepSeconds(1.6f);
    EXPECT_EQ(Text(screen->moneyCollectedText), "<sprite=15>Collected 210");
    EXPECT_EQ(screen->Money(), 252);
}

TEST_F(CrowdBonusTest, BloodGoesBackToTheSharedPoolAtTheEnd) {
    Load();
    TapToStart();
    // The particles are taken and never handed back here, so only the end of the level can return
    // them.
    for (int i = 0; i < 3; ++i) ASSERT_NE(GlobalParticlesPool::GetParticle(PoolType::BloodNormal), nullptr);
    for (BonusLevel3_Enemy* e : Enemies()) e->Damage(1);
    world().StepFrames(2);
    const auto* pool = GlobalParticlesPool::Instance.get();
    ASSERT_NE(pool, nullptr);
    // Goes through the pools of every type, not just the blood, so a particle of another kind left
    // out fails too.
    for (const auto& p : pool->poolList) EXPECT_TRUE(p.actived.empty()) << static_cast<int>(p.poolType);
}

}  // namespace
