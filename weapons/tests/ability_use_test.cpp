// The ability button's press and its payment, by card, ticket or ad.
#include <gtest/gtest.h>

#include <string>

#include "battle/bastion/bastion.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/super_weapon_object.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/controls/ui_buttons.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "weapons/ability/ability_controls.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/skill_weapon.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Bomb::BombAdder;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::SuperWeapons::AbilityControls;
using Keldrath_Game::SuperWeapons::SkillWeapon;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;
using Keldrath_Game::UI::UIButtons;
using Template::CameraFollow;
using Template::Scriptable::TicketsRewardedData;

// Adds nothing, so CanSpawn keeps its default true; its own type lets Effects() count what the
// presses created.
class Effect : public SkillWeapon {};

class AbilityUseTest : public flow_testing::FlowTest {
protected:
    // Brings a level to the point where the ability button can be pressed: scripted ads, a test
    // effect in the weapon's asset, no tickets and the player's view. Returns void because the
    // ASSERT_ macros leave the function without a value. The default of 5 completed levels lies
    // just above the 4 at which tickets and ads do not pay yet.
    void StartLevel(int completed = 5) {
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        // One test calls StartLevel several times, so the template is registered when it is not
        // there yet.
        if (!world().templates().Find("TestAbilityEffect"))
            world().templates().Register("TestAbilityEffect", [](platform::GameObject& root) { root.AddComponent<Effect>(); });
        // The prefs come before the scene: SuperWeaponManager::StartObject reads the opened list
        // as the level starts.
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::OpenedWeapons, std::string("[13]"));
        saves().SetPref(Prefs::CurrentSuperWeapon, 13);
        LoadLevelScene("Level 1");
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        ads->DeliverInitialized();
        world().Step(flow_testing::kFrame);
        weapons = SuperWeaponManager::Instance.get();
        ASSERT_NE(weapons, nullptr);
        ASSERT_NE(weapons->GetCurrentWeapon(), nullptr);
        // SpawnAbility looks the effect up by this name, so a press creates the counted Effect
        // instead of the weapon's own.
        weapons->GetCurrentWeapon()->effectPrefab = "TestAbilityEffect";
        buttons = GameManager::Canvas ? GameManager::Canvas->GetComponent<UIButtons>() : nullptr;
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->abilityRole(), nullptr);
        level = GameManager::CurrentLevel.get();
        tickets = TicketsRewardedData::Current();
        ASSERT_NE(tickets, nullptr);
        // Taking away the current count leaves 0 tickets, whatever the save held.
        tickets->AddTickets(-tickets->TicketsCount());
        GameManager::Instance->GameStateChange(Stage::Game);
        CameraFollow::Instance->SetMode(CameraFollow::CameraMode::PlayerGlobalView, true);
        // The turn check shows the button; its look starts with it.
        Role().TurnCheck();
        world().Step(flow_testing::kFrame);
        ASSERT_TRUE(buttons->rewardedButton.gameObject()->activeSelf());
        ASSERT_NE(Role().Bomb(), nullptr);
    }
    AbilityControls& Role() { return *static_cast<AbilityControls*>(buttons->abilityRole()); }
    // Counts the effects still in the world; they stay after firing here, so a second use gives 2.
    int Effects() { return static_cast<int>(world().FindObjectsOfType<Effect>().size()); }
    void PlayerTurnAgain() {
        level->ManualNextTurn();
        level->ManualNextTurn();
    }
    // The ad closes, having paid or not.
    void CloseAd(bool paid) {
        // The reward is delivered ahead of the close, and the wait then outlasts
        // rewardAfterCloseGrace by 0.1 s so that the outcome is settled.
        if (paid) ads->DeliverReward(unit);
        ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
        world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.1f);
    }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string unit;
    SuperWeaponManager* weapons = nullptr;
    UIButtons* buttons = nullptr;
    LevelManager* level = nullptr;
    TicketsRewardedData* tickets = nullptr;
};

