// A level scene run to its end through the screen manager: the win and lose
// screens, the payment, the chain of level-end offers in order, and the next
// level scene with the save written.
#include <string>

#include "flow_fixture.h"
#include "lobby_pass.h"
#include "framework/config/config_assets.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/saves_data_object_json.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "level_ui/level_end/ui_roulette_logic.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/testing/scripted_analytics.h"
#include "platform/testing/scripted_remote_config.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "services/ads/analytics_manager.h"
#include "services/windows/rate_us_window.h"

namespace {

using flow_testing::FlowTest;
using flow_testing::kFrame;
using Keldrath_Game::UI::RateUsWindow;
using Keldrath_Game::UI::UIKeyCounter;
using Template::Managers::UIManager;

// Drives the end of a level through the screen manager, with scripted ads, analytics and remote
// config in place of live services. SetUp installs those services, StartLevel loads the level that
// the saved progress names, WinAndShowScreen brings up the paid win screen, and PressNext moves
// the chain of offers on by one press. An ad does not become ready or close by itself: the test
// delivers both, so it decides how long the level waits. saves() shows the values in memory, while
// FileInt shows what has been written to the save file.
class LevelEndChainTest : public FlowTest {
protected:
    void SetUp() override {
        // The base comes first: it registers the game content and checks that the saves and the
        // level plan are there, which the helpers below rely on.
        FlowTest::SetUp();
        auto& services = platform::ServicesOf(world());
        ads = &services.Install<platform::ScriptedAdMediation>(world().dispatcher());
        analytics = &services.Install<platform::ScriptedAnalytics>(world().dispatcher());
        auto& remote = services.Install<platform::ScriptedRemoteConfig>(world().dispatcher());
        // A short cooldown keeps the runs short; the rule itself is the same.
        remote.SetRemote("interstitial_cooldown", std::int64_t{1});
        // The same unit id is used to make the interstitial ready and later to report it closed,
        // so both reach the ad the game asks for.
        unit = services.keys().interstitialAdUnitAndroid;
        if (registerBonus)
            world().scenes().Register("BonusLevel1", [](platform::Scene& scene) { scene.CreateObject("Bonus"); });
    }
    // Read during SetUp, so a derived fixture has to change it before calling this class's SetUp;
    // a change inside a test body comes too late.
    bool registerBonus = true;

    // The level the saved progress names, loaded as the boot does it, with
    // the ad SDK up and an interstitial ready.
    void StartLevel(int completedLevels, int keys) {
        (void)saves().SetPref(Prefs::CompletedLevels, completedLevels);
        (void)saves().SetPref(Prefs::KeysCount, keys);
        (void)saves().SetPref(Prefs::Points, 100);
        (void)GameManager::LoadLevel(gameData_, false);
        world().Step(kFrame);
        // Handed on through a field, as the ASSERT macros need a function that returns void.
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        // The order matters: the SDK has to be started by the wait before it can report itself
        // ready, and the ad is offered only after a frame has handled that report.
        ads->DeliverInitialized();
        world().Step(kFrame);
        ads->SetReady(platform::AdFormat::Interstitial, unit, true);
        ASSERT_TRUE(lobby_testing::PassLobby(world()));
        // Read after the lobby has been passed, so that it names the level and not the lobby
        // scene.
        startScene = ActiveSceneName();
    }
    // The win and the win screen with its roulette's payment.
    void WinAndShowScreen() {
        ui->Win();
        world().StepSeconds(UIManager::kWinWait + 0.1f);
        // The payment is made in the win screen's own frames, so it needs these two before
        // calculated() can be true.
        world().StepFrames(2);
        ASSERT_TRUE(ui->winUI->activeSelf());
        ASSERT_TRUE(ui->calculated());
        // The chain starts at the next button: a shown roulette is declined.
        if (auto* roulette = ui->winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteLogic>())
            roulette->GetRewardButtons(false);
        ASSERT_TRUE(ui->nextBtn->gameObject().activeInHierarchy());
    }
    // The extra frame lets whatever the press has opened or started take effect before the test
    // looks at it.
    void PressNext() {
        ASSERT_TRUE(platform::ui::Click(*ui->nextBtn));
        world().Step(kFrame);
    }
    [[nodiscard]] std::string FileText() {
        return world().files().ReadText(world().files().DataPath() + "/Save.json").value_or("");
    }
    // Gives -1 both when the file holds no readable record and when the record lacks the key. The
    // tests expect values of 0 or more, so -1 can't pass for a saved value. The dictionary is kept
    // in a local because the found pointer leads into it.
    [[nodiscard]] int FileInt(Prefs key) {
        auto record = Template::Scriptable::SavesDataObjectJson::SaveData::FromJson(FileText());
        if (!record) return -1;
        auto map = record->GetDictionary();
        auto* value = map.Find(key);
        return value ? value->intVal : -1;
    }
    // Counts by format and placement together, so an ad of another kind or from another place in
    // the game does not disturb the number.
    [[nodiscard]] int InterstitialShows() const {
        int n = 0;
        for (const auto& s : ads->shows())
            if (s.format == platform::AdFormat::Interstitial && s.placement == UIManager::kInterstitialPlacement) ++n;
        return n;
    }

