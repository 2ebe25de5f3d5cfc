// The crossbow bonus level played in its scene: the clock, the shield units,
// the time-out offer and the final screen's pay.
#include "bonus/crossbow/bonus_level_manager.h"
#include "bonus/crossbow/bonus_level_ui_manager.h"
#include "bonus/crossbow/crossbow.h"
#include "bonus/crossbow/projectile.h"
#include "bonus/crossbow/ui_finish_multiplier.h"
#include "bonus/crossbow/ui_finish_time_out_button.h"
#include "bonus/crossbow/unit.h"
#include "bonus/crossbow/units_controller.h"
#include "bonus/frame/ui_finish_shoot_button.h"
#include "content/bonus/bonus_level1_scene.h"
#include "content/tests/fight_fixture.h"
#include "framework/popups/ad_calls.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace {

using namespace fight_testing;
using namespace BonusLevel;

class CrossbowBonusTest : public FightTest {
protected:
    void LoadBonus(std::vector<float> timer = {}) {
        world().scenes().LoadScene(content::kBonusLevel1Scene);
        manager = world().FindObjectOfType<BonusLevelManager>();
        ASSERT_NE(manager, nullptr);
        if (!timer.empty()) manager->_timer = std::move(timer);
        ui = manager->_bonusLevelUIManager.get();
        world().Step(kFrame);
    }
    platform::LocalAdMediation& Ads() {
        return *dynamic_cast<platform::LocalAdMediation*>(&platform::ServicesOf(world()).ads());
    }
    bool AdReady() {
        const Template::AdCalls* ads = Template::AdCalls::Installed();
        return ads && ads->RewardedIsReady();
    }
    // A release of the touch area: every one fires a bolt.
    void Shoot() {
        manager->OnSwipeButtonDown(nullptr);
        world().Step(kFrame);
        manager->OnSwipeButtonUp(nullptr);
        world().Step(kFrame);
    }
    std::string Label(const platform::Ref<platform::Text>& text) { return text ? text->text() : std::string(); }
    // Breaks every unit through its hits, bolt by bolt, as the crossbow's
    // lowest level would.
    void BreakAll() {
        auto units = world().FindObjectsOfType<Unit>();
        for (Unit* unit : units)
            while (unit->CanBeHit()) HitWithBolt(*unit);
    }
    void HitWithBolt(Unit& unit) {
        platform::ObjectTemplate* bolt = world().templates().Find("CrossbowBolt 1");
        Projectile* p = world().Instantiate(*bolt).GetComponent<Projectile>();
        p->Initialize(*manager->_crossbow);
        p->Shoot();
        p->OnTriggerEnter(*unit._trigger);
    }
    // Runs the clock out: a shot starts it, then it only counts down.
    void RunOutOfTime() {
        Shoot();
        ASSERT_TRUE(StepUntil([&] { return ui->TimeOutOfferShown(); }, 60 * 40));
        world().StepSeconds(1.2f);
    }
    BonusLevelManager* manager = nullptr;
    BonusLevelUIManager* ui = nullptr;
};

TEST_F(CrossbowBonusTest, ClockStandsUntilTheFirstShotAndShowsHalvesToEven) {
    for (const auto& [seconds, shown] : {std::pair{12.5f, "12"}, std::pair{13.5f, "14"}}) {
        LoadBonus({seconds});
        world().StepSeconds(1.1f);
        EXPECT_EQ(Label(ui->_timerText), shown) << seconds;
        world().StepSeconds(3);
        EXPECT_FLOAT_EQ(manager->TimeLeft(), seconds);  // no shot yet
        Shoot();
        world().StepSeconds(2);
        EXPECT_NEAR(manager->TimeLeft(), seconds - 2, 0.1f);
    }
}

TEST_F(CrossbowBonusTest, FastShotsRaiseTheLevelAndAPauseDrainsItAfterTwoSeconds) {
    LoadBonus();
    Crossbow& bow = *manager->_crossbow;
    // 0.4 a shot at the first level, less what drains between the shots:
    // the third fills the bar.
    Shoot();
    Shoot();
    EXPECT_EQ(bow.Level(), 0);
    EXPECT_NEAR(bow.Exp(), 0.8f, 0.03f);
    Shoot();
    EXPECT_EQ(bow.Level(), 1);
    EXPECT_NEAR(bow.Exp(), 0.2f, 0.03f);
    EXPECT_NEAR(bow.DrainDelay(), 2, 0.05f);
    ASSERT_NE(bow.Loaded(), nullptr);
    EXPECT_EQ(bow.Loaded()->_damage, 2);  // the second level's bolt
    // Two seconds without a change hold the bar; then it drains to the level
    // below, which starts full and holds two seconds again.
    world().StepSeconds(1.8f);
    EXPECT_EQ(bow.Level(), 1);
    EXPECT_NEAR(bow.Exp(), 0.2f, 0.03f);
    world().StepSeconds(1.2f);
    EXPECT_EQ(bow.Level(), 0);
    EXPECT_FLOAT_EQ(bow.Exp(), 1);
    EXPECT_EQ(bow.Loaded()->_damage, 1);
    // At the first level the bar empties and stays empty.
    world().StepSeconds(8);
    EXPECT_EQ(bow.Level(), 0);
    EXPECT_FLOAT_EQ(bow.Exp(), 0);
}

