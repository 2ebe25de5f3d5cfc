// Arena items won on the merge board: owned and saved at the merge through
// the record the arena page shares, and from the arena's opening on carried
// by cards into the arena tab; card runs queue behind each other.
#include "content/tests/fight_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "arena/board/on_merge_arena_equip_overlay.h"
#include "arena/data/arena_data_controller.h"
#include "arena/view/arena_view_manager.h"
#include "battle/merge/merger.h"
#include "framework/config/game_data_object.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"

namespace {

using fight_testing::FightTest;
using ArenaData = Arena::Arena_DataController::ArenaData;
using Keldrath_Game::Merger;
using Keldrath_Game::UI::UIBottomPanel;
using UI::OnMergeArenaEquipOverlay;

class ArenaBoardItemsTest : public FightTest {
protected:
    void Open(int completed) {
        saves().SetPref(Prefs::CompletedLevels, completed);
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        world().scenes().LoadScene("Level 3");
        ASSERT_TRUE(StepUntil([] { return Merger::Instance && UIBottomPanel::Instance; }, 600));
        world().StepSeconds(0.5f);
        overlay = world().FindObjectOfType<OnMergeArenaEquipOverlay>();
        ASSERT_NE(overlay, nullptr);
    }
    ArenaData Stored() {
        ArenaData d;
        EXPECT_TRUE(platform::FromJson(saves().GetString(Prefs::ArenaData), d));
        return d;
    }
    static bool Has(const ArenaData& d, const std::string& id) {
        return std::find(d.openedItemsIds.begin(), d.openedItemsIds.end(), id) != d.openedItemsIds.end();
    }
    // An archer template that carries items, and its first item.
    std::pair<Merger::MergedUnit, std::string> Carrier(int skip = 0) {
        for (const auto& holder : root->Units())
            for (const auto& unit : holder.Units())
                if (!unit.itemsOnArcher.empty() && skip-- == 0)
                    return {{holder.nation, unit.level, {0, 1, 0}}, unit.itemsOnArcher.front()};
        ADD_FAILURE() << "no archer carries arena items";
        return {};
    }
    bool Locked() { return overlay->locker && overlay->locker->activeSelf(); }

    OnMergeArenaEquipOverlay* overlay = nullptr;
};

TEST_F(ArenaBoardItemsTest, BeforeTheArenaOpensTheItemIsOwnedAndSavedWithoutACard) {
    Open(12);
    const auto [unit, item] = Carrier();
    overlay->TryToCreateACardOfArenaArmor(unit);
    EXPECT_TRUE(Has(Stored(), item));
    EXPECT_TRUE(Stored().hasNotViewedItems);
    world().StepSeconds(0.2f);
    EXPECT_EQ(overlay->CardsShown(), 0);
    EXPECT_FALSE(Locked());
    // A second archer of the kind: nothing new, nothing shown.
    overlay->TryToCreateACardOfArenaArmor(unit);
    EXPECT_EQ(overlay->CardsShown(), 0);
}

TEST_F(ArenaBoardItemsTest, CardsFlyIntoTheArenaTabAndOverlappingRunsKeepTheLockerToTheLast) {
    Open(14);
    const auto [first, firstItem] = Carrier(0);
    const auto [second, secondItem] = Carrier(1);
    overlay->TryToCreateACardOfArenaArmor(first);
    world().StepSeconds(0.3f);
    overlay->TryToCreateACardOfArenaArmor({second.unit, second.level, {}});  // from the storage
    world().StepSeconds(0.2f);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(overlay->CardsShown(), 1) << "the second run waits a second for the first";
    // The first run's cards land (rise, punch, pause, 2 s flight) while the second is under way.
    ASSERT_TRUE(StepUntil([&] { return overlay->corountines == 1 && overlay->CardsShown() == 2; }, 60 * 6));
    EXPECT_TRUE(Locked()) << "the locker stays until the last run ends";
    ASSERT_TRUE(StepUntil([&] { return !Locked(); }, 60 * 8));
    EXPECT_EQ(overlay->corountines, 0);
    EXPECT_TRUE(UIBottomPanel::Instance->arenaWarningIcon->activeSelf());
    const ArenaData d = Stored();
    EXPECT_TRUE(Has(d, firstItem) && Has(d, secondItem));
}

TEST_F(ArenaBoardItemsTest, AMergeAfterThePageChangedTheRecordKeepsBothAndARestartKeepsTheItem) {
    Open(14);
    ASSERT_TRUE(StepUntil([] { return ArenaView::ArenaViewManager::Instance; }, 600));
    Arena::Arena_DataController* page = ArenaView::ArenaViewManager::ArenaDataController();
    ASSERT_TRUE(page && page->UpdatePlayerName("Robin"));
    const auto [unit, item] = Carrier();
    overlay->TryToCreateACardOfArenaArmor(unit);
    EXPECT_EQ(Stored().nickname, "Robin");
    EXPECT_TRUE(Has(Stored(), item));
    EXPECT_TRUE(page->HasItem(item)) << "the page reads the same record";
    Restart();
    EXPECT_TRUE(Has(Stored(), item));
    EXPECT_EQ(Stored().nickname, "Robin");
}

// The game killed while a merge's cards fly: what was on disk at that moment
// is all the next start has. The item is owned, the arena tab's badge shows
// it again, and the same merge gives it no second time.
TEST_F(ArenaBoardItemsTest, AKillWhileTheCardsFlyKeepsTheItemAndShowsItsBadgeAgain) {
    Open(14);
    const auto [unit, item] = Carrier();
    overlay->TryToCreateACardOfArenaArmor(unit);
    world().StepSeconds(1.0f);
    ASSERT_TRUE(Locked()) << "the cards are on their way";
    ASSERT_EQ(overlay->CardsShown(), 1);
    // What a kill leaves: the data folder as it is now, the running game gone with nothing more written.
    const std::filesystem::path killed = dataDir_.string() + "_killed";
    std::filesystem::remove_all(killed);
    std::filesystem::copy(dataDir_, killed, std::filesystem::copy_options::recursive);
    platform::WorldOptions options = Options();
    options.dataDir = killed;
    RestartWorld(options);
    content::RegisterGameContent(world());
    root = Template::Scriptable::GameDataObject::GetData();
    root->main.startByTap = false;

    const ArenaData d = Stored();
    EXPECT_EQ(std::count(d.openedItemsIds.begin(), d.openedItemsIds.end(), item), 1);
    EXPECT_TRUE(d.hasNotViewedItems);
    world().scenes().LoadScene("Level 3");
    ASSERT_TRUE(StepUntil([] { return Merger::Instance && UIBottomPanel::Instance && UIBottomPanel::Instance->IsInited(); }, 600));
    world().StepSeconds(0.5f);
    EXPECT_TRUE(UIBottomPanel::Instance->arenaWarningIcon->activeSelf()) << "the badge the card was carrying";
    overlay = world().FindObjectOfType<OnMergeArenaEquipOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->TryToCreateACardOfArenaArmor(unit);
    world().StepSeconds(0.2f);
    EXPECT_EQ(overlay->CardsShown(), 0) << "nothing new: no card";
    EXPECT_EQ(Stored().openedItemsIds, d.openedItemsIds);
    std::filesystem::remove_all(killed);
}

}  // namespace
