// The framework's registration points: the counted battle input hold and the
// ordered level-end steps the subsystems register.
#include <string>
#include <vector>

#include "content/game_content.h"
#include "framework/flow/battle_input_hold.h"
#include "framework/level_end/level_end_steps.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Managers::BattleInputHold;
using Template::Managers::LevelEndStep;
using Template::Managers::LevelEndSteps;

class RegistrationsTest : public platform::testing::WorldTest {};

TEST_F(RegistrationsTest, HoldIsCountedByOwnerAndGoesWithADestroyedOwner) {
    platform::GameObject& window = world().CreateObject("Window");
    platform::GameObject& screens = world().CreateObject("Screens");
    std::vector<bool> changes;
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
    world().StepFrames(1);
    EXPECT_FALSE(BattleInputHold::IsHeld()) << "a destroyed owner lets go";
    BattleInputHold::Lock(window);
    BattleInputHold::Release(window);
    EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
}

TEST_F(RegistrationsTest, LevelEndStepsKeepTheChainOrderWhateverTheRegistrationOrder) {
    LevelEndSteps::Register({LevelEndStep::Order::Interstitial, "late", nullptr});
    LevelEndSteps::Register({LevelEndStep::Order::KeyChestRoom, "first", nullptr});
    LevelEndSteps::Register({LevelEndStep::Order::RateUs, "middle", nullptr});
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
    world_.reset();
    platform::WorldOptions options;
    options.dataDir = dataDir_;
    options.echoLog = false;
    world_ = std::make_unique<platform::World>(options);
    EXPECT_TRUE(LevelEndSteps::All().empty());
    EXPECT_FALSE(BattleInputHold::IsHeld());
}

}  // namespace
