// Magic chests: one opening and one grant per chest, the card fly-in into the
// ability button, the enemy held while cards fly, overlapping fly-ins.
#include <gtest/gtest.h>

#include <string>

#include "battle/bastion/bastion.h"
#include "battle/units/arrowman.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "weapons/bomb/bomb_explosion.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/magic/ui_on_magic_add_overlay.h"

namespace {

using Keldrath_Game::MagicChestManager;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using MagicChestLib::MagicChest;

// Opens chests in a level that is already being played and follows the cards until the shown count
// has caught up. ExecuteChest grants the cards at once; the overlay then flies them in one by one,
// and meanwhile the enemy's side is locked and the manager reports a demo. SetUp saves zero cards
// before loading, places the units, moves the stage to Game and runs a frame before it picks up
// the manager and the overlay that the tests share.
class MagicChestTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        saves().SetPref(Prefs::MagicData, std::string(R"({"magicCards":0})"));
        LoadLevelScene("Level 6");
        GameManager::CurrentLevel->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
        chests = MagicChestManager::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers and the front chest without checking them.
        ASSERT_NE(chests, nullptr);
        ASSERT_FALSE(chests->magicChests.empty());
        overlay = GameManager::Canvas->gameObject().GetComponentInChildren<Keldrath_Game::UI::UIOnMagicAddOverlay>(true);
        ASSERT_NE(overlay, nullptr);
    }
    MagicChest& Chest(int cards) {
        MagicChest& chest = *chests->magicChests.front();
        // Overrides the level's own number to make the grant known; it has to happen before the
        // chest is opened.
        chest.cardsCount = cards;
        return chest;
    }

    MagicChestManager* chests = nullptr;
    Keldrath_Game::UI::UIOnMagicAddOverlay* overlay = nullptr;
};

TEST_F(MagicChestTest, AnArrowAndABlastOnOneChestOpenItOnce) {
    MagicChest& chest = Chest(3);
    int opened = 0;
    chests->OnChestOpened.Add([&](MagicChest*) { ++opened; });
    chests->ExecuteChest(&chest);  // the arrow's touch
    EXPECT_EQ(MagicManager::MagicCardCount(), 3);
    platform::GameObject& blast = world().CreateObject("Blast");
    // The blast goes off on the chest itself, so distance cannot be why it grants nothing. A
    // second grant would raise the count from 3 to 6.
    blast.transform().SetPosition(chest.transform().position());
    blast.AddComponent<Keldrath_Game::Bomb::BombExplosion>()->Explosion();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(MagicManager::MagicCardCount(), 3);
    EXPECT_TRUE(chest.opened);
}

TEST_F(MagicChestTest, EachCardFliesInASecondApartAndRaisesTheShownCount) {
    MagicChest& chest = Chest(3);
    chest.openDelay = 0.5f;
    const int shown = MagicManager::GetCardVisuals();
    chests->ExecuteChest(&chest);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(chests->IsOnDemo());
    EXPECT_TRUE(Bastion::EnemySide()->Locker());
    // Card k appears at openDelay + k s, grows for 0.5 s and counts 1 s later.
    const float counts[] = {0.5f + 1 + 1.5f, 0.5f + 2 + 1.5f, 0.5f + 3 + 1.5f};
    float now = 0;
    // The cards count at 3, 4 and 5 s, and each is checked 0.1 s before and after. The first round
    // steps 2.9 s and then 0.2 s; the next one starts at 3.1 s and steps 0.8 s.
    for (int k = 0; k < 3; ++k) {
        world().StepSeconds(counts[k] - 0.1f - now);
        EXPECT_EQ(MagicManager::GetCardVisuals(), shown + k) << "card " << k + 1;
        world().StepSeconds(0.2f);
        EXPECT_EQ(MagicManager::GetCardVisuals(), shown + k + 1) << "card " << k + 1;
        now = counts[k] + 0.1f;
    }
    // The enemy goes free two seconds after the last card, the demo one more later.
    world().StepSeconds(0.5f + 3 + 2 + 0.1f - now);
    // The clock is now at 5.6 s, just past the enemy's release at 5.5 s; the demo lasts until 6.5
    // s and is checked again at 6.6 s.
    EXPECT_FALSE(Bastion::EnemySide()->Locker());
    EXPECT_TRUE(chests->IsOnDemo());
    world().StepSeconds(1);
    EXPECT_FALSE(chests->IsOnDemo());
}

TEST_F(MagicChestTest, OverlappingFlyInsEachKeepTheirOwnHold) {
    ASSERT_GE(chests->magicChests.size(), 2u);
    MagicChest& first = *chests->magicChests[0];
    // Both references are taken before anything opens, since an opened chest leaves the list and
    // the indices shift.
    MagicChest& second = *chests->magicChests[1];
    first.cardsCount = 1;
    second.cardsCount = 3;
    chests->ExecuteChest(&first);
    world().StepSeconds(1);
    chests->ExecuteChest(&second);
    // The first fly-in ends (1 card: its demo ends about 4 s after the opening).
    world().StepSeconds(first.openDelay + 4.5f);
    // The second chest opened 1 s later and has three cards, so its demo runs about 6 s from its
    // opening against 4 s for the first. If the end of the first fly-in released a shared hold,
    // the enemy would be free here.
    EXPECT_EQ(overlay->Flying(), 1);
    EXPECT_TRUE(Bastion::EnemySide()->Locker());
    EXPECT_TRUE(chests->IsOnDemo());
    world().StepSeconds(second.openDelay + 7);
    EXPECT_EQ(overlay->Flying(), 0);
    EXPECT_FALSE(Bastion::EnemySide()->Locker());
    EXPECT_FALSE(chests->IsOnDemo());
    // One card and three cards on top of the saved zero.
    EXPECT_EQ(MagicManager::GetCardVisuals(), 4);
}

}  // namespace
