// The boss level played through its controls: the level's start, the fight's
// start, the aim; a well-aimed fight is won and paid once, an idle one lost to
// the boss at the last tower.
#include <gtest/gtest.h>

#include <string>

#include "battle/merge/merger.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "content/game_content.h"
#include "content/templates/level_canvas.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/ui_builder.h"
#include "services/tests/consent_answers.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kBossLevel = "Level Boss 1";

class BossLevelTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        services_testing::StoreConsentAnswers(world());
        content::RegisterGameContent(world());
        root = Template::Scriptable::GameDataObject::GetData();
        root->main.startByTap = false;
        root->main.saves->SetPref(Prefs::TutorEnd, true);
        world().scenes().LoadScene(kBossLevel);
        world().StepFrames(3, kFrame);
    }
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) world().Step(kFrame);
        return pred();
    }
    BossGameplay_Manager& Manager() { return *BossGameplay_Manager::Instance.get(); }
    platform::GameObject* Named(const std::string& name) {
        platform::GameObject* found = nullptr;
        world().ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name) found = &o;
        }, false);
        return found;
    }
    // Presses the level's start, then the fight's once it shows.
    void StartFight() {
        ASSERT_TRUE(StepUntil([&] { return Named(content::kStartButtonName) != nullptr; }, 120));
        // The board this level's player brings: a few archers of the region's end.
        auto* board = Keldrath_Game::Merger::Instance.get();
        ASSERT_NE(board, nullptr);
        for (int i = 0; i < 4; ++i) board->AddUnit(true, 3, EUnitNation::NoNation);
        world().StepFrames(10, kFrame);
        ASSERT_TRUE(platform::ui::Click(*Named(content::kStartButtonName)));
        ASSERT_TRUE(StepUntil([&] { return Named("FightButton") != nullptr; }, 400)) << "the fight's start shows";
        ASSERT_TRUE(platform::ui::Click(*Named("FightButton")));
        ASSERT_TRUE(Manager()._gameplayStarted);
    }
    // One volley aimed straight at the boss's trunk.
    void AimedVolley() {
        BossGameplay_Manager& m = Manager();
        m.StartAimButtonPointerDown();
        platform::Transform* parent = m._bossGameplayCameraController->mainCameraParentTransform();
        BossGameplay_Boss* boss = m._bossGameplayBosses.front().get();
        const platform::Vector3 from = m._MainPlayer->transform().position();
        const platform::Vector3 to = boss->GetMiddleSpineTransform()->position();
        parent->SetRotation(platform::Quaternion::LookRotation(to - from));
        m.StartAimButtonPointerUp();
    }
    std::shared_ptr<Template::Scriptable::GameDataObject> root;
};

TEST_F(BossLevelTest, TheSceneHoldsItsFightAtCreation) {
    BossGameplay_Manager& m = Manager();
    EXPECT_EQ(m._bossGameplayBosses.size(), 1u);
    EXPECT_EQ(m.StartTowersCount, 3);
    EXPECT_EQ(m.PoolOf(0).Size(), 200u);
    EXPECT_EQ(m.PoolOf(7).Size(), 200u);
    EXPECT_EQ(m.Stage(), BossGameplay_Manager::GameStage::Merge);
    EXPECT_NE(m.GetMainCamera(), nullptr);
}

TEST_F(BossLevelTest, TheMainArrowsKillWinsAtTheLastLandingAndTheWinIsPaidOnce) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    m._bossGameplayBosses.front()->_currentHealthPoints = 0.5f;
    const int completed = root->main.saves->GetInt(Prefs::CompletedLevels);
    ASSERT_TRUE(StepUntil([&] { return m._aimingPhaze; }, 300)) << "the main figure gets ready";
    AimedVolley();
    EXPECT_TRUE(m._SlowMotionOn);
    ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 3000));
    EXPECT_TRUE(m._playerWin);
    EXPECT_FALSE(m._SlowMotionOn);
    ASSERT_TRUE(StepUntil([&] { return Named("NextButton") && Named("BossWinScreen"); }, 200));
    EXPECT_EQ(root->main.saves->GetInt(Prefs::CompletedLevels), completed + 1);
    const int coins = root->main.saves->GetInt(Prefs::Points);
    const int reward = m.LevelSettings()->cachedReward.coinsCount;
    ASSERT_TRUE(platform::ui::Click(*Named("NextButton")));
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + reward);
    world().StepFrames(120, kFrame);
    EXPECT_FALSE(BossGameplay_Manager::Instance) << "the next scene";
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.02f);
}

TEST_F(BossLevelTest, AFightWithoutVolleysIsLostAtTheLastTowerAndPaysHalfTheReward) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    const int coins = root->main.saves->GetInt(Prefs::Points);
    ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 60 * 180)) << "the boss wrecks every tower";
    EXPECT_FALSE(m._playerWin);
    EXPECT_EQ(m.GetAliveTowersCount(), 0);
    const int paid = BossGameplay_UIManager::LossCoins(m.LevelSettings()->cachedReward.coinsCount);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + paid);
    ASSERT_TRUE(StepUntil([&] { return Named("BossLoseScreen") != nullptr; }, 200));
    EXPECT_NE(Named("RestartButton"), nullptr);
}

}  // namespace
