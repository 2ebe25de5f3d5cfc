// The bastion skins in a level scene: the key-chest room's grand prize is a
// skin, owned, saved and put on the bastion, and the next level shows it.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/bastion_skins.h"
#include "content/tests/fight_fixture.h"
#include "framework/config/skin_object.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/chests_generator.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/ui_chest_item.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace {

using Keldrath_Game::BastionSkinsManager;
using Template::Managers::GameManager;
using Keldrath_Game::UI::UIChestItem;
using Keldrath_Game::UI::UIChestsOpener;
using Keldrath_Game::UI::Chests::ChestsGenerator;
using Keldrath_Game::UI::Chests::KeyChest;

class BastionSkinsRunTest : public fight_testing::FightTest {
protected:
    void LoadLevel(const std::string& name) {
        world().scenes().LoadScene(name);
        world().Step(fight_testing::kFrame);
        ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == Template::Managers::GameStage::StartWait; }, 300));
        ASSERT_NE(BastionSkinsManager::Instance.get(), nullptr);
    }
    BastionSkinsManager& Skins() { return *BastionSkinsManager::Instance; }
    // The name the skin's tower has on the bastion.
    std::string TowerOf(int id) { return Skins().skinsList[static_cast<std::size_t>(id)]->tower.tower + " (Clone)"; }
    void TapRect(const platform::GameObject& o) {
        Tap(platform::ui::ScreenCenter(*o.GetComponent<platform::RectTransform>()));
    }
    void TapChest(ChestsGenerator& room, KeyChest& chest) {
        platform::Camera& camera = *room.opener->camera;
        const platform::Vector3 at = camera.WorldToScreenPoint(chest.transform().position());
        Tap({at.x, at.y});
        world().StepSeconds(0.2f);
    }
};

TEST_F(BastionSkinsRunTest, TheGrandPrizeIsASkinOwnedSavedAndShownOnTheNextLevel) {
    LoadLevel("Level 2");
    EXPECT_EQ(Skins().CurrentSkin, 0) << "a fresh save shows the first skin";
    ASSERT_TRUE(Skins().tower);
    EXPECT_EQ(Skins().tower->gameObject().name, TowerOf(0));
    EXPECT_NE(Skins().tower->gameObject().transform().Find("Tower Collider"), nullptr);

    (void)saves().SetPref(Prefs::KeysCount, PrefValue(3));
    (void)saves().SetPref(Prefs::RewardSkips, PrefValue(1));
    // The room opens here without a fight; the start button goes as at a level's end.
    GameManager::Canvas->transform().Find(content::kStartButtonName)->gameObject().SetActive(false);
    auto& screens = *Template::Managers::UIManager::Instance;
    ASSERT_TRUE(screens.OpenChests());
    auto* ui = screens.chestWindow->GetComponent<UIChestsOpener>();
    ChestsGenerator& room = *ui->generator;
    room.spawnChestChance = 1;  // the prize goes into the first chest left closed at the third opening
    world().StepSeconds(1.5f);  // the fade into the room
    ASSERT_TRUE(room.gameObject().activeInHierarchy());
    const int prize = room.tower;
    ASSERT_GT(prize, 0) << "a skin not owned yet";
    ASSERT_NE(room.towerobject.get(), nullptr) << "the prize tower stands in the room";

    for (int i = 0; i < 3; ++i) TapChest(room, *room.chests[static_cast<std::size_t>(i)]);
    world().StepSeconds(1.5f);
    ASSERT_TRUE(room.skinChest);
    // Out of keys: the ticket buys two more.
    ASSERT_TRUE(StepUntil([&] { return ui->buyKeys->activeInHierarchy(); }, 120));
    TapRect(*ui->buyKeys);
    ASSERT_EQ(saves().GetInt(Prefs::KeysCount), 2);
    TapChest(room, *room.skinChest);

    UIChestItem* pop = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        for (auto* item : ui->itemsParent->gameObject().GetComponentsInChildren<UIChestItem>())
            if (item->skinID != -1) pop = item;
        return pop != nullptr;
    }, 180));
    EXPECT_EQ(pop->skinID, prize);
    EXPECT_EQ(saves().GetString(Prefs::OpenedSkins), "[0," + std::to_string(prize) + "]") << "owned at once";
    // No chest opens while the prize shows.
    ASSERT_EQ(room.skinChest.get(), room.chests[3].get());
    TapChest(room, *room.chests[4]);
    EXPECT_FALSE(room.chests[4]->isOpened);
    world().StepSeconds(1);
    ASSERT_TRUE(pop->applyBtn->gameObject().activeInHierarchy());
    TapRect(pop->applyBtn->gameObject());
    world().StepSeconds(0.5f);
    EXPECT_FALSE(pop->applyBtn->gameObject().activeInHierarchy()) << "claimed once";
    EXPECT_EQ(Skins().CurrentSkin, prize);
    EXPECT_EQ(saves().GetInt(Prefs::BastionSkin), prize);
    EXPECT_EQ(Skins().tower->gameObject().name, TowerOf(prize));
    TapChest(room, *room.chests[4]);
    EXPECT_TRUE(room.chests[4]->isOpened) << "the room goes on after the prize";

    LoadLevel("Level 3");
    EXPECT_EQ(Skins().CurrentSkin, prize);
    EXPECT_EQ(Skins().tower->gameObject().name, TowerOf(prize));
    EXPECT_EQ(Skins().openedSkins, (std::vector<std::int32_t>{0, prize}));
    EXPECT_EQ(saves().GetString(Prefs::OpenedSkins), "[0," + std::to_string(prize) + "]");
}

// The skin in use and the opened list as a save may hold them: a skin the
// list does not know shows the first, and the opened list keeps only known ones.
TEST_F(BastionSkinsRunTest, ASaveNamingUnknownSkinsStillShowsATowerWithItsCollider) {
    const int count = static_cast<int>(std::size(content::kBastionSkinAssets));
    struct Case {
        int inUse;
        const char* opened;
        int shown;
        std::vector<std::int32_t> owned;
    } cases[] = {
        {3, "[0,3]", 3, {0, 3}},
        {count, "[0,3]", 0, {0, 3}},
        {-1, "[0]", 0, {0}},
        {1, "[0,1,40]", 1, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inUse);
        (void)saves().SetPref(Prefs::BastionSkin, PrefValue(c.inUse));
        (void)saves().SetPref(Prefs::OpenedSkins, PrefValue(std::string(c.opened)));
        LoadLevel("Level 2");
        EXPECT_EQ(Skins().CurrentSkin, c.shown);
        EXPECT_EQ(Skins().openedSkins, c.owned);
        ASSERT_TRUE(Skins().tower);
        EXPECT_EQ(Skins().tower->gameObject().name, TowerOf(c.shown));
        platform::Transform* hull = Skins().tower->Find("Tower Collider");
        ASSERT_NE(hull, nullptr);
        EXPECT_NE(hull->gameObject().GetComponent<platform::Collider>(), nullptr);
        EXPECT_EQ(saves().GetInt(Prefs::BastionSkin), c.shown);
    }
}

}  // namespace
