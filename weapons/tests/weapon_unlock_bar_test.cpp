// The win panel's bar toward the next super weapon in a real level scene:
// progress per win, the candidate's wins needed (0 counts as 1), the window
// when full, taking by ticket or ad, declining into the unlock queue, the
// bomb rule and a scene whose wins come from elsewhere (the boss fight).
#include <string>
#include <vector>

#include "framework/config/super_weapon_object.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "platform/core/game_object.h"
#include "platform/io/files.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ads/analytics_manager.h"
#include "weapons/super_weapon_manager.h"
#include "weapons/ui/ui_weapon_enabler.h"

namespace {

using flow_testing::kFrame;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;
using Keldrath_Game::UI::UIWeaponEnabler;
using Template::Managers::UIManager;

// The reply given while the window is up. None leaves the window alone; AdWatched and AdClosed tap
// the same button and differ in whether a reward arrives before the ad closes.
enum class Answer { None, Ticket, AdWatched, AdClosed, Decline };

// One row is one win: the fields up to answer set the scene, the rest must hold afterwards. In
// "full bar, a ticket takes it" 3 saved wins plus this one make 4 of 4, so the fill is 1, yet
// progress reads 0 because it is reset as the window opens.
struct Case {
    const char* name;
    int levelsToOpen;
    int progressBefore;  // Prefs::MagicProgress before the win
    int openBefore;      // Prefs::MagicCurrentOpen before the win
    std::vector<int> notOpened;
    std::vector<int> opened;
    // Raw text of Prefs::MagicSkipped, so a row can also start from text that does not parse.
    const char* skippedBefore;
    Answer answer;
    // After the win and the answer:
    float fill;
    bool windowOpen;
    int progress;
    int currentOpen;
    const char* skipped;
    int equipped;
    const char* openedSaved;  // Prefs::OpenedWeapons; "" when untouched
    int tickets;
};

class WeaponUnlockBarTest : public flow_testing::FlowTest {
protected:
    // The scripted ads go in before StartLevel loads the scene; from then on the test decides when
    // an ad is ready, rewarded or hidden.
    void SetUp() override {
        FlowTest::SetUp();
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
    }
    // Loads a real level and fetches the objects the tests drive. The pointers belong to the
    // current world, so this has to run again after a new SetUp.
    void StartLevel() {
        (void)saves().SetPref(Prefs::CompletedLevels, 1);
        (void)GameManager::LoadLevel(gameData_, false);
        world().Step(kFrame);
        ui = UIManager::Instance.get();
        ASSERT_NE(ui, nullptr);
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        ads->DeliverInitialized();
        world().Step(kFrame);
        bar = ui->winUI->GetComponentInChildren<UIWeaponEnabler>(true);
        ASSERT_NE(bar, nullptr);
        manager = SuperWeaponManager::Instance.get();
        ASSERT_NE(manager, nullptr);
        tickets = Template::Scriptable::TicketsRewardedData::Current();
    }
    Keldrath_Game::Scriptable::SuperWeaponObject* Weapon(int id) {
        for (const auto& w : manager->weaponsList)
            if (w->id == id) return w.get();
        return nullptr;
    }
    void Win() {
        // The chance is zeroed and leftover randoms are dropped before the win; randoms is static,
        // so values from an earlier case would still be in it.
        ui->winUI->GetComponentInChildren<Keldrath_Game::UI::UIRouletteChance>(true)->chance = 0;
        Keldrath_Game::UI::ControlledRandom::randoms.clear();
        ui->Win();
        // Runs just past the wait that follows a win, so the bar's ShowAnimation has been
        // triggered by the time this returns.
        world().StepSeconds(UIManager::kWinWait + 0.1f);
    }
    // Steps past the ad manager's grace after a close, plus one frame, so the outcome of the ad
    // has reached the bar before it is checked.
    void CloseGrace() {
        world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.1f);
        world().Step(kFrame);
    }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string unit;
    UIManager* ui = nullptr;
    UIWeaponEnabler* bar = nullptr;
    SuperWeaponManager* manager = nullptr;
    Template::Scriptable::TicketsRewardedData* tickets = nullptr;
};

