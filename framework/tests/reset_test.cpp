// The reset of saves written by an older form of the game, with its
// compensation taken in the key-chest room.
#include <string>

#include "battle/bastion/bastion.h"
#include "flow_fixture.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/window_animations.h"
#include "framework/reset/reset_check.h"
#include "framework/reset/reset_window.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"

namespace {

using flow_testing::FlowTest;
using Keldrath_Game::UI::Reset::ResetCheck;
using Template::Managers::UIManager;

class ResetTest : public FlowTest {
protected:
    // Level, the empty map data and twelve completed levels make this save due for a clear. The
    // points are there to be lost, and the values from PrivacyIS down are there to be kept. It has
    // to run before a level scene loads, because the load does the clearing.
    void OldSave() {
        (void)saves().SetPref(Prefs::Level, 7);
        (void)saves().SetPref(Prefs::MapData, "");
        (void)saves().SetPref(Prefs::CompletedLevels, 12);
        (void)saves().SetPref(Prefs::Points, 500);
        (void)saves().SetPref(Prefs::PrivacyIS, true);
        (void)saves().SetPref(Prefs::IsBuyedInApp, true);
        (void)saves().SetPref(Prefs::PremiumBattlePass, true);
        (void)saves().SetPref(Prefs::SpecialPack3, true);
        (void)saves().SetPref(Prefs::TotalMoneySpent, 19.98f);
        (void)saves().SetPref(Prefs::RewardSkips, 4);
        (void)saves().SetPref(Prefs::GrantedPurchases, R"(["local-3"])");
    }
    // Gives null both when the scene has no check and when the check has no window. The pointer
    // belongs to the loaded scene, so the tests ask for it again after each load.
    Keldrath_Game::WindowAnimations* ResetWindow() {
        auto* check = world().FindObjectOfType<ResetCheck>(true);
        return check ? check->resetWindow.get() : nullptr;
    }
};

TEST_F(ResetTest, OnlyAnOldSaveIsDue) {
    struct Case {
        int level;
        const char* mapData;
        int completed;
        bool pending;
        bool clear;
    };
    // Only the third row is due: no map data, levels completed and no compensation pending. Each
    // other row breaks at least one of these; the last differs from it only in the pending flag,
    // which alone must stop a second clear.
    const Case cases[] = {
        {0, "", 0, false, false},     // a fresh save
        {7, "{}", 12, false, false},  // map progress already written
        {7, "", 12, false, true},     // the old save
        {7, "", 0, false, false},     // nothing played yet
        {7, "", 12, true, false},     // cleared before, compensation pending
    };
    // No scene is loaded in this test, so the static game data is set by hand before the static
    // checks are asked.
    GameManager::GameData = gameData_;
    for (const Case& c : cases) {
        // Each row writes all four keys, so nothing carries over from the row before.
        SCOPED_TRACE(std::to_string(c.level) + " '" + c.mapData + "' " + std::to_string(c.completed));
        (void)saves().SetPref(Prefs::Level, c.level);
        (void)saves().SetPref(Prefs::MapData, c.mapData);
        (void)saves().SetPref(Prefs::CompletedLevels, c.completed);
        (void)saves().SetPref(Prefs::HaveResetReward, c.pending);
        EXPECT_EQ(ResetCheck::IsClearDue(), c.clear);
        EXPECT_EQ(ResetCheck::IsCompensationPending(), c.pending);
    }
}

TEST_F(ResetTest, ClearKeepsPurchasesRunsOnceAndTheRoomPaysTheCompensation) {
    OldSave();
    LoadLevelScene("Level 1");
    auto* window = ResetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShowed);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 0);
    EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 0);
    // The clear leaves Level as it was, although Points and CompletedLevels are back at zero. It
    // goes to 0 later, when the window opens the chest room.
    EXPECT_EQ(saves().GetInt(Prefs::Level), 7);
    EXPECT_TRUE(saves().GetBool(Prefs::PrivacyIS));
    EXPECT_TRUE(saves().GetBool(Prefs::IsBuyedInApp));
    EXPECT_TRUE(saves().GetBool(Prefs::PremiumBattlePass));
    EXPECT_TRUE(saves().GetBool(Prefs::SpecialPack3));
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 19.98f);
    EXPECT_EQ(saves().GetInt(Prefs::RewardSkips), 4);
    EXPECT_EQ(saves().GetString(Prefs::GrantedPurchases), R"(["local-3"])") << "a paid delivery is not paid again";
    // The clear leaves this flag behind. It marks the compensation as owed and keeps the next
    // start from clearing again.
    EXPECT_TRUE(saves().GetBool(Prefs::HaveResetReward));
    world().StepFrames(2);
    // While the window is up, the player's bastion reports itself locked; the test looks after two
    // frames.
    EXPECT_TRUE(Keldrath_Game::Gameplay::Bastion::PlayerSide()->Locker());

    // The app closes before the chests are taken: the next start shows the
    // window again but does not clear what was earned since.
    (void)saves().SetPref(Prefs::Points, 50);
    (void)saves().SetPref(Prefs::CompletedLevels, 1);
    LoadLevelScene("Level 1");
    // The scene was loaded again, so the pointer from the first load is no longer good.
    window = ResetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShowed);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 50);

    // The window's button opens the room in its compensation mode.
    auto* logic = window->gameObject().GetComponent<Keldrath_Game::UI::ResetWindow>();
    ASSERT_NE(logic, nullptr);
    logic->ShowChests();
    platform::GameObject* room = UIManager::Instance->chestWindow.get();
    ASSERT_TRUE(room && room->activeSelf());
    auto* opener = room->GetComponentInChildren<Keldrath_Game::UI::Chests::ChestOpener>(true);
    ASSERT_TRUE(opener && opener->IsResetOpen);
    // Opening the room is what moves the save to level 0 and the game to its end-of-level wait.
    EXPECT_EQ(saves().GetInt(Prefs::Level), 0);
    EXPECT_EQ(GameManager::GameStage, Stage::EndWait);

    auto* roomUI = room->GetComponent<Keldrath_Game::UI::UIChestsOpener>();
    // Nothing to spend: the room offers only its next button, which leaves it.
    world().Step(flow_testing::kFrame);
    ASSERT_TRUE(roomUI->next && roomUI->next->activeSelf());
    ASSERT_TRUE(platform::ui::Click(*roomUI->next->GetComponent<platform::Button>()));
    // The flag falls with the click itself, before the scene changes.
    EXPECT_FALSE(saves().GetBool(Prefs::HaveResetReward));
    // The reference turns empty when the old room is destroyed, which a raw pointer could not
    // show. Waiting for that and for a UIManager instance means that the old scene is gone and the
    // next one is up.
    const platform::Ref<platform::GameObject> oldRoom(room);
    ASSERT_TRUE(StepUntil([&] { return !oldRoom && UIManager::Instance; }));
    window = ResetWindow();
    ASSERT_NE(window, nullptr);
    // With the compensation taken the window stays hidden, and the 50 points earned since the
    // clear are still there.
    EXPECT_FALSE(window->isShowed);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 50);
}

}  // namespace
