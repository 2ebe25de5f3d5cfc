// The boss level played through its controls: the level's start, the fight's
// start, the aim; a well-aimed fight is won and paid once, an idle one lost to
// the boss at the last tower.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_camera_controller.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_particles_pool_system.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "content/tests/boss_fight_fixture.h"
#include "content/templates/level_canvas.h"
#include "content/templates/special_units.h"
#include "framework/flow/game_manager.h"
#include "level_ui/controls/ui_buy_button.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/ui_builder.h"

namespace {

using boss_testing::kFrame;
// Plays the first boss level through its buttons, its volleys and the manager's own calls, then
// checks the outcome in the saves, the screens found by name and the log. SetUp loads the level
// for each test, and the fight begins only when a test starts it. WinTheFight and HeroFigures
// bring the level to a common point, a won fight or a fight with its hero figures, from which
// several tests go on. Payments are compared with the balance read before the fight, so the saved
// amount at the start does not matter.
constexpr const char* kBossLevel = "Level Boss 1";

class BossLevelTest : public boss_testing::BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        LoadFight(kBossLevel);
    }
    // A fight whose first volley kills the boss; the win screen's dial shows
    // with the chance given.
    void WinTheFight(float rouletteChance) {
        StartFight();
        BossGameplay_Manager& m = Manager();
        // The chance is set before the volley, so it is in place when the win screen comes up: 0
        // leads to the next button at once, 1 to the dial.
        BossGameplay_UIManager::Instance->_winObject->GetComponent<Keldrath_Game::UI::UIRouletteChance>()->chance =
            rouletteChance;
        // With half a point of health left, one volley is enough to end the fight.
        m._bossGameplayBosses.front()->_currentHealthPoints = 0.5f;
        ASSERT_TRUE(StepUntil([&] { return m._aimingPhaze; }, 300)) << "the main figure gets ready";
        AimedVolley();
        EXPECT_TRUE(m._SlowMotionOn);
        ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 3000));
        EXPECT_TRUE(m._playerWin);
        // Slow motion starts with the volley and must be over by the time the level is finished.
        EXPECT_FALSE(m._SlowMotionOn);
    }
    // The hammer hero selected, lent or neither, its board unit kept or
    // gone, then the fight's start: the hero figures it brought.
    std::vector<BossGameplay_Player*> HeroFigures(bool select, bool lend, bool dropUnit, int& unitArrows) {
        auto* heroes = Heroes::HeroesManager::Instance.get();
        EXPECT_NE(heroes, nullptr);
        if (!heroes) return {};
        // A loan is for the level of the completed count it was made at (none at 0).
        if (lend) root->main.saves->SetPref(Prefs::CompletedLevels, 13);
        // The loan comes after the completed count is saved, because it is tied to the count it
        // finds. Without a loan a null hero is passed.
        heroes->AddOneTryHero(lend ? heroes->GetHeroByID(content::kHammerHeroId) : nullptr);
        if (select) heroes->SpawnBaseHero(content::kHammerHeroId);
        world().StepFrames(5, kFrame);
        auto* board = Keldrath_Game::Merger::Instance.get();
        unitArrows = 0;
        // With no board or no hero on it, unit is null and unitArrows stays 0, which callers can
        // tell from a real count.
        if (auto* unit = board ? board->SpawnedHero() : nullptr) {
            if (auto* data = unit->gameObject().GetComponent<Keldrath_Game::Gameplay::ArrowmanData>())
                unitArrows = data->arrowsCount;
            // The unit's projectiles are read above, before it is destroyed, so the count is still
            // returned for a dropped unit.
            if (dropUnit) world().Destroy(unit->gameObject());
        }
        // The frames between the unit's removal and the fight's start let the board settle, so the
        // start sees it without the unit.
        world().StepFrames(2, kFrame);
        PressFightStart();
        std::vector<BossGameplay_Player*> found;
        // The figures stay owned by the manager; the pointers returned are good only while its
        // fight is loaded.
        for (auto& p : Manager()._Players)
            if (p && p->_isHero) found.push_back(p.get());
        return found;
    }
    int LogLines(std::string_view fragment) {
        int n = 0;
        // Counts log entries, not occurrences: an entry that holds the fragment twice adds 1.
        for (const auto& e : world().log().Entries()) n += e.message.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(BossLevelTest, TheSceneHoldsItsFightAtCreation) {
    BossGameplay_Manager& m = Manager();
    EXPECT_EQ(m._bossGameplayBosses.size(), 1u);
    EXPECT_EQ(m.StartTowersCount, 3);
    // The projectile pools are full while the stage is still Merge, before any fight has started.
    EXPECT_EQ(m.PoolOf(0).Size(), 200u);
    EXPECT_EQ(m.PoolOf(7).Size(), 200u);
    EXPECT_EQ(m.Stage(), BossGameplay_Manager::GameStage::Merge);
    EXPECT_NE(m.GetMainCamera(), nullptr);
}

TEST_F(BossLevelTest, TheMainArrowsKillWinsAtTheLastLandingAndTheWinIsPaidOnce) {
    const int coins = root->main.saves->GetInt(Prefs::Points);
    const int completed = root->main.saves->GetInt(Prefs::CompletedLevels);
    WinTheFight(0);
    BossGameplay_Manager& m = Manager();
    ASSERT_TRUE(StepUntil([&] { return Named("NextButton") && Named("BossWinScreen"); }, 200));
    EXPECT_EQ(root->main.saves->GetInt(Prefs::CompletedLevels), completed + 1);
    const int reward = m.LevelSettings()->cachedReward.coinsCount;
    // With a reward of 0 the balance checks below would hold even if nothing was paid.
    ASSERT_GT(reward, 0);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + reward) << "paid as the screen shows";
    ASSERT_TRUE(platform::ui::Click(*Named("NextButton")));
    // The coins came with the screen, so the click must leave the balance as it was.
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + reward) << "and not again";
    world().StepFrames(120, kFrame);
    EXPECT_FALSE(BossGameplay_Manager::Instance) << "the next scene";
    // The time scale and the fixed step belong to the world and outlast the scene, so what slow
    // motion did to them must be undone by now.
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.02f);
}