TEST_F(WeaponUnlockBarTest, WinsFillTheBarAndTheFullBarOffersTheWeapon) {
    // In "a new candidate starts at one step" the saved candidate 5 is not the head of the queue,
    // 2. The 3 wins saved for 5 do not carry over: progress ends at 1 and the fill at 1/4 = 0.25.
    const std::vector<Case> cases = {
        {"first win of a new save", 4, 0, 0, {2, 5, 7}, {13}, "", Answer::None, 0.25f, false, 1, 2, "", 0, "", 0},
        {"no wins needed counts as one", 0, 0, 0, {2, 5, 7}, {13}, "", Answer::None, 1, true, 0, 2, "", 0, "", 0},
        {"one win needed", 1, 0, 0, {2, 5, 7}, {13}, "", Answer::None, 1, true, 0, 2, "", 0, "", 0},
        {"a new candidate starts at one step", 4, 3, 5, {2, 5, 7}, {13}, "", Answer::None, 0.25f, false, 1, 2, "", 0,
         "", 0},
        {"full bar, a ticket takes it", 4, 3, 2, {2, 5, 7}, {13}, "", Answer::Ticket, 1, false, 0, 2, "", 2,
         "[13,2]", 0},
        {"full bar, ad watched", 4, 3, 2, {2, 5, 7}, {13}, "", Answer::AdWatched, 1, false, 0, 2, "", 2, "[13,2]", 0},
        {"full bar, ad closed early", 4, 3, 2, {2, 5, 7}, {13}, "", Answer::AdClosed, 1, true, 0, 2, "", 0, "", 0},
        {"full bar, declined", 4, 3, 2, {2, 5, 7}, {13}, "", Answer::Decline, 1, false, 0, 2, "[2]", 0, "", 0},
        {"declined with an unreadable list", 4, 3, 2, {2, 5, 7}, {13}, "{oops", Answer::Decline, 1, false, 0, 2,
         "[2]", 0, "", 0},
        // With two left the declined one heads the queue again.
        {"bomb first: equipped, no window", 1, 0, 13, {13, 2}, {}, "", Answer::None, 1, false, 0, 13, "[13]", 13,
         "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so a row first tears that world down and
        // builds a fresh one. The last row's world is left to the framework.
        TearDown();
        SetUp();
        (void)saves().SetPref(Prefs::MagicProgress, c.progressBefore);
        (void)saves().SetPref(Prefs::MagicCurrentOpen, c.openBefore);
        (void)saves().SetPref(Prefs::MagicSkipped, std::string(c.skippedBefore));
        StartLevel();
        // The manager is fetched in StartLevel, so its lists can be replaced only after the load,
        // and they must be in place before Win, as ShowAnimation picks the candidate then.
        manager->notOpenedWeapons = c.notOpened;
        manager->openedWeapons = c.opened;
        const int candidate = c.notOpened.front();
        auto* weapon = Weapon(candidate);
        ASSERT_NE(weapon, nullptr);
        // The weapon asset outlives the scene, so its own count is kept here and put back at the
        // end of the row; otherwise the row's value would leak into later ones.
        const int wins = weapon->levelsToOpen;
        weapon->levelsToOpen = c.levelsToOpen;
        // Ad rows must hold no ticket: GetSkill spends a ticket first when there is one and would
        // not ask for an ad.
        if (c.answer == Answer::Ticket) tickets->AddTickets(1);
        const std::string openedBefore = saves().GetString(Prefs::OpenedWeapons);

        Win();
        // 2.0 + 1.5 + 1.1 = 4.6 seconds: the fill delay and the fill, with enough left over for
        // the window's one-second backdrop fade, which the take button waits for.
        world().StepSeconds(UIWeaponEnabler::kFillDelay + UIWeaponEnabler::kFillTime + 1.1f);
        EXPECT_FLOAT_EQ(bar->forward->fillAmount(), c.fill);
        // A row that gives an answer needs an open window to answer, even if its windowOpen
        // column, which describes the end, is false.
        EXPECT_EQ(bar->windowOpen(), c.answer != Answer::None || c.windowOpen);
        if (bar->windowOpen()) { EXPECT_FALSE(bar->nextButton->enabled()) << "next waits for the answer"; }
        switch (c.answer) {
            case Answer::None: break;
            case Answer::Ticket: bar->rewardedButton.button->onClick.Invoke(); break;
            case Answer::AdWatched:
            case Answer::AdClosed:
                ads->SetReady(platform::AdFormat::Rewarded, unit, true);
                bar->UpdateButton();
                bar->rewardedButton.button->onClick.Invoke();
                ASSERT_FALSE(ads->shows().empty());
                EXPECT_EQ(ads->shows().back().placement, "GET_OPENED_SUPERWEAPON");
                // The reward has to come before the close, because OnRewardHidden decides by
                // whether a reward was noted by then.
                if (c.answer == Answer::AdWatched) ads->DeliverReward(unit);
                ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
                CloseGrace();
                break;
            case Answer::Decline: bar->skip->onClick.Invoke(); break;
        }
        world().Step(kFrame);
        EXPECT_EQ(bar->windowOpen(), c.windowOpen);
        if (c.answer == Answer::AdClosed) {
            // Both buttons work again: the skip at once, the ad button once an ad is ready.
            EXPECT_TRUE(bar->skip->enabled());
            ads->SetReady(platform::AdFormat::Rewarded, unit, true);
            bar->UpdateButton();
            EXPECT_TRUE(bar->rewardedButton.button->interactable());
        }
        if (!c.windowOpen) { EXPECT_TRUE(bar->nextButton->enabled()); }
        EXPECT_EQ(saves().GetInt(Prefs::MagicProgress), c.progress);
        EXPECT_EQ(saves().GetInt(Prefs::MagicCurrentOpen), c.currentOpen);
        EXPECT_EQ(saves().GetString(Prefs::MagicSkipped), c.skipped);
        EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), c.equipped);
        // An empty column means the saved list must equal what it was before the win, whatever the
        // level load wrote there.
        EXPECT_EQ(saves().GetString(Prefs::OpenedWeapons), *c.openedSaved ? std::string(c.openedSaved) : openedBefore);
        EXPECT_EQ(tickets->TicketsCount(), c.tickets);
        weapon->levelsToOpen = wins;
    }
}