    platform::ScriptedAdMediation* ads = nullptr;
    platform::ScriptedAnalytics* analytics = nullptr;
    std::string unit;
    std::string startScene;
    // A plain pointer to the manager of the level StartLevel loaded. It does not turn null when
    // that scene goes, so it must not be used after a scene change; a test that waits for the
    // change wraps it in a Ref.
    UIManager* ui = nullptr;
};

TEST_F(LevelEndChainTest, WonLevelWalksTheChainInOrderToTheNextLevelWithTheSaveWritten) {
    StartLevel(4, 2);
    ASSERT_EQ(startScene, "Level 1");
    // The key goes to the level's counter first. It joins the 2 saved keys when the next button is
    // pressed, which gives the 3 checked below.
    UIKeyCounter::Instance->AddKey();
    const int rewardCoins = GameManager::CurrentLevel->RewardCoins();
    ASSERT_GT(rewardCoins, 0);
    WinAndShowScreen();

    // Paid once the win screen's roulette starts; the pop-up shows the coins.
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 5);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 100 + rewardCoins);
    // Already in the file at this point, before any press of the next button: the payment writes
    // the save itself.
    EXPECT_EQ(FileInt(Prefs::CompletedLevels), 5);
    EXPECT_TRUE(ui->coinsAdd->activeSelf());
    auto* burst = ui->winUI->GetComponentInChildren<Keldrath_Game::UI::CoinExploder>(true);
    EXPECT_EQ(burst->coinsParticlesData.text->text(), std::to_string(rewardCoins));

    // 1. The third key opens the key-chest room and ends the chain.
    PressNext();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 3);
    EXPECT_TRUE(ui->chestWindow->activeSelf());
    EXPECT_FALSE(RateUsWindow::Instance->IsShown());

    // Leaving the room spends the keys and goes on: no bonus, no timed chest,
    // so 4. the rate-us window shows and ends the chain.
    auto* room = ui->chestWindow->GetComponent<Keldrath_Game::UI::UIChestsOpener>();
    // Declining here stands in for another press of next: the chain carries on from where the
    // chest room had stopped it.
    room->NoThanks();
    world().Step(kFrame);
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    EXPECT_TRUE(RateUsWindow::Instance->IsShown());
    EXPECT_EQ(saves().GetInt(Prefs::RateUsWindowShowTimes), 1);
    EXPECT_EQ(InterstitialShows(), 0);

    // Closing it gives the next button back; the next press reaches 5. the
    // interstitial, and the button is spent.
    RateUsWindow::Instance->CloseRateUsWindow();
    EXPECT_TRUE(ui->nextBtn->interactable());
    PressNext();
    EXPECT_EQ(InterstitialShows(), 1);
    EXPECT_FALSE(ui->nextBtn->interactable());
    EXPECT_EQ(ActiveSceneName(), "Level 1");  // the level waits for the ad

    // The ad closes: the level driver saves and loads the next level.
    ads->DeliverHidden(platform::AdFormat::Interstitial, unit);
    // The next level opens in the lobby, which is then the active scene.
    ASSERT_TRUE(StepUntil([&] { return world().scenes().IsLoaded("Level 2"); }));
    EXPECT_EQ(FileInt(Prefs::CompletedLevels), 5);
    EXPECT_EQ(FileInt(Prefs::Points), 100 + rewardCoins);
    EXPECT_EQ(FileInt(Prefs::KeysCount), 0);
    EXPECT_EQ(analytics->Count("video_ads_started"), 1);
    EXPECT_EQ(InterstitialShows(), 1);
    // The chain was entered three times, by two presses and by leaving the chest room, yet the
    // level is reported as finished once.
    EXPECT_EQ(analytics->Count("level_finish"), 1);
}