// Each hit moves the red fill at once and sends the white after it from where it stands;
// the landings' effects come from the rings the scene made, which hold a whole volley.
TEST_F(BossLevelTest, AVolleyLeavesTheWhiteFillOnTheRedAndItsEffectsInTheRingsMadeAtTheStart) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    BossGameplay_ParticlesPoolSystem& effects = m.GetParticlesPoolSystem();
    const platform::ObjectTemplate* kinds[] = {m.OnArrowHitGroundFX(), m.OnArrowHitTowerFX(), m.OnArrowHitBossFX(),
                                               m.OnArrowHitBossHeadFX()};
    std::vector<std::size_t> made;
    // The counts are taken before the first volley; an equal count at the end means that no effect
    // had to be made during the fight.
    for (const auto* kind : kinds) made.push_back(effects.CountOf(*kind));
    BossGameplay_Boss& boss = *m._bossGameplayBosses.front();
    // The second volley matters because its bars start from where the first one left them, not
    // from full.
    for (int volley = 0; volley < 2; ++volley) {
        ASSERT_TRUE(StepUntil([&] { return m._aimingPhaze; }, 600)) << "the main figure gets ready";
        const float before = boss._currentHealthPoints;
        AimedVolley();
        // The end of slow motion marks the volley as landed; the half second after it gives the
        // white fill time to reach the red one.
        ASSERT_TRUE(StepUntil([&] { return !m._SlowMotionOn; }, 3000));
        world().StepFrames(30, kFrame);
        // Without a hit both fills would stay equal and the checks below would show nothing.
        ASSERT_LT(boss._currentHealthPoints, before) << "volley " << volley << " hit";
        const float red = boss._hpRedImage->fillAmount();
        // The fill is the share of health left: 75 of 100 points shows as 0.75.
        EXPECT_NEAR(red, boss._currentHealthPoints / boss._healthPoints, 1e-4f);
        EXPECT_FLOAT_EQ(boss._hpWhiteImage->fillAmount(), red) << "volley " << volley;
    }
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(effects.CountOf(*kinds[i]), made[i]) << "effect " << i;
}