TEST_F(WeaponUnlockBarTest, WinsOfAnotherSceneDriveTheSameBar) {
    platform::Event<> onWin;
    platform::Event<> afterWin;
    // Set before StartLevel, because the bar looks up its win events once, in StartObject. With
    // this hook filled it does not listen to the UIManager.
    UIWeaponEnabler::OtherWinEvents = [&] {
        return UIWeaponEnabler::WinEvents{&onWin, &afterWin,
                                          platform::Ref<platform::Object>(&world().CreateObject("BossUI"))};
    };
    StartLevel();
    manager->notOpenedWeapons = {2, 5};
    manager->openedWeapons = {13};
    (void)saves().SetPref(Prefs::MagicCurrentOpen, 2);
    // The first event only counts the win, 0 to 1. The bar's picture moves on the second event, as
    // in a normal level.
    onWin.Raise();
    EXPECT_EQ(saves().GetInt(Prefs::MagicProgress), 1);
    afterWin.Raise();
    // 2.0 + 1.5 + 0.1 = 3.6 seconds is enough here: one win of four opens no window, so there is
    // no backdrop fade to wait for.
    world().StepSeconds(UIWeaponEnabler::kFillDelay + UIWeaponEnabler::kFillTime + 0.1f);
    EXPECT_FLOAT_EQ(bar->forward->fillAmount(), 0.25f);
    EXPECT_TRUE(bar->holder->activeSelf());
    // The hook is static and captures this test's local events, so it must not stay set for a
    // later test's level.
    UIWeaponEnabler::OtherWinEvents = nullptr;
}

}  // namespace