// Two cards and a reuse of 3 turns: the first press leaves 1 card and charge 0. After one round
// the button is unblocked but the charge is short, so the second press takes no card and creates
// no effect. Rounds two and three fill the charge, and the third press spends the last card.
TEST_F(AbilityUseTest, ACardPaysOneUseAndTheButtonBlocksUntilThePlayersNextTurn) {
    StartLevel();
    MagicManager::AddCard(2, false);
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(MagicManager::MagicCardCount(), 1);
    EXPECT_EQ(weapons->UsesCount(), 1);
    EXPECT_FLOAT_EQ(BombAdder::Instance->GetTime(), 0);
    EXPECT_TRUE(Role().Bomb()->Casted());
    PlayerTurnAgain();
    EXPECT_FALSE(Role().Bomb()->Casted());
    buttons->UseAbility();  // the charge needs the weapon's reuse turns first
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(MagicManager::MagicCardCount(), 1);
    PlayerTurnAgain();
    PlayerTurnAgain();  // the bomb is ready again after its 3 turns
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 2);
    EXPECT_EQ(MagicManager::MagicCardCount(), 0);
}

TEST_F(AbilityUseTest, WithoutCardsATicketPaysElseTheAdWithBothSidesHeldWhileItShows) {
    struct Case {
        const char* name;
        int tickets;
        bool adPays;
        int effects;
        bool answers = true;  // false: the ad never reports displayed or closed
    };
    for (const Case c : {Case{"ticket", 1, false, 1}, Case{"ad watched", 0, true, 1}, Case{"ad closed early", 0, false, 0},
                         Case{"ad never answers", 0, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world; the fixture's own TearDown closes the last one.
        TearDown();
        SetUp();
        StartLevel();
        tickets->AddTickets(c.tickets);
        ads->SetReady(platform::AdFormat::Rewarded, unit, true);
        // A hold someone else has must outlast the ad.
        int other = 0;
        // The address of a local serves as a distinct hold owner; it is released before the
        // variable goes out of scope.
        Bastion::PlayerSide()->Hold(&other);
        // Taken before the press, so the ad cases can demand exactly one show more.
        const std::size_t shows = ads->shows().size();
        buttons->UseAbility();
        if (c.tickets == 0) {
            ASSERT_EQ(ads->shows().size(), shows + 1);
            EXPECT_EQ(ads->shows().back().placement, AbilityControls::kPlacement);
            // While the ad is open the player is held under the role's owner and the enemy is
            // locked; both must be free again at the end of the case, paid or not.
            EXPECT_TRUE(Bastion::PlayerSide()->IsHeldBy(Role().HoldOwner()));
            EXPECT_TRUE(Bastion::EnemySide()->Locker());
            EXPECT_FALSE(buttons->rewardedButton.button->IsInteractable());
            ASSERT_NE(buttons->restartButton.get(), nullptr);
            EXPECT_FALSE(buttons->restartButton->IsInteractable());
            buttons->UseAbility();  // a second press while the ad shows asks nothing
            EXPECT_EQ(ads->shows().size(), shows + 1);
            if (c.answers) {
                CloseAd(c.adPays);
            } else {
                world().StepSeconds(AnalyticsManager::Instance->rewardedDisplayTimeout + 0.5f);
                CloseAd(true);  // an answer after the time-out pays and closes nothing
            }
        }
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(tickets->TicketsCount(), 0);
        EXPECT_FALSE(Bastion::PlayerSide()->IsHeldBy(Role().HoldOwner()));
        EXPECT_FALSE(Bastion::EnemySide()->Locker());
        EXPECT_TRUE(Bastion::PlayerSide()->IsHeldBy(&other));
        EXPECT_TRUE(buttons->restartButton->IsInteractable());
        // Used or not, the button waits for the next player turn (or a loaded ad).
        EXPECT_TRUE(Role().Bomb()->Casted());
        Bastion::PlayerSide()->Release(&other);
    }
}

TEST_F(AbilityUseTest, RefusedPressesSpendNothing) {
    StartLevel();
    // One card is on hand throughout, so a refused press that still took payment would show in the
    // card count.
    MagicManager::AddCard(1, false);
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Arrow, true);  // the bomb fires from the player's side
    buttons->UseAbility();
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::EnemyArrow, true);
    buttons->UseAbility();
    CameraFollow::Instance->SetMode(CameraFollow::CameraMode::Player, true);
    weapons->SetDemo(true);
    buttons->UseAbility();
    // Each obstacle is lifted before the next is set, so a press is refused for one reason at a
    // time.
    weapons->SetDemo(false);
    Role().Bomb()->SetCasted(true);
    buttons->UseAbility();
    Role().Bomb()->SetCasted(false);
    saves().SetPref(Prefs::CurrentSuperWeapon, 0);  // nothing equipped
    buttons->UseAbility();
    // Another weapon gets the unknown name, so weapon 13 keeps its working effect for the press at
    // the end.
    saves().SetPref(Prefs::CurrentSuperWeapon, 2);
    ASSERT_NE(weapons->GetCurrentWeapon(), nullptr);
    weapons->GetCurrentWeapon()->effectPrefab = "NoSuchEffect";  // an effect not registered
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 0);
    EXPECT_EQ(MagicManager::MagicCardCount(), 1);
    EXPECT_EQ(weapons->UsesCount(), 0);
    // With the obstacles gone the same setup fires, which shows that the refusals came from them.
    saves().SetPref(Prefs::CurrentSuperWeapon, 13);
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 1);
}