TEST_F(LevelEndChainTest, CollectedKeyIsCountedOnceWhenNextIsPressedAgainAfterTheRateUsWindow) {
    // One saved key plus one collected gives 2, one short of the three that open the chest room.
    // If the second press counted the key again, the total would reach 3 and the room would open,
    // so the checks on both would fail.
    StartLevel(4, 1);
    UIKeyCounter::Instance->AddKey();
    WinAndShowScreen();
    PressNext();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    EXPECT_FALSE(ui->chestWindow->activeSelf());
    ASSERT_TRUE(RateUsWindow::Instance->IsShown());
    RateUsWindow::Instance->CloseRateUsWindow();
    PressNext();
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    EXPECT_FALSE(ui->chestWindow->activeSelf());
    EXPECT_EQ(InterstitialShows(), 1);
}

TEST_F(LevelEndChainTest, TimedChestOfTheLevelIsShownAndTheNextLevelFollowsWithoutLaterOffers) {
    auto lobbyData = std::make_shared<Lobby::Lobby_LobbyDataSO>();
    // The lobby data and the plan entry are set up before StartLevel, so the level finds them when
    // it runs.
    Lobby::Lobby_LobbyDataSO::ChestOpeningData row;
    row.timeSpan.hours = 4;
    lobbyData->timeChestsTimings = {row};
    lobbyData->allChests = {
        std::make_shared<Lobby::Lobby_ChestSO>(7, Lobby::ProgressionReward::EChestType::Silver, "Silver Chest")};
    (void)ConfigAssets::Put(gameData_->main.lobbyData, lobbyData);
    // The chest is tied to the level by names: "Level 1" has to match the scene and "Silver Chest"
    // the title given above, and that is how the chest with uid 7 is found.
    plan().regions.front().additionalChests = {{"Level 1", "Silver Chest"}};

    StartLevel(6, 0);
    WinAndShowScreen();
    ASSERT_TRUE(ui->timeChest);
    EXPECT_EQ(ui->timeChest->uid, 7);
    // The chest waits in the lobby record, and the battle pass got its point.
    const std::string lobby = saves().GetString(Prefs::LobbyData);
    EXPECT_NE(lobby.find("\"chestID\":7"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("\"scores\":1"), std::string::npos) << lobby;

    PressNext();
    ASSERT_TRUE(ui->getTimingChestAnimateWindow);
    EXPECT_TRUE(ui->getTimingChestAnimateWindow->shown());
    EXPECT_EQ(ui->getTimingChestAnimateWindow->text->text(), "+1 Silver Chest");
    EXPECT_FALSE(ui->nextBtn->interactable());
    world().StepSeconds(1.5f);
    // The scene is still the old one after 1.5 s. The change that follows comes without another
    // press, as the chest window leads on by itself.
    EXPECT_EQ(ActiveSceneName(), "Level 1");
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == "Level 2"; }));
    EXPECT_EQ(saves().GetInt(Prefs::RateUsWindowShowTimes), 0);
    EXPECT_EQ(InterstitialShows(), 0);
    EXPECT_EQ(FileInt(Prefs::CompletedLevels), 7);
}

TEST_F(LevelEndChainTest, LevelBeforeABonusLevelCountsTwiceAndLeadsToTheBonusScene) {
    // A copy of the progress is changed and handed back through SetMapData. This has to happen
    // before StartLevel, which picks the scene from it.
    auto progress = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    progress.curLevelNumber = 2;  // "Level 3", which a bonus level follows
    ASSERT_TRUE(plan().SetMapData(progress));
    StartLevel(4, 0);
    ASSERT_EQ(startScene, "Level 3");
    WinAndShowScreen();
    // The level and the bonus level behind it are both counted: 4 + 2 = 6.
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 6);
    PressNext();
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == "BonusLevel1"; }));
    EXPECT_EQ(FileInt(Prefs::CompletedLevels), 6);
    EXPECT_EQ(InterstitialShows(), 0);
}

