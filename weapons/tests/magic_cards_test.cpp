// Magic cards: the saved record, the shown count and the unlimited bomb scenes.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/flow_fixture.h"
#include "platform/io/files.h"
#include "weapons/magic/magic_manager.h"

namespace {

// Follows the number of magic cards from the saved JSON record into MagicManager and back. Each
// test writes the record before loading a scene, because the manager takes its count from it at
// load. Two counts run side by side: the real one, saved at every change, and the shown one, which
// catches up through AddCardVisuals.
class MagicCardsTest : public flow_testing::FlowTest {};

TEST_F(MagicCardsTest, NewOrUnreadableRecordStartsAtZeroAndIsWritten) {
    // An empty record, text that is not JSON, and valid JSON with a value of the wrong type must
    // all end as the same zero record.
    for (const char* saved : {"", "not json", "{\"magicCards\":\"x\"}"}) {
        SCOPED_TRACE(saved);
        saves().SetPref(Prefs::MagicData, std::string(saved));
        // Read after SetPref, so that the later comparison covers writes made while the level
        // loads.
        const int writes = world().files().writeCount();
        LoadLevelScene("Level 1");
        EXPECT_EQ(saves().GetString(Prefs::MagicData), "{\"magicCards\":0}");
        EXPECT_GT(world().files().writeCount(), writes);
        EXPECT_EQ(MagicManager::MagicCardCount(), 0);
        EXPECT_FALSE(MagicManager::IsCanUseMagic());
    }
}

TEST_F(MagicCardsTest, CardsReachTheFileAtEveryChangeAndTheShownCountLags) {
    saves().SetPref(Prefs::MagicData, std::string("{\"magicCards\":1}"));
    LoadLevelScene("Level 1");
    EXPECT_EQ(MagicManager::GetCardVisuals(), 1);
    int added = 0, shown = 0;
    MagicManager::Instance->OnCardAdded.Add([&] { ++added; });
    MagicManager::Instance->OnVisualsCounterUpdated.Add([&] { ++shown; });

    int writes = world().files().writeCount();
    // The real count goes from 1 to 4 and is saved at once, while the shown one stays at 1 until
    // icons arrive.
    MagicManager::AddCard(3, false);  // a chest opens
    EXPECT_EQ(added, 1);
    EXPECT_EQ(MagicManager::MagicCardCount(), 4);
    EXPECT_EQ(MagicManager::GetCardVisuals(), 1);
    EXPECT_EQ(saves().GetString(Prefs::MagicData), "{\"magicCards\":4}");
    EXPECT_GT(world().files().writeCount(), writes);
    MagicManager::AddCardVisuals(1);  // one icon arrived
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(MagicManager::GetCardVisuals(), 2);

    writes = world().files().writeCount();
    // Spending lowers both counts together: the real one from 4 to 3, the shown one from 2 to 1.
    MagicManager::RemoveCard(1);
    EXPECT_EQ(MagicManager::MagicCardCount(), 3);
    EXPECT_EQ(MagicManager::GetCardVisuals(), 1);
    EXPECT_GT(world().files().writeCount(), writes);

    // A restart in the middle of the level reads what was gained and spent.
    LoadLevelScene("Level 1");
    EXPECT_EQ(MagicManager::MagicCardCount(), 3);
}

TEST_F(MagicCardsTest, BombScenesHaveUnlimitedCards) {
    saves().SetPref(Prefs::MagicData, std::string("{\"magicCards\":2}"));
    LoadLevelScene("Level Bomb");
    EXPECT_TRUE(MagicManager::Instance->Infinity());
    EXPECT_EQ(MagicManager::MagicCardCount(), -1);
    EXPECT_TRUE(MagicManager::IsCanUseMagic());
    // While cards are unlimited the count reads -1 and spending takes nothing, so the saved 2 is
    // back once infinity is switched off.
    MagicManager::RemoveCard(1);
    MagicManager::Instance->SetInfinity(false);
    EXPECT_EQ(MagicManager::MagicCardCount(), 2);
}

}  // namespace