TEST_F(BossLevelTest, TheWinScreensDialOffersTheLevelsCoinsByTheSettingsMultiplier) {
    const int coins = root->main.saves->GetInt(Prefs::Points);
    WinTheFight(1);
    BossGameplay_Manager& m = Manager();
    ASSERT_TRUE(StepUntil([&] { return Named("Roulette") != nullptr; }, 200));
    // While the dial is up there is no next button; it comes only after the offer is declined
    // further down.
    EXPECT_EQ(Named("NextButton"), nullptr);
    const int reward = m.LevelSettings()->cachedReward.coinsCount;
    // The plain reward is already paid here, and the dial only offers more on top.
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + reward);
    world().StepFrames(2, kFrame);
    auto* logic = Named("Dial")->GetComponent<Keldrath_Game::UI::UIRouletteLogic>();
    // The cast drops the fraction: a multiplier of 2.5 on 25 coins makes 62.5 and is shown as 62.
    const std::string shown = std::to_string(static_cast<int>(m.LevelSettings()->Multiply() * reward));
    // The space after the number keeps a longer one out: 62 must not match a text that begins with
    // 620.
    EXPECT_TRUE(logic->text->text().starts_with(shown + " ")) << logic->text->text();
    ASSERT_TRUE(StepUntil([&] { return Named("NoThanks") != nullptr; }, 60 * 10));
    ASSERT_TRUE(platform::ui::Click(*Named("NoThanks")));
    ASSERT_TRUE(StepUntil([&] { return Named("NextButton") != nullptr; }, 120));
    // Declining pays nothing more and takes nothing back.
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + reward);
}

TEST_F(BossLevelTest, AFightThatEndsBeforeItsRewardWasFetchedSaysSo) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    // Clearing the flag makes the reward look as if it had not arrived, and wrecking every tower
    // by hand then ends the fight at once.
    m.LevelSettings()->fetched = false;
    BossGameplay_Boss* boss = m._bossGameplayBosses.front().get();
    while (!m._bossGameplayTowers.empty()) m.DestroyTower(*m._bossGameplayTowers.front(), *boss);
    // One line is wanted for the whole fight, however many towers fell.
    EXPECT_EQ(LogLines("before the level's reward was fetched"), 1);
}

TEST_F(BossLevelTest, AFightWithoutVolleysIsLostAtTheLastTowerAndPaysHalfTheReward) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    const int coins = root->main.saves->GetInt(Prefs::Points);
    // Nobody shoots a volley here; the three minutes are an upper limit, and the wait ends as soon
    // as the level is finished.
    ASSERT_TRUE(StepUntil([&] { return m._levelIsFinished; }, 60 * 180)) << "the boss wrecks every tower";
    EXPECT_FALSE(m._playerWin);
    EXPECT_EQ(m.GetAliveTowersCount(), 0);
    // The sum comes from the same function the screen's class offers, so its rounding of an odd
    // reward need not be repeated here.
    const int paid = BossGameplay_UIManager::LossCoins(m.LevelSettings()->cachedReward.coinsCount);
    EXPECT_EQ(root->main.saves->GetInt(Prefs::Points), coins + paid);
    ASSERT_TRUE(StepUntil([&] { return Named("BossLoseScreen") != nullptr; }, 200));
    EXPECT_NE(Named("RestartButton"), nullptr);
}