// A ticket and a loaded ad are both at hand, yet the press uses neither: with 4 completed levels
// the role has no ticket part. The card added afterwards pays.
TEST_F(AbilityUseTest, TheLevelAfterFourWinsPaysWithCardsOnly) {
    StartLevel(4);
    EXPECT_EQ(Role().Tickets(), nullptr);
    tickets->AddTickets(1);
    ads->SetReady(platform::AdFormat::Rewarded, unit, true);
    const std::size_t shows = ads->shows().size();
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 0);
    EXPECT_EQ(tickets->TicketsCount(), 1);
    EXPECT_EQ(ads->shows().size(), shows);
    MagicManager::AddCard(1, false);
    buttons->UseAbility();
    EXPECT_EQ(Effects(), 1);
}

TEST_F(AbilityUseTest, TheTurnCheckHidesAnEmptyButtonWhenTheEnemyHasNoTurnsLeft) {
    StartLevel();
    level->enemyTurns = 0;
    // Both conditions count: the button is hidden with an empty charge and no enemy turns, and one
    // enemy turn brings it back.
    BombAdder::Instance->RemoveBullet();
    Role().TurnCheck();
    EXPECT_FALSE(buttons->rewardedButton.gameObject()->activeSelf());
    level->enemyTurns = 1;
    Role().TurnCheck();
    EXPECT_TRUE(buttons->rewardedButton.gameObject()->activeSelf());
    // Below 4 completed levels the button stays as authored.
    saves().SetPref(Prefs::CompletedLevels, 3);
    level->enemyTurns = 0;
    Role().TurnCheck();
    EXPECT_TRUE(buttons->rewardedButton.gameObject()->activeSelf());
}

TEST_F(AbilityUseTest, TheListenersOnPersistentRecordsGoWithTheLevel) {
    StartLevel();
    // The tickets record and the analytics manager outlive the scene, so a listener left behind by
    // each level would raise these counts over the three reloads. Equal counts mean that what a
    // level adds it also removes.
    const std::size_t ticketListeners = tickets->UpdateTickets.Count();
    const std::size_t loaded = AnalyticsManager::Instance->_onRewardedLoaded.Count();
    for (int i = 0; i < 3; ++i) {
        LoadLevelScene("Level 1");
        // The board's buy buttons join two frames after the scene starts.
        for (int f = 0; f < 3; ++f) world().Step(flow_testing::kFrame);
    }
    EXPECT_EQ(tickets->UpdateTickets.Count(), ticketListeners);
    EXPECT_EQ(AnalyticsManager::Instance->_onRewardedLoaded.Count(), loaded);
}

}  // namespace
