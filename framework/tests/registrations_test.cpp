// The framework's registration points: the counted battle input hold, the
// ordered level-end steps the subsystems register, and the hooks the fight,
// the merge board and the level's counters offer to the subsystems above.
#include <string>
#include <vector>

#include "battle/bastion/battle_hooks.h"
#include "battle/merge/merge_links.h"
#include "content/game_content.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/counters/i_ui_counter_display.h"
#include "level_ui/counters/ui_gems_display.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Managers::BattleInputHold;
using Template::Managers::LevelEndStep;
using Template::Managers::LevelEndSteps;

// The holds, steps and hooks under test are reached through static members, so the tests share
// them and lean on the fixture's world to begin with none registered. The step test, for instance,
// expects exactly the names it registered itself.
class RegistrationsTest : public platform::testing::WorldTest {};

TEST_F(RegistrationsTest, HoldIsCountedByOwnerAndGoesWithADestroyedOwner) {
    platform::GameObject& window = world().CreateObject("Window");
    platform::GameObject& screens = world().CreateObject("Screens");
    std::vector<bool> changes;
    // The listener hears changes of the hold as a whole, not each Lock and Release. The first Lock
    // gives true, the second owner and the Release that still leaves an owner give nothing, and
    // the last Lock and Release give true and false. The hold that ends with the destroyed owner
    // sends no false, so a listener must not count on hearing one.
    BattleInputHold::OnChange.Add([&](bool held) { changes.push_back(held); });

    BattleInputHold::Lock(window);
    BattleInputHold::Lock(window);  // one share, not two
    BattleInputHold::Lock(screens);
    EXPECT_EQ(BattleInputHold::Holders(), 2);
    BattleInputHold::Release(window);
    EXPECT_TRUE(BattleInputHold::IsHeld()) << "the screens still hold it";
    EXPECT_FALSE(BattleInputHold::IsHeldBy(window));
    BattleInputHold::Release(window);  // releasing what is not held changes nothing
    EXPECT_TRUE(BattleInputHold::IsHeld());

    world().Destroy(screens);
    // A frame runs after the destruction, so what is promised is that the hold is gone once the
    // frame is over.
    world().StepFrames(1);
    EXPECT_FALSE(BattleInputHold::IsHeld()) << "a destroyed owner lets go";
    BattleInputHold::Lock(window);
    BattleInputHold::Release(window);
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST_F(RegistrationsTest, LevelEndStepsKeepTheChainOrderWhateverTheRegistrationOrder) {
    // The last member stays null because the steps are only listed here by name and are not run.
    LevelEndSteps::Register({LevelEndStep::Order::Interstitial, "late", nullptr});
    LevelEndSteps::Register({LevelEndStep::Order::KeyChestRoom, "first", nullptr});
    LevelEndSteps::Register({LevelEndStep::Order::RateUs, "middle", nullptr});
    // This takes the same place in the order as "late". Registering a place twice replaces the
    // earlier step, so the list ends with three names and not four.
    LevelEndSteps::Register({LevelEndStep::Order::Interstitial, "replaced", nullptr});
    std::vector<std::string> names;
    for (const auto& s : LevelEndSteps::All()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "middle", "replaced"}));

    // The game installs one step at each place, in the order of the chain.
    LevelEndSteps::Clear();
    content::InstallGameLinks();
    names.clear();
    for (const auto& s : LevelEndSteps::All()) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"key-chest room", "bonus level", "timed chest",
                                               "rate-us", "interstitial"}));
}

TEST_F(RegistrationsTest, ANewWorldStartsWithoutRegistrationsOrHolds) {
    content::InstallGameLinks();
    platform::GameObject& owner = world().CreateObject("Owner");
    BattleInputHold::Lock(owner);
    // The owner still holds the input when its world goes, and nothing released it. The reference
    // belongs to the old world and must not be used after this line.
    RestartWorld();
    EXPECT_TRUE(LevelEndSteps::All().empty());
    EXPECT_FALSE(BattleInputHold::IsHeld());
}

TEST_F(RegistrationsTest, TheHooksOfTheLowerLayersAreFilledAtStartUpAndEmptyInANewWorld) {
    using Keldrath_Game::MergeLinks;
    using Keldrath_Game::Gameplay::BattleHooks;
    // A row pairs the name shown on failure with a function that looks at the hook when called.
    // Storing the answer itself would freeze it at the time the table is built, while the table is
    // read twice, before and after the restart.
    struct Hook {
        const char* name;
        bool (*filled)();
    };
    // Single callbacks count as filled when they convert to true, events when they have at least
    // one listener. A hook without a row here is not checked, so a new one needs its own row.
    const Hook hooks[] = {
        {"key counter", [] { return bool(BattleHooks::keyCounter); }},
        {"chest touched", [] { return bool(BattleHooks::chestTouched); }},
        {"chest targets", [] { return bool(BattleHooks::chestTargets); }},
        {"coin burst", [] { return bool(BattleHooks::explodeCoins); }},
        {"hero health", [] { return bool(BattleHooks::selectedHeroHealth); }},
        {"enemy killed", [] { return BattleHooks::EnemyKilled.Count() > 0; }},
        {"boss stage", [] { return bool(MergeLinks::bossStage); }},
        {"boss stage changed", [] { return bool(MergeLinks::bossStageChanged); }},
        {"boss collection view", [] { return bool(MergeLinks::bossCollectionView); }},
        {"battle tab", [] { return bool(MergeLinks::battleTabOpened); }},
        {"panel down", [] { return bool(MergeLinks::moveDownPanel); }},
        {"tab switched", [] { return bool(MergeLinks::tabSwitched); }},
        {"hero to spawn", [] { return bool(MergeLinks::heroToSpawn); }},
        {"hero changed", [] { return bool(MergeLinks::heroChanged); }},
        {"board skin", [] { return bool(MergeLinks::boardSkin); }},
        {"tutorial init", [] { return bool(MergeLinks::initTutorial); }},
        {"tutorial hide", [] { return bool(MergeLinks::hideTutorial); }},
        {"unit merged", [] { return MergeLinks::OnUnitMerged.Count() > 0; }},
        {"archer bought by ad", [] { return MergeLinks::OnArcherBoughtByAd.Count() > 0; }},
        {"shop", [] { return bool(::UI::IUICounterDisplay::OpenShop); }},
        {"bricks count", [] { return bool(::UI::UIBricksDisplay::BricksCount); }},
        {"bricks changed", [] { return bool(::UI::UIBricksDisplay::BricksChanged); }},
        // A listener left from an earlier world would pay a level's bricks twice.
        {"level paid", [] { return Template::Managers::UIManager::OnAfterCalculations.Count() > 0; }},
        {"level result", [] { return Template::Managers::UIManager::OnLevelResult.Count() > 0; }},
    };
    // The rows are checked as filled before the restart. Without that first pass, a hook that
    // nothing ever installs would pass the check for being empty.
    content::InstallGameLinks();
    for (const Hook& h : hooks) EXPECT_TRUE(h.filled()) << h.name;
    RestartWorld();
    for (const Hook& h : hooks) EXPECT_FALSE(h.filled()) << h.name;
}

}  // namespace
