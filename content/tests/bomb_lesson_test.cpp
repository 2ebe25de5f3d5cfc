// The bomb level's lesson played through the screen: its cut-scene, the dimmed
// ability button, the hand-over to aiming, and the level's own rules.
#include <string>

#include "battle/cutscene/bomb_demo.h"
#include "battle/objects/destroyable.h"
#include "content/tests/fight_fixture.h"
#include "framework/config/super_weapon_object.h"
#include "level_ui/tutorials/bomb_level_tutor.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/bomb/bomb_tutorial_add.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::Bomb::BombAdder;
using Keldrath_Game::Bomb::BombLevelTutor;
using Keldrath_Game::Bomb::BombTutorialAdd;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

class BombLessonTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // A player who equipped another weapon: the lesson switches to the bomb.
        saves().SetPref(Prefs::OpenedWeapons, std::string("[2]"));
        saves().SetPref(Prefs::CurrentSuperWeapon, 2);
        saves().SetPref(Prefs::MagicData, std::string(R"({"magicCards":3})"));
    }
    BombLevelTutor& Tutor() { return *BombLevelTutor::Instance.get(); }
    platform::GameObject* UI(const char* path) {
        platform::Transform* t = GameManager::Canvas->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    platform::GameObject& Ability() { return *UI("AbilityRow/AbilityButton"); }
    void TapAbility() { Tap(platform::ui::ScreenCenter(*Ability().GetComponent<platform::RectTransform>())); }
    platform::Image& Fader() { return *UI(content::kBombFaderName)->GetComponent<platform::Image>(); }
    platform::GameObject& AimHand() { return *UI(content::kAimHandName); }
    Keldrath_Game::Destroyable& Tower() {
        return *Enemy().transform().Find("EnemyTower")->gameObject().GetComponent<Keldrath_Game::Destroyable>();
    }
    int Cards() { return MagicManager::Instance->data.magicCards; }
    // The cut-scene has handed over to the button lesson.
    void PastTheDemo() {
        ASSERT_TRUE(StepUntil([&] { return Tutor().tutor && Tutor().tutor->activeInHierarchy(); }, 60 * 8));
        world().StepSeconds(0.3f);  // the dimming fades in
    }
    // The first touch after the lesson's press.
    void TouchTheScreen() {
        world().input().SetPointer(kAnchor);
        world().input().PressPointer();
        world().Step(kFrame);
        world().Step(kFrame);
        world().input().ReleasePointer();
        world().Step(kFrame);
    }
};

TEST_F(BombLessonTest, TheDemoHandsOverToTheButtonAndTheButtonToAiming) {
    StartLevel("Level Bomb");  // 1.2 s into the fight
    ASSERT_TRUE(Tutor().IsActive());
    // The level's rules are armed: the bomb open, charged and in stock.
    EXPECT_TRUE(SuperWeaponManager::Instance->HaveSkill(BombTutorialAdd::kBombId));
    EXPECT_NE(saves().GetString(Prefs::OpenedWeapons).find("13"), std::string::npos);
    EXPECT_GE(BombAdder::Instance->GetTime(), 1);
    EXPECT_GE(BombAdder::BombsCount, 1);
    ASSERT_TRUE(world().scenes().IsLoaded(BombTutorialAdd::kDemoScene));
    // The cut-scene: the level's screen and camera are away, the player held.
    EXPECT_FALSE(GameManager::Canvas->enabled());
    EXPECT_FALSE(GameManager::Camera->enabled());
    EXPECT_TRUE(Player().Locker());
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 2);
    const int writes = world().files().writeCount();
    PastTheDemo();
    EXPECT_TRUE(GameManager::Canvas->enabled());
    EXPECT_TRUE(GameManager::Camera->enabled());
    // Dimmed but for the button; the bomb chosen and written; still held.
    EXPECT_TRUE(Fader().raycastTarget);
    EXPECT_NEAR(Fader().color.a, BombLevelTutor::kFaderAlpha, 0.01f);
    EXPECT_TRUE(Ability().activeInHierarchy());
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), BombTutorialAdd::kBombId);
    EXPECT_GT(world().files().writeCount(), writes);
    EXPECT_FALSE(AimHand().activeSelf());
    world().StepSeconds(1);
    EXPECT_TRUE(Player().Locker());

    TapAbility();
    world().StepSeconds(0.3f);
    EXPECT_EQ(SuperWeaponManager::Instance->usesCount, 1);  // the press fired the bomb, free
    EXPECT_EQ(Cards(), 3);
    EXPECT_FALSE(Tutor().tutor->activeSelf());
    EXPECT_FALSE(Fader().raycastTarget);
    EXPECT_NEAR(Fader().color.a, 0, 0.01f);
    EXPECT_FALSE(Player().Locker());
    EXPECT_TRUE(AimHand().activeSelf());  // until the first touch
    TouchTheScreen();
    EXPECT_FALSE(AimHand().activeSelf());
}