TEST_F(CrossbowBonusTest, AUnitBreaksOnceThoughTwoBoltsArriveTogether) {
    LoadBonus();
    Unit& unit = *world().FindObjectsOfType<Unit>().front();
    HitWithBolt(unit);
    HitWithBolt(unit);
    EXPECT_EQ(unit.HitsCount(), 2);
    EXPECT_EQ(manager->DestroyedUnits(), 0);
    // Two bolts in one step: the first breaks it, the second flies on.
    platform::ObjectTemplate* bolt = world().templates().Find("CrossbowBolt 1");
    Projectile* first = world().Instantiate(*bolt).GetComponent<Projectile>();
    Projectile* second = world().Instantiate(*bolt).GetComponent<Projectile>();
    for (Projectile* p : {first, second}) {
        p->Initialize(*manager->_crossbow);
        p->Shoot();
    }
    first->OnTriggerEnter(*unit._trigger);
    second->OnTriggerEnter(*unit._trigger);
    EXPECT_FALSE(first->Flying());
    EXPECT_TRUE(second->Flying());
    EXPECT_EQ(manager->DestroyedUnits(), 1);
    EXPECT_EQ(manager->CollectedCoins(), 2);
    // A trigger on the units' layer that is no unit lets a bolt through.
    platform::GameObject& stray = world().CreateObject("Stray");
    stray.layer = Projectile::LAYER_UNITS;
    auto* box = stray.AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    second->OnTriggerEnter(*box);
    EXPECT_TRUE(second->Flying());
}

TEST_F(CrossbowBonusTest, ClearingPaysTheScaledCoinsOnceAndCountsTheBonus) {
    saves().SetPref(Prefs::Points, 300);
    saves().SetPref(Prefs::PlayedBonusesCount, 0);
    LoadBonus();
    ui->_rewardMultiplier = {1.5f};
    BreakAll();
    const int collected = manager->CollectedCoins();
    EXPECT_EQ(collected, 20);  // eight units of two and three coins
    world().StepSeconds(2.1f);
    ASSERT_TRUE(ui->FinalShown());
    world().StepSeconds(1.1f);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 330);
    EXPECT_EQ(saves().GetInt(Prefs::PlayedBonusesCount), 1);
    EXPECT_FALSE(ui->TimeOutOfferShown());
    // A bolt in flight after the end pays nothing.
    manager->UnitDestroyed(5, false);
    EXPECT_EQ(manager->CollectedCoins(), collected);
    ui->ApplyRewardToSaves(30);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 330);
    EXPECT_EQ(saves().GetInt(Prefs::PlayedBonusesCount), 1);
}

TEST_F(CrossbowBonusTest, SevenCoinsAtOneAndAHalfPayTenAndAWheelOfThreeAddsTwentyOne) {
    saves().SetPref(Prefs::Points, 0);
    LoadBonus();
    ui->_rewardMultiplier = {1.5f};
    manager->UnitDestroyed(7, true);
    world().StepSeconds(2.1f + 1.1f);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 10);
    EXPECT_EQ(Label(ui->_finalScreenCollectedText), "7<sprite=4> collected");
    world().StepSeconds(3);
    EXPECT_EQ(Label(ui->_finalScreenReward), "+10");  // 10.5 counted up, shown half to even
    ui->UpdateReward(3);
    EXPECT_EQ(Label(ui->_finalScreenReward), "+32");
    EXPECT_EQ(saves().GetInt(Prefs::Points), 31);
    ui->UpdateReward(3);  // the wheel pays once
    EXPECT_EQ(saves().GetInt(Prefs::Points), 31);
}