class LevelEndChainWithoutBonusSceneTest : public LevelEndChainTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads the flag. The plan entries are changed after it,
        // since the plan is available only once the base has loaded the root asset.
        registerBonus = false;
        LevelEndChainTest::SetUp();
        // The game's own bonus scenes stand registered: point the entry past them.
        for (auto& bonus : plan().regions.front().additionalBonuses) bonus.bonusLevelName = "NoSuchBonusScene";
    }
};

// A bonus level the build has no scene for is passed over: the chain goes on
// to the next level instead of waiting for ever behind a disabled button.
TEST_F(LevelEndChainWithoutBonusSceneTest, ABonusLevelWithoutAScenePassesToTheNextLevel) {
    auto progress = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    progress.curLevelNumber = 2;
    ASSERT_TRUE(plan().SetMapData(progress));
    StartLevel(4, 0);
    ASSERT_EQ(startScene, "Level 3");
    WinAndShowScreen();
    PressNext();
    // The later offers of the chain follow as they would after any level.
    if (RateUsWindow::Instance->IsShown()) {
        RateUsWindow::Instance->CloseRateUsWindow();
        PressNext();
    }
    // Still the old level at this point. If an ad was shown, the level is waiting for it to close,
    // so the close is delivered only in that case.
    EXPECT_EQ(ActiveSceneName(), "Level 3");
    if (InterstitialShows() > 0) ads->DeliverHidden(platform::AdFormat::Interstitial, unit);
    ASSERT_TRUE(StepUntil([&] { return ActiveSceneName() == "Level 4"; }));
    // The bonus level counts even though it could not be played: 4 + 2 = 6, as with the bonus
    // scene present.
    EXPECT_EQ(FileInt(Prefs::CompletedLevels), 6);
}

TEST_F(LevelEndChainTest, PurchasesAndTheOldLevelCounterSuppressTheInterstitial) {
    const Prefs flags[] = {Prefs::Level, Prefs::IsBuyedInApp, Prefs::ShopInApp};
    StartLevel(4, 0);
    // Checked first without a flag, so that each refusal below can be put down to the flag just
    // set.
    EXPECT_TRUE(ui->IsCanShowInter());
    for (Prefs flag : flags) {
        SCOPED_TRACE(std::string(PrefName(flag)));
        // Level is stored as a number and the other two as booleans, so the value has to be
        // written with the matching type.
        if (flag == Prefs::Level)
            (void)saves().SetPref(flag, 1);
        else
            (void)saves().SetPref(flag, true);
        EXPECT_FALSE(ui->IsCanShowInter());
        // Cleared again before the next pass, so that each flag is tested alone.
        if (flag == Prefs::Level)
            (void)saves().SetPref(flag, 0);
        else
            (void)saves().SetPref(flag, false);
    }
}

TEST_F(LevelEndChainTest, LostLevelShowsHalfTheCoinsAndARestartPaysThem) {
    StartLevel(4, 0);
    LevelManager& level = *GameManager::CurrentLevel.get();
    // Taken before Loose() lowers the multiplier. The cast drops the fraction: a reward of 25
    // would give 12.
    const int half = static_cast<int>(0.5f * static_cast<float>(level.RewardCoins()));
    ASSERT_GT(half, 0);
    ui->Loose();
    EXPECT_FLOAT_EQ(level.multiply, 0.5f);
    EXPECT_TRUE(ui->deathUI->activeSelf());
    EXPECT_TRUE(ui->coinsAdd->activeSelf());
    EXPECT_EQ(GameManager::GameStage, Stage::EndWait);
    EXPECT_FALSE(GameManager::Instance->lastSendedData.Result());
    world().StepSeconds(0.5f);

    auto* restart = ui->deathUI->transform().Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(platform::ui::Click(restart->gameObject()));
    // The second click is accepted as well, so the button stays live and the payment itself has to
    // hold back: the points rise by half the reward once, from 100 to 100 + half.
    ASSERT_TRUE(platform::ui::Click(restart->gameObject()));  // a double tap pays once
    EXPECT_EQ(saves().GetInt(Prefs::Points), 100 + half);
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 4);
    // Turns null when the old scene's manager is gone. Waiting for that as well as for a new
    // instance keeps the old manager from being taken for the reloaded one.
    const platform::Ref<UIManager> old(ui);
    ASSERT_TRUE(StepUntil([&] { return !old && UIManager::Instance; }));
    EXPECT_EQ(ActiveSceneName(), "Level 1");
}

