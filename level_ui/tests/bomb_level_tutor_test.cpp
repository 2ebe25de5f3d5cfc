// The bomb level's button tutorial: the bomb becomes the current weapon once
// the weapon manager and the skins are there, and the screen dims.
#include <memory>

#include "framework/config/super_weapon_object.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Bomb::BombLevelTutor;

// Adds nothing to the flow fixture; it only gives the tests their own suite name.
class BombLevelTutorTest : public flow_testing::FlowTest {};

TEST_F(BombLevelTutorTest, BombIsChosenOnceTheWeaponsAndSkinsExistAndTheScreenDims) {
    GameManager::GameData = gameData_;
    (void)saves().SetPref(Prefs::CurrentSuperWeapon, 2);
    platform::GameObject& o = world().CreateObject("BombTutor");
    auto* tutor = o.AddComponent<BombLevelTutor>();
    tutor->bombObject = std::make_shared<Keldrath_Game::Scriptable::SuperWeaponObject>();
    tutor->bombObject->id = 13;
    platform::GameObject& hand = world().CreateObject("Hand");
    // The hand starts hidden and the fader at alpha 0, so the checks after BombTutorStart prove a
    // change rather than the initial state.
    hand.SetActive(false);
    tutor->tutor = &hand;
    tutor->fader = world().CreateObject("Fader").AddComponent<platform::Image>();
    tutor->fader->SetAlpha(0);
    tutor->StartObject();
    ASSERT_EQ(BombLevelTutor::Instance.get(), tutor);

    tutor->BombTutorStart();
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_TRUE(tutor->fader->raycastTarget);
    // Long enough for the fade to reach its final alpha, while the weapon choice still has to
    // wait.
    world().StepSeconds(0.3f);
    EXPECT_NEAR(tutor->fader->color.a, BombLevelTutor::kFaderAlpha, 1e-3);
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 2);  // still waiting

    // Created only after the tutorial has started, which makes it wait for both managers instead
    // of finding them at once.
    world().CreateObject("Weapons").AddComponent<Keldrath_Game::SuperWeapons::SuperWeaponManager>();
    world().CreateObject("Skins").AddComponent<Keldrath_Game::BastionSkinsManager>();
    // The waiting tutorial needs frames to notice the new managers and write the choice.
    world().StepFrames(2);
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 13);
}

}  // namespace
