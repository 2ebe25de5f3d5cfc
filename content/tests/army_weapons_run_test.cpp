// The weapons that act on the armies, each fired by a tap on the level's
// ability button from a save with it equipped: the effect shows on the
// armies, the demo ends, and the fight goes on to its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "battle/bastion/bastion.h"
#include "content/tests/fight_fixture.h"
#include "content/tests/scene_state_hash.h"
#include "content/templates/weapon_templates.h"
#include "platform/core/object_template.h"
#include "weapons/effects/reviver.h"
#include "weapons/effects/weapon_bolt.h"
#include "weapons/effects/weapon_heal.h"
#include "weapons/effects/weapon_sheeps.h"
#include "weapons/effects/weapon_shield.h"
#include "weapons/effects/weapon_skull.h"
#include "weapons/effects/weapon_snow_storm.h"
#include "framework/config/super_weapon_object.h"
#include "platform/audio/audio_source.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

// The fixture drives a fight as a player would: Equip writes the save, the inherited StartLevel
// loads the level with it, TapButton fires the weapon, Demo tells when the effect is over, and
// PlayOut fights to the end. The counting helpers read the armies directly, so a test can compare
// them before and after the effect. Equip has to come before the level is loaded.
class ArmyWeaponsRunTest : public FightTest {
protected:
    // Opens weapon 13 together with the one under test and selects the latter: id 7 gives the list
    // "[13,7]" and current weapon 7. The two magic cards leave one over after a single use, so the
    // charge can be checked.
    void Equip(int id) {
        saves().SetPref(Prefs::CompletedLevels, 5);
        saves().SetPref(Prefs::OpenedWeapons, "[13," + std::to_string(id) + "]");
        saves().SetPref(Prefs::CurrentSuperWeapon, id);
        saves().SetPref(Prefs::MagicData, std::string(R"({"magicCards":2})"));
    }
    // Looked up on each call, because a reloaded level has a new canvas.
    platform::Transform* Button() {
        return GameManager::Canvas->transform().Find(std::string("AbilityRow/") + content::kAbilityButtonName);
    }
    // Returns void because the ASSERT macros leave by a plain return. The button may appear late,
    // so the tap waits until it is active in the hierarchy.
    void TapButton() {
        platform::Transform* button = Button();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(StepUntil([&] { return button->gameObject().activeInHierarchy(); }, 120));
        Tap(platform::ui::ScreenCenter(*button->gameObject().GetComponent<platform::RectTransform>()));
    }
    // False also when there is no manager, so waiting for the demo to end does not dereference a
    // null instance.
    bool Demo() { return SuperWeaponManager::Instance && SuperWeaponManager::Instance->IsDemo(); }
    // Sums over every archer still in the list, dead ones included; empty entries are skipped.
    float Health(BastionMans* mans) {
        float sum = 0;
        for (auto& m : mans->Arrowmans)
            if (m) sum += m->Health();
        return sum;
    }
    int Living(BastionMans* mans) {
        int n = 0;
        for (auto& m : mans->Arrowmans)
            if (m && !m->IsDead()) ++n;
        return n;
    }
    // Counts enemies only, whether living or dead.
    int WithEffect(Arrowman::Effects effect) {
        int n = 0;
        for (auto& m : Enemy().GetMans()->Arrowmans)
            if (m && m->HaveEffect(effect)) ++n;
        return n;
    }
    // Plays the fight out with hitting volleys.
    void PlayOut() {
        // At most 20 volleys. Each waits for the player's turn with no demo running and no aiming
        // lock, since a drag made earlier could be lost.
        for (int turn = 0; turn < 20 && !Ended(); ++turn) {
            ASSERT_TRUE(StepUntil([&] { return (PlayersTurn() && !Demo() && !Player().Locker()) || Ended(); }, 4000));
            if (Ended()) break;
            DragAndRelease(HittingForce());
            // Without this wait the next pass could still see the same player turn and fire into
            // it.
            ASSERT_TRUE(StepUntil([&] { return Level().turn != LevelManager::Turn::Player || Ended(); }, 3000));
        }
        // The last volley may decide the fight only after the loop has run out.
        ASSERT_TRUE(StepUntil([&] { return Ended(); }, 3000));
    }
};