TEST_F(LevelEndChainTest, LossDuringTheWinWaitKeepsTheWinAndReportsTheLevelOnce) {
    StartLevel(4, 0);
    int ends = 0;
    GameManager::EndGame.Add([&] { ++ends; });
    int uiEnds = 0;
    ui->OnEnd.Add([&] { ++uiEnds; });
    ui->Win();
    world().StepSeconds(1.0f);
    // Arrives while the win is waiting for its screen. It has to be refused as a whole: no lose
    // screen, no second end event, and a multiplier still at 1, as otherwise the winner would be
    // paid half.
    ui->Loose();
    EXPECT_FALSE(ui->deathUI->activeSelf());
    EXPECT_FLOAT_EQ(GameManager::CurrentLevel->multiply, 1.0f);
    world().StepSeconds(1.2f);
    EXPECT_TRUE(ui->winUI->activeSelf());
    EXPECT_FALSE(ui->deathUI->activeSelf());
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(uiEnds, 1);
    ASSERT_EQ(analytics->Count("level_finish"), 1);
    const auto* result = analytics->Last("level_finish")->Find("result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::get<std::string>(*result), "win");
}

TEST_F(LevelEndChainTest, LossRaisedWhileTheWinIsAnnouncedKeepsTheWin) {
    StartLevel(4, 0);
    // The loss is raised from inside the handlers that the end of the level calls, through both
    // events, since either could let it in while the win is still being carried out.
    GameManager::EndGame.Add([&] { ui->Loose(); });
    ui->OnEnd.Add([&] { ui->Loose(); });
    ui->Win();
    world().StepSeconds(UIManager::kWinWait + 0.1f);
    EXPECT_TRUE(ui->winUI->activeSelf());
    EXPECT_FALSE(ui->deathUI->activeSelf());
    EXPECT_FALSE(ui->lossTaken());
}

TEST_F(LevelEndChainTest, SecondWinAndWinAfterLossChangeNothing) {
    StartLevel(4, 0);
    int wins = 0;
    ui->OnWin.Add([&] { ++wins; });
    ui->Loose();
    ui->Win();
    ui->Win();
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(ui->winStarted);
    // Long enough for a win's wait to run out, so a win started by mistake would have brought up
    // its screen by now.
    world().StepSeconds(2.5f);
    EXPECT_FALSE(ui->winUI->activeSelf());
    EXPECT_TRUE(ui->deathUI->activeSelf());
}

TEST_F(LevelEndChainTest, PaymentRunsOnceAndTheMultiplierAddsItsShare) {
    StartLevel(4, 0);
    const int points = saves().GetInt(Prefs::Points);
    ui->OnNextButtonCalculations();
    // The repeat must change nothing: the completed levels go from 4 to 5, not 6, and the coins
    // come in once.
    ui->OnNextButtonCalculations();
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 5);
    const int paid = saves().GetInt(Prefs::Points) - points;
    EXPECT_EQ(paid, GameManager::CurrentLevel->RewardCoins());

    ui->reward.coinsCount = 100;
    const int before = saves().GetInt(Prefs::Points);
    ui->AddCoinsByMultiply(2.5f);
    // The plain reward counts as paid, so the multiplier adds only what is above it: 100 * 2.5 -
    // 100 = 150.
    EXPECT_EQ(saves().GetInt(Prefs::Points) - before, 150);
    EXPECT_EQ(FileInt(Prefs::Points), before + 150);
}

TEST_F(LevelEndChainTest, LevelLabelShowsAtLeastOne) {
    // The lower limit affects 0 alone; 1 and 7 appear unchanged, so the label is not simply the
    // count plus one.
    const std::pair<int, std::string> cases[] = {{0, "1"}, {1, "1"}, {7, "7"}};
    StartLevel(1, 0);
    for (const auto& [completed, shown] : cases) {
        (void)saves().SetPref(Prefs::CompletedLevels, completed);
        ui->UpdateLevelText(0);
        const std::string text = ui->levelCount->text();
        // Compares what follows the last space, whatever words stand before the number. In a label
        // without a space, rfind returns npos, npos + 1 wraps to 0, and the whole text is
        // compared.
        EXPECT_EQ(text.substr(text.rfind(' ') + 1), shown) << text;
    }
}

}  // namespace