TEST_F(BossLevelTest, TheFightsStartIsHeardByTheBoardStageButtonWhichHides) {
    platform::GameObject* holder = Named(content::kPitButtonName);
    ASSERT_NE(holder, nullptr);
    auto* pit = holder->GetComponent<Keldrath_Game::UI::UIBuyPitButton>();
    int changes = 0;
    // The counter is added after the level has loaded, so it counts the changes made by the
    // fight's start alone.
    BossGameplay_Manager::OnStageChange.Add([&] { ++changes; });
    PressFightStart();
    ASSERT_TRUE(Manager()._gameplayStarted);
    EXPECT_EQ(changes, 1);
    // The button is shown again by hand, so that its hiding can come only from the stage set on
    // the next line.
    pit->button->SetActive(true);
    Manager().SetStage(BossGameplay_Manager::GameStage::Play);
    EXPECT_FALSE(pit->button->activeSelf()) << "the button hears the stage";
}

// The lobby's battle button leads into the opening show with the level's merge
// start still up: the fight's start replaces it, and the fight shows no second start.
TEST_F(BossLevelTest, TheFightsStartTakesThePlaceOfTheLevelsStart) {
    ASSERT_TRUE(StepUntil([&] { return Named(content::kStartButtonName) != nullptr; }, 120));
    auto* board = Keldrath_Game::Merger::Instance.get();
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 4; ++i) board->AddUnit(true, 3, EUnitNation::NoNation);
    // Called directly in place of the lobby's way in; the level's start button is already up, as
    // awaited above.
    BossGameplay_UIManager::Instance->OnBossSceneShowed();
    ASSERT_TRUE(StepUntil([&] { return Named("FightButton") != nullptr; }, 400));
    EXPECT_EQ(Named(content::kStartButtonName), nullptr);
    ASSERT_TRUE(platform::ui::Click(*Named("FightButton")));
    ASSERT_TRUE(Manager()._gameplayStarted);
    // One more second is stepped, because a second start button could also appear late.
    world().StepFrames(60, kFrame);
    EXPECT_EQ(Named(content::kStartButtonName), nullptr);
}

TEST_F(BossLevelTest, WithoutALobbyTheOpeningShowRunsOnceOnTheLevelsStart) {
    PressFightStart();
    ASSERT_TRUE(Manager()._gameplayStarted);
    if (auto* gm = Template::Managers::GameManager::Instance.get())
        gm->GameStateChange(Template::Managers::GameStage::Game);
    BossGameplay_UIManager::Instance->OnBossSceneShowed();
    // The stage change and the direct call both come after the fight's start, yet only one line
    // may name the show.
    EXPECT_EQ(LogLines("OnBossSceneShowed"), 1);
}

TEST_F(BossLevelTest, ABoardWithoutAFigureForItsArchersKeepsTheFightWaiting) {
    BossGameplay_Manager& m = Manager();
    auto data = std::make_shared<Template::Scriptable::GameDataObject>();
    // With no figures in the data, the search for one fails for whatever archer stands on the
    // board, and the start must be given up as a whole: the stage stays Merge.
    data->bossUnits = {};
    m.gameData = data;
    PressFightStart();
    EXPECT_FALSE(m._gameplayStarted);
    EXPECT_EQ(m.Stage(), BossGameplay_Manager::GameStage::Merge);
    // At least one line and not exactly one, since several archers may lack a figure.
    EXPECT_GE(LogLines("no figure for an archer of level 3"), 1);
    EXPECT_GE(LogLines("the fight waits"), 1);
}

TEST_F(BossLevelTest, AMainFigurePastTheAuthoredAimPointsTakesTheLast) {
    BossGameplay_Manager& m = Manager();
    // Checked before the cut to two, because resizing a shorter list would fill it up with empty
    // entries.
    ASSERT_GE(m._aimCameraTransform.size(), 2u);
    m._aimCameraTransform.resize(2);
    StartFight();
    // A level of 3 or more has no aim point of its own among the two left, which is the case
    // wanted here.
    ASSERT_GE(m._MainPlayer->_level, 3);
    EXPECT_EQ(m.GetMainAimCameraTransform.get(), m._aimCameraTransform.back().get());
}

