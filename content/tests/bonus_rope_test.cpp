// The rope-arrow bonus level in its scene: the aim check, the flight that
// catches the keys it meets, the key-chest room the keys open and the way out.
#include <set>

#include "bonus/level2/arrow.h"
#include "bonus/level2/bonus_level2_manager.h"
#include "bonus/level2/camera_controller.h"
#include "bonus/level2/cannon.h"
#include "bonus/level2/key.h"
#include "bonus/level2/main_player.h"
#include "bonus/level2/ui_manager.h"
#include "content/bonus/bonus_level2_scene.h"
#include "content/tests/fight_fixture.h"
#include "content/tests/win_screen.h"
#include "framework/levels/levels_regions_data.h"
#include "platform/ui/ui_builder.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/chests/key_chest.h"
#include "level_ui/chests/ui_chests_opener.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"

namespace {

using namespace fight_testing;
using namespace BonusLevel2;
using Keldrath_Game::UI::UIChestsOpener;
using Keldrath_Game::UI::Chests::KeyChest;

class RopeBonusTest : public FightTest {
protected:
    void Load() {
        // The level flow that led here set the game's data.
        GameManager::GameData = root;
        world().scenes().LoadScene(content::kBonusLevel2Scene);
        manager = world().FindObjectOfType<BonusLevel2Manager>();
        ASSERT_NE(manager, nullptr);
        ui = manager->_uiManager.get();
        world().Step(kFrame);
    }
    bool AimReady() {
        return StepUntil([&] { return ui->_aimButton && ui->_aimButton->activeSelf(); }, 60 * 10);
    }
    Key& KeyOf(int cannon) { return *manager->GetCannons()[static_cast<std::size_t>(cannon)]->GetKey(); }
    Arrow& TheArrow() { return *manager->GetMainPlayer()->GetMainArrow(); }
    // Lets go, then before each frame puts the arrow level with the next
    // key's ring when it is one to catch, else half a unit above it.
    void FlyCatching(const std::set<int>& catches) {
        ui->StartAimButtonPointerDown();
        world().Step(kFrame);
        ui->StartAimButtonPointerUp();
        platform::Rigidbody& body = *TheArrow()._rigidbody;
        ASSERT_TRUE(StepUntil(
            [&] {
                const int next = TheArrow().NextKey();
                if (next < 4 && !manager->TowerHit()) {
                    platform::Vector3 at = body.position();
                    const platform::Vector3 ear = KeyOf(next).GetEarPosition();
                    at.x = ear.x;
                    at.y = ear.y + (catches.count(next) ? 0 : 0.5f);
                    body.SetPosition(at);
                }
                return manager->TowerHit();
            },
            60 * 30));
    }
    bool RoomOpen() { return manager->chestWindow && manager->chestWindow->activeInHierarchy(); }
    BonusLevel2Manager* manager = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(RopeBonusTest, TheAimTurnsTheFirstKeyGreenOnlyOnItsRing) {
    Load();
    ASSERT_TRUE(AimReady());
    EXPECT_EQ(KeyOf(0).Highlight(), Key::HighlightState::Red);
    platform::Transform& parent = *manager->GetCameraController()->MainCameraParent();
    const auto lookAt = [&](const platform::Vector3& at) {
        parent.LookAt(at);
        manager->OnAimUpdateKeyCheck();
    };
    lookAt(KeyOf(0).GetEarPosition());
    EXPECT_EQ(KeyOf(0).Highlight(), Key::HighlightState::Green);
    // A key further on does not count, nor the first key's edge.
    lookAt(KeyOf(1).GetEarPosition());
    EXPECT_EQ(KeyOf(0).Highlight(), Key::HighlightState::Red);
    EXPECT_EQ(KeyOf(1).Highlight(), Key::HighlightState::Default);
    lookAt(KeyOf(0).GetEarPosition() + platform::Vector3{0.2f, 0, 0});
    EXPECT_EQ(KeyOf(0).Highlight(), Key::HighlightState::Red);
}

TEST_F(RopeBonusTest, TheKeysCaughtOpenTheRoomAndAreSavedThere) {
    struct Case {
        std::set<int> catches;
        int heldBefore;
    };
    for (const Case& c : {Case{{}, 0}, Case{{0, 2}, 1}, Case{{0, 1, 2, 3}, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.catches.size()));
        world().time().timeScale = 0.5f;
        saves().SetPref(Prefs::KeysCount, c.heldBefore);
        saves().SetPref(Prefs::PlayedBonusesCount, 0);
        Load();
        EXPECT_EQ(world().time().timeScale, 1);
        ASSERT_TRUE(AimReady());
        FlyCatching(c.catches);
        ASSERT_TRUE(StepUntil([&] { return RoomOpen(); }, 60 * 10));
        const int caught = static_cast<int>(c.catches.size());
        EXPECT_EQ(manager->CaughtKeys(), caught);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(KeyOf(i).PickedUp(), c.catches.count(i) == 1) << i;
        EXPECT_EQ(world().time().timeScale, 1.5f);
        world().StepSeconds(1);
        // Held and caught keys all keep a slot in the room.
        EXPECT_EQ(saves().GetInt(Prefs::KeysCount), c.heldBefore + caught);
        // The rope ran from the bow to the tower and its tube has ten sides a point.
        const std::size_t points = manager->RopePoints().size();
        ASSERT_GT(points, 10u);
        ASSERT_TRUE(manager->RopeMesh());
        EXPECT_EQ(manager->RopeMesh()->vertices.size(), 10 * points);
        // Out through the room: the bonus is counted, the keys dropped, the time scale back.
        auto* room = world().FindObjectOfType<UIChestsOpener>();
        ASSERT_NE(room, nullptr);
        room->NoThanks();
        world().StepFrames(3);
        EXPECT_NE(ActiveScene(), content::kBonusLevel2Scene);
        EXPECT_EQ(saves().GetInt(Prefs::PlayedBonusesCount), 1);
        EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
        EXPECT_EQ(world().time().timeScale, 0.5f);
    }
    world().time().timeScale = 1;
}

// The bonus as the level flow reaches it: "Level 7" won, its next button
// leads here, and the room's way out leads on to "Level 8" (the bonus is not
// the plan's level: the flow must not replay "Level 7" or stay behind it).
TEST_F(RopeBonusTest, LevelSevensNextButtonLeadsHereAndTheRoomLeadsOnToLevelEight) {
    auto progress = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    progress.curLevelNumber = 6;  // "Level 7", which the rope arrow follows
    ASSERT_TRUE(root->main.levelsData->SetMapData(progress));
    saves().SetPref(Prefs::CompletedLevels, 8);
    saves().SetPref(Prefs::KeysCount, 0);
    StartLevel("Level 7");
    platform::Ref<Template::Managers::UIManager> screens(Template::Managers::UIManager::Instance.get());
    ASSERT_TRUE(screens);
    screens->Win();
    const auto tap = [&](const platform::RectTransform& r) { Tap(platform::ui::ScreenCenter(r)); };
    ASSERT_TRUE(content_testing::StepToNext(world(), *screens.get(), tap, 900));
    // A window the win opened (a new nation's) may take the first press: the
    // next button is pressed again while it still takes one.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (screens && screens->nextBtn && screens->nextBtn->interactable() &&
                screens->nextBtn->gameObject().activeInHierarchy())
                tap(*screens->nextBtn->gameObject().GetComponent<platform::RectTransform>());
            return ActiveScene() == content::kBonusLevel2Scene;
        },
        60 * 10))
        << ActiveScene();
    manager = world().FindObjectOfType<BonusLevel2Manager>();
    ASSERT_NE(manager, nullptr);
    ui = manager->_uiManager.get();
    ASSERT_TRUE(AimReady());
    FlyCatching({});
    ASSERT_TRUE(StepUntil([&] { return RoomOpen(); }, 60 * 10));
    world().StepSeconds(1);
    auto* room = world().FindObjectOfType<UIChestsOpener>();
    ASSERT_NE(room, nullptr);
    room->NoThanks();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Level 8"; }, 60 * 10)) << ActiveScene();
}