TEST_F(CrossbowBonusTest, TheTimeOutOfferTakenWithATicketGivesTenSecondsOnce) {
    saves().SetPref(Prefs::RewardSkips, 1);
    LoadBonus({3});
    RunOutOfTime();
    UIFinishTimeOutButton& offer = *ui->_timeOutAdsButton;
    ASSERT_TRUE(offer._skipitIcon->activeSelf());
    offer.ButtonPressed();
    EXPECT_EQ(saves().GetInt(Prefs::RewardSkips), 0);
    EXPECT_FALSE(ui->_timeOutPanel->activeSelf());
    // The offer's "No thanks" does not come up over the play.
    world().StepSeconds(4);
    EXPECT_FALSE(ui->_timeOutAdsnoThanksButton->activeSelf());
    EXPECT_NEAR(manager->TimeLeft(), 10, 0.01f);  // the clock waits for the next shot
    // The second time-out opens the final screen at once.
    Shoot();
    ASSERT_TRUE(StepUntil([&] { return ui->FinalShown(); }, 60 * 12));
    EXPECT_FALSE(ui->_timeOutPanel->activeSelf());
}

TEST_F(CrossbowBonusTest, AnOfferThatDoesNotPayEndsTheLevelAndPaysTheCoins) {
    enum class Way { Declined, Failed, Skipped };
    for (Way way : {Way::Declined, Way::Failed, Way::Skipped}) {
        SCOPED_TRACE(static_cast<int>(way));
        saves().SetPref(Prefs::RewardSkips, 0);
        saves().SetPref(Prefs::Points, 0);
        saves().SetPref(Prefs::PlayedBonusesCount, 0);
        Ads().settings().failDisplay = way == Way::Failed;
        Ads().settings().grantReward = way != Way::Skipped;
        LoadBonus({3});
        ui->_rewardMultiplier = {2};
        manager->UnitDestroyed(4, false);
        RunOutOfTime();
        UIFinishTimeOutButton& offer = *ui->_timeOutAdsButton;
        if (way == Way::Declined) {
            world().StepSeconds(3.1f);
            ASSERT_TRUE(ui->_timeOutAdsnoThanksButton->activeSelf());
            offer.OnNoThanksPressed();
        } else {
            ASSERT_TRUE(StepUntil([&] { return AdReady(); }, 600));
            offer.Activate();
            offer.ButtonPressed();
            ASSERT_TRUE(StepUntil([&] { return !offer.AdShowing(); }, 600));
        }
        ASSERT_TRUE(StepUntil([&] { return ui->FinalShown(); }, 60));
        world().StepSeconds(1.2f);
        EXPECT_EQ(saves().GetInt(Prefs::Points), 8);
        EXPECT_EQ(saves().GetInt(Prefs::PlayedBonusesCount), 1);
        EXPECT_EQ(manager->CurrentState, BonusLevelManager::State::Completed);
    }
}

TEST_F(CrossbowBonusTest, ATicketPaysTheWheelWithNoAdReady) {
    Ads().settings().failLoads = true;
    saves().SetPref(Prefs::RewardSkips, 1);
    saves().SetPref(Prefs::Points, 0);
    LoadBonus();
    ui->_rewardMultiplier = {1};
    manager->UnitDestroyed(10, true);
    world().StepSeconds(2.1f + 6.2f);
    UIFinishShootButton& shoot = *ui->_shootButton;
    ASSERT_TRUE(shoot.gameObject().activeSelf());
    EXPECT_FALSE(AdReady());
    EXPECT_TRUE(shoot._button->IsInteractable());
    EXPECT_EQ(saves().GetInt(Prefs::Points), 10);
    ASSERT_TRUE(platform::ui::Click(*shoot._button));
    EXPECT_EQ(saves().GetInt(Prefs::RewardSkips), 0);
    const int k = ui->_multiplierCircle->GetMultiplierValue();
    EXPECT_EQ(saves().GetInt(Prefs::Points), 10 * k);
    EXPECT_TRUE(shoot._nextButton->activeSelf());
    world().StepSeconds(2.5f);
    EXPECT_FALSE(ui->_noThanksButton->activeSelf());
}

TEST_F(CrossbowBonusTest, TheAuthoredListsAreNotEmpty) {
    LoadBonus();
    EXPECT_FALSE(manager->_timer.empty());
    EXPECT_FALSE(ui->_rewardMultiplier.empty());
    EXPECT_FALSE(manager->_crossbow->_projectiles.empty());
    EXPECT_FALSE(manager->_crossbow->_expIncreaseAmount.empty());
    EXPECT_FALSE(manager->_crossbow->_expDecreaseAmount.empty());
    for (Unit* unit : world().FindObjectsOfType<Unit>()) EXPECT_EQ(unit->_health, 3);
}

}  // namespace