TEST_F(ArmyWeaponsRunTest, EachWeaponActsOnTheArmiesAndTheFightGoesOn) {
    struct Case {
        const char* name;
        int id;
        // Set up before the tap, checked once the effect has played ou
        std::function<void()> before;
        std::function<void()> after;
    };
    float enemyHealth = 0;
    int enemyLiving = 0;
    int playerLiving = 0;
    // Captures by reference, so every row that uses it writes the same three-line set of notes
    // above, and the row's check reads them later.
    const auto noteEnemy = [&] {
        enemyHealth = Health(Enemy().GetMans());
        enemyLiving = Living(Enemy().GetMans());
    };
    const Case cases[] = {
        {"lightning", 2, noteEnemy,
         [&] { EXPECT_LT(Living(Enemy().GetMans()), enemyLiving); }},
        {"earthquake", 3, noteEnemy,
         [&] {
             // Adds one point back for each death, so deaths alone at a point each do not pass.
             // With 4 archers totalling 4.0 and one killed, the remaining sum must be below 3.0.
             EXPECT_LT(Health(Enemy().GetMans()) + static_cast<float>(enemyLiving - Living(Enemy().GetMans())),
                       enemyHealth + 0.0f);
         }},
        {"heal",
         4,
         [&] {
             // Wounds the whole army first, or full health afterwards would prove nothing.
             for (auto& m : Player().GetMans()->Arrowmans) m->GetData()->health = 0.5f;
         },
         [&] {
             for (auto& m : Player().GetMans()->Arrowmans)
                 EXPECT_FLOAT_EQ(m->Health(), m->GetData()->StartHealth());
         }},
        {"revive",
         1,
         [&] {
             // Counted before the kill: with 3 living, the death leaves 2, and only a revival
             // brings the count back to 3.
             playerLiving = Living(Player().GetMans());
             Player().GetMans()->Arrowmans.front()->Death();
         },
         [&] { EXPECT_EQ(Living(Player().GetMans()), playerLiving); }},
        {"sheep", 7, noteEnemy, [&] { EXPECT_GT(WithEffect(Arrowman::Effects::Sheep), 0); }},
        {"poison skull", 8, noteEnemy,
         [&] { EXPECT_GT(WithEffect(Arrowman::Effects::Poisoned), 0); }},
        {"snow storm", 9, noteEnemy,
         [&] { EXPECT_GT(WithEffect(Arrowman::Effects::Freezed), 0); }},
        {"shield", 10, noteEnemy,
         [&] { EXPECT_NE(Keldrath_Game::SuperWeapons::WeaponShield::Instance.get(), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each weapon gets a fresh fixture, so no save or damage carries over. The pair stays
        // balanced with the framework's own SetUp before the body and TearDown after it.
        TearDown();
        SetUp();
        Equip(c.id);
        StartLevel("Level 1");
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn(); }, 3000));
        c.before();
        TapButton();
        world().Step(kFrame);
        // The use and the card are charged at the tap, not when the effect ends: 2 cards become 1.
        EXPECT_EQ(SuperWeaponManager::Instance->UsesCount(), 1);
        EXPECT_EQ(MagicManager::MagicCardCount(), 1);
        // Some effects begin their demo a moment after they appear.
        world().StepSeconds(1.2f);
        // If the demo had not begun yet, this condition would hold at once and the armies would be
        // checked too early.
        ASSERT_TRUE(StepUntil([&] { return !Demo(); }, 1200));
        c.after();
        // The player aims again, or the wiped-out enemy's win follows.
        EXPECT_TRUE(StepUntil([&] { return !Player().Locker() || Ended(); }, 600));
        PlayOut();
        EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    }
}