TEST_F(BossLevelTest, ALossOrbitsTheBossWithoutAMidSpineAroundItsRoot) {
    StartFight();
    BossGameplay_Manager& m = Manager();
    BossGameplay_Boss* boss = m._bossGameplayBosses.front().get();
    // Without the spine the camera has to fall back on the boss's root as its centre.
    boss->_middleSpineTransform = nullptr;
    // Far from the world's origin, where an orbit without a centre would go.
    boss->transform().SetPosition(boss->transform().position() + platform::Vector3{0, 0, 40});
    while (!m._bossGameplayTowers.empty()) m.DestroyTower(*m._bossGameplayTowers.front(), *boss);
    ASSERT_TRUE(m._levelIsFinished);
    ASSERT_FALSE(m._playerWin);
    world().StepFrames(240, kFrame);
    platform::Vector3 d = m._bossGameplayCameraController->mainCameraParentTransform()->position() -
                          boss->transform().position();
    // The height is dropped, so only the distance along the ground counts; it must lie between 27
    // and 33.
    d.y = 0;
    EXPECT_NEAR(d.Magnitude(), 30, 3);
}

TEST_F(BossLevelTest, TheLobbyFindsTheFightAndItsBastionOnlyWhileTheBossSceneIsLoaded) {
    Lobby::LobbyLinks& lobby = Lobby::LobbyLinks::Get();
    // Both hooks have to be filled in before they are called below.
    ASSERT_TRUE(lobby.bossFightPresent && lobby.bossBastion);
    EXPECT_TRUE(lobby.bossFightPresent());
    ASSERT_NE(Manager().PlayerBastion(), nullptr);
    EXPECT_EQ(lobby.bossBastion(), &Manager().PlayerBastion()->gameObject());
    world().scenes().LoadScene("Level 1");
    world().StepFrames(3, kFrame);
    // The links are reached through the same reference after the scene has changed, so they must
    // answer for what is loaded now and not for what they found before.
    EXPECT_FALSE(lobby.bossFightPresent());
    EXPECT_EQ(lobby.bossBastion(), nullptr);
}

TEST_F(BossLevelTest, TheSelectedHeroJoinsTheFightWithItsBoardUnitsProjectiles) {
    int unitArrows = 0;
    const auto figures = HeroFigures(true, false, false, unitArrows);
    ASSERT_EQ(figures.size(), 1u);
    // Rules out the 0 that stands for a unit not found, so the figure's count is compared with a
    // real one.
    ASSERT_GT(unitArrows, 0);
    EXPECT_EQ(figures.front()->_arrowsCount, unitArrows);
    EXPECT_EQ(LogLines("Hero arrows count: " + std::to_string(unitArrows)), 1);
}

TEST_F(BossLevelTest, ALentHeroWithoutASelectedOneBringsNoFigureAndSaysSo) {
    int unitArrows = 0;
    EXPECT_TRUE(HeroFigures(false, true, false, unitArrows).empty());
    // The missing figure is only logged; it does not hold the fight back.
    EXPECT_TRUE(Manager()._gameplayStarted);
    EXPECT_EQ(LogLines("none is selected"), 1);
}

TEST_F(BossLevelTest, AHeroWhoseBoardUnitIsGoneThrowsOneProjectileAndSaysSo) {
    int unitArrows = 0;
    const auto figures = HeroFigures(true, false, true, unitArrows);
    ASSERT_EQ(figures.size(), 1u);
    // The unit was destroyed before the start, so its count can no longer be taken over and the
    // figure gets 1.
    EXPECT_EQ(figures.front()->_arrowsCount, 1);
    EXPECT_EQ(LogLines("has no board unit"), 1);
}

}  // namespace