TEST_F(RopeBonusTest, ARoomChestPaysTheModesCoinsWithoutAGameManager) {
    saves().SetPref(Prefs::KeysCount, 0);
    saves().SetPref(Prefs::PlayedBonusesCount, 1);
    saves().SetPref(Prefs::Points, 0);
    Load();
    ASSERT_TRUE(AimReady());
    FlyCatching({0});
    ASSERT_TRUE(StepUntil([&] { return RoomOpen(); }, 60 * 10));
    world().StepSeconds(1.5f);
    KeyChest* chest = world().FindObjectsOfType<KeyChest>().front();
    auto* opener = world().FindObjectOfType<Keldrath_Game::UI::Chests::ChestOpener>();
    const platform::Vector3 screen = opener->camera->WorldToScreenPoint(chest->transform().position());
    Tap({screen.x, screen.y});
    EXPECT_TRUE(chest->isOpened);
    EXPECT_EQ(saves().GetInt(Prefs::KeysCount), 0);
    ASSERT_TRUE(StepUntil([&] { return saves().GetInt(Prefs::Points) > 0; }, 60 * 10));
    // 100 coins at the chest's factor and 1.2 for one bonus played before.
    const float mult = chest->rewardType == KeyChest::RewardType::MoneyX2     ? 2
                       : chest->rewardType == KeyChest::RewardType::MoneyX1_5 ? 1.5f
                                                                               : 1;
    EXPECT_EQ(saves().GetInt(Prefs::Points), static_cast<int>(100 * mult * 1.2f));
}

TEST_F(RopeBonusTest, AnArrowLetGoBeforeItGrewFliesAtItsOwnSize) {
    Load();
    ASSERT_TRUE(AimReady());
    const platform::Vector3 full = platform::Vector3::One();
    ui->StartAimButtonPointerDown();
    ui->StartAimButtonPointerUp();
    world().StepSeconds(1);
    EXPECT_EQ(TheArrow().CurrentState(), Arrow::State::Flying);
    EXPECT_LT((TheArrow().transform().localScale() - full).Magnitude(), 1e-4f);
}

TEST_F(RopeBonusTest, AnArrowTooFastToMeetTheTowerInAStepStillEndsThere) {
    Load();
    ASSERT_TRUE(AimReady());
    // Eight units a physics step: the tower's depth lies between two steps.
    TheArrow()._flySpeed = 400;
    ui->StartAimButtonPointerDown();
    ui->StartAimButtonPointerUp();
    ASSERT_TRUE(StepUntil([&] { return manager->TowerHit(); }, 60 * 5));
    EXPECT_TRUE(TheArrow()._rigidbody->isKinematic());
}

TEST_F(RopeBonusTest, ThePressBeforeTheArcherIsReadyDoesNothing) {
    Load();
    ui->StartAimButtonPointerDown();
    ui->StartAimButtonPointerUp();
    world().StepSeconds(0.5f);
    EXPECT_NE(TheArrow().CurrentState(), Arrow::State::Flying);
    ASSERT_TRUE(AimReady());
}

}  // namespace