// The authored effects carry the parts their numbers need.
TEST_F(ArmyWeaponsRunTest, TheEffectsAreAuthoredWholeUnderTheirCatalogueNames) {
    using namespace Keldrath_Game::SuperWeapons;
    auto& templates = world().templates();
    auto* reviver = templates.Find(content::kReviveEffectTemplate)->GetComponent<Reviver>();
    ASSERT_NE(reviver, nullptr);
    EXPECT_GE(reviver->particles.size(), static_cast<std::size_t>(reviver->reviveCount));
    auto* bolt = templates.Find(content::kLightningEffectTemplate)->GetComponent<WeaponBolt>();
    ASSERT_NE(bolt, nullptr);
    // A negative minimum would become a huge unsigned number here and fail; the next check also
    // rules out zero, so there is at least one bolt.
    EXPECT_GE(bolt->bolts.size(), static_cast<std::size_t>(bolt->minMansCount));
    EXPECT_GE(bolt->minMansCount, 1);
    auto* sheeps = templates.Find(content::kSheepEffectTemplate)->GetComponent<WeaponSheeps>();
    ASSERT_NE(sheeps, nullptr);
    EXPECT_GE(sheeps->turnsCount, 1);
    // The effect holds its sheep as a template name, so the name must resolve in the same
    // catalogue.
    EXPECT_NE(templates.Find(sheeps->sheepPrefab), nullptr);
    auto* skull = templates.Find(content::kPoisonSkullEffectTemplate)->GetComponent<WeaponSkull>();
    ASSERT_NE(skull, nullptr);
    EXPECT_GE(skull->turns, 1);
    EXPECT_NE(templates.Find(skull->particles), nullptr);
    auto* storm = templates.Find(content::kSnowStormEffectTemplate)->GetComponent<WeaponSnowStorm>();
    ASSERT_NE(storm, nullptr);
    EXPECT_GE(storm->turns, 1);
    // Fatal, because the next line dereferences the result.
    ASSERT_NE(templates.Find(storm->iceBlock), nullptr);
    EXPECT_NE(templates.Find(storm->iceBlock)->GetComponent<::SuperWeapons::FreezeUnit>(), nullptr);
    auto* shield = templates.Find(content::kShieldEffectTemplate)->GetComponent<WeaponShield>();
    ASSERT_NE(shield, nullptr);
    EXPECT_GE(shield->enemyTurns, 1);
    EXPECT_NE(templates.Find(content::kHealEffectTemplate)->GetComponent<WeaponHeal>(), nullptr);
    // Every catalogue weapon of these names has its effec
    for (int id : {1, 2, 3, 4, 7, 8, 9, 10}) {
        // The manager picks its weapon from the save, so the scene is loaded anew for each id.
        Equip(id);
        world().scenes().LoadScene("Level 1");
        world().StepFrames(3);
        ASSERT_NE(SuperWeaponManager::Instance.get(), nullptr);
        auto* weapon = SuperWeaponManager::Instance->GetCurrentWeapon();
        ASSERT_NE(weapon, nullptr) << id;
        EXPECT_NE(templates.Find(weapon->effectPrefab), nullptr) << weapon->effectPrefab;
    }
}

// The storm's draws (waits and chance freezes) come from the world's
// generator: the same run twice ends in the same state.
TEST_F(ArmyWeaponsRunTest, ASnowStormRunIsTheSameEachTime) {
    // Returns a hash, so it has to use EXPECT: ASSERT does not compile in a function that returns
    // a value.
    const auto run = [this] {
        Equip(9);
        StartLevel("Level 1");
        EXPECT_TRUE(StepUntil([&] { return PlayersTurn(); }, 3000));
        TapButton();
        world().StepSeconds(1.2f);
        EXPECT_TRUE(StepUntil([&] { return !Demo(); }, 1200));
        PlayOut();
        return content::testing::SceneStateHash(world());
    };
    const std::uint64_t first = run();
    // The second run must start from a new world, or it would continue from the state the first
    // one left.
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
}

}  // namespace