// One turn listener and one aiming hand, however often the button is pressed.
TEST_F(BombLessonTest, ASecondPressStartsNothingAgain) {
    StartLevel("Level Bomb");
    PastTheDemo();
    TapAbility();
    TapAbility();  // before the first touch
    world().StepSeconds(0.2f);
    const int before = BombAdder::BombsCount;
    Level().OnChangeTurn.Raise();
    // The lesson gives one bomb back; the level's own refill only fills an empty stock.
    EXPECT_EQ(BombAdder::BombsCount, before + 1);
    EXPECT_FALSE(BombAdder::Instance->Used());
    EXPECT_GE(BombAdder::Instance->GetTime(), 1);
    EXPECT_FALSE(Ability().GetComponent<Keldrath_Game::Bomb::BombButton>()->Casted());

    TouchTheScreen();
    ASSERT_FALSE(AimHand().activeSelf());
    TapAbility();  // after it
    world().StepSeconds(0.2f);
    EXPECT_FALSE(AimHand().activeSelf());
    EXPECT_FALSE(Tutor().tutor->activeSelf());
}

TEST_F(BombLessonTest, TheLevelRefillsAnEmptyStockAtEachTurnChange) {
    StartLevel("Level Bomb");
    BombAdder::BombsCount = 0;
    BombAdder::Instance->time = 0;
    Level().OnChangeTurn.Raise();  // before the lesson's press: only the level's rule
    EXPECT_EQ(BombAdder::BombsCount, 1);
    EXPECT_GE(BombAdder::Instance->GetTime(), 1);
    BombAdder::BombsCount = 2;
    Level().OnChangeTurn.Raise();
    EXPECT_EQ(BombAdder::BombsCount, 2);
}

TEST_F(BombLessonTest, EnemiesTakeNoDamageUntilTheirTowerLosesALayer) {
    StartLevel("Level Bomb");
    ASSERT_FALSE(Enemy().GetMans()->Arrowmans.empty());
    for (const auto& m : Enemy().GetMans()->Arrowmans) {
        ASSERT_TRUE(m);
        Keldrath_Game::Gameplay::ArrowmanData& data = *m->GetData();
        const float health = data.Health();
        EXPECT_FALSE(data.TakeDamage(1000, false)) << m->gameObject().name;
        EXPECT_EQ(data.Health(), health) << m->gameObject().name;
    }
    Tower().Demolish(Tower().transform().position(), 1);
    world().Step(kFrame);
    for (const auto& m : Enemy().GetMans()->Arrowmans) {
        ASSERT_TRUE(m);
        Keldrath_Game::Gameplay::ArrowmanData& data = *m->GetData();
        const float health = data.Health();
        data.TakeDamage(0.01f, false);
        EXPECT_LT(data.Health(), health) << m->gameObject().name;
    }
}

// A second use in one turn is paid; the level's cards are free until a magic
// chest opens.
TEST_F(BombLessonTest, APaidUseCostsACardOnlyOnceAChestOpened) {
    for (const bool chestOpened : {false, true}) {
        SCOPED_TRACE(chestOpened ? "chest opened" : "no chest opened");
        StartLevel("Level Bomb");
        PastTheDemo();
        TapAbility();
        TouchTheScreen();
        if (chestOpened) {
            auto* chests = Keldrath_Game::MagicChestManager::Instance.get();
            ASSERT_NE(chests, nullptr);
            ASSERT_FALSE(chests->magicChests.empty());
            chests->ExecuteChest(chests->magicChests.front().get());
            world().StepSeconds(8);  // the cards fly in
            ASSERT_FALSE(chests->IsOnDemo());
        }
        EXPECT_EQ(MagicManager::Instance->Infinity(), !chestOpened);
        ASSERT_TRUE(BombAdder::Instance->Used());
        BombAdder::Instance->Fill();
        Ability().GetComponent<Keldrath_Game::Bomb::BombButton>()->SetCasted(false);
        const int cards = Cards();
        const int uses = SuperWeaponManager::Instance->usesCount;
        TapAbility();
        EXPECT_EQ(SuperWeaponManager::Instance->usesCount, uses + 1);
        EXPECT_EQ(Cards(), chestOpened ? cards - 1 : cards);
        TearDown();
        SetUp();
    }
}

TEST_F(BombLessonTest, OutsideTheBombLevelTheButtonLessonStaysIdleButTheLevelsRulesHold) {
    saves().SetPref(Prefs::CompletedLevels, 5);
    StartLevel("Level 6");
    ASSERT_NE(BombLevelTutor::Instance.get(), nullptr);
    EXPECT_FALSE(Tutor().IsActive());
    EXPECT_TRUE(Tutor().shootTutor->enabled());
    world().StepSeconds(3);
    EXPECT_FALSE(Tutor().tutor->activeInHierarchy());
    EXPECT_FALSE(Fader().raycastTarget);
    EXPECT_FALSE(world().scenes().IsLoaded(BombTutorialAdd::kDemoScene));

    // The rules' component placed in another level: without a building to
    // wait for, the enemy's archers are open to hits at once.
    for (const auto& m : Enemy().GetMans()->Arrowmans)
        if (m) m->GetData()->godMode = true;
    const int stock = BombAdder::BombsCount;
    world().CreateObject("Bomb Rules").AddComponent<BombTutorialAdd>();
    world().StepFrames(3);
    EXPECT_EQ(BombAdder::BombsCount, stock + 1);
    EXPECT_TRUE(world().scenes().IsLoaded(BombTutorialAdd::kDemoScene));
    for (const auto& m : Enemy().GetMans()->Arrowmans)
        if (m) {
            EXPECT_FALSE(m->GetData()->godMode) << m->gameObject().name;
        }
}

}  // namespace
