// A level from a save with five wins: the bomb is opened and equipped, its
// button shows in the fight, a tap on it arms the volley, the bombs blow up
// the enemy's row and the level is won.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "weapons/bomb/bomb_explosion.h"
#include "battle/projectiles/bullet_selector.h"
#include "content/tests/fight_fixture.h"
#include "content/tests/scene_state_hash.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

class BombRunTest : public FightTest {
protected:
    // Every object's name, pose and activity.
    std::uint64_t StateHash() { return content::testing::SceneStateHash(world()); }
    // The scripted run: the bomb in the first turn its button shows.
    void Play(bool& bombed, float& dropped);
    float EnemyHealth() {
        float sum = 0;
        for (auto& m : Enemy().GetMans()->Arrowmans)
            if (m) sum += m->Health();
        return sum;
    }
    int Bullet() { return Player().gameObject().GetComponent<Keldrath_Game::BulletSelector>()->bulletID; }
};

void BombRunTest::Play(bool& bombed, float& dropped) {
    saves().SetPref(Prefs::CompletedLevels, 5);
    saves().SetPref(Prefs::MagicData, std::string(R"({"magicCards":2})"));
    StartLevel("Level 1");
    ASSERT_NE(SuperWeaponManager::Instance.get(), nullptr);
    EXPECT_TRUE(SuperWeaponManager::Instance->HaveSkill(13));
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 13);
    platform::Transform* button = GameManager::Canvas->transform().Find(std::string("AbilityRow/") + content::kAbilityButtonName);
    ASSERT_NE(button, nullptr);

    bombed = false;
    dropped = 0;
    for (int turn = 0; turn < 12 && !Ended(); ++turn) {
        ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 3000));
        if (Ended()) break;
        const bool armed = !bombed && button->gameObject().activeInHierarchy();
        if (armed) {
            Tap(platform::ui::ScreenCenter(*button->gameObject().GetComponent<platform::RectTransform>()));
            world().Step(kFrame);
            ASSERT_EQ(Bullet(), 1);
            EXPECT_EQ(MagicManager::MagicCardCount(), 1);
        }
        const float before = EnemyHealth();
        const std::size_t enemies = Enemy().GetMans()->Arrowmans.size();
        DragAndRelease(HittingForce());
        ASSERT_TRUE(StepUntil([&] { return !PlayersTurn() || Ended(); }, 3000));
        ASSERT_TRUE(StepUntil([&] { return Level().turn != LevelManager::Turn::Player || Ended(); }, 3000));
        if (armed) {
            bombed = true;
            dropped = before - EnemyHealth() + static_cast<float>(enemies - Enemy().GetMans()->Arrowmans.size());
            EXPECT_EQ(Bullet(), 0);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 3000));
}

TEST_F(BombRunTest, TheBombButtonArmsAVolleyThatBlowsUpTheEnemy) {
    bool bombed = false;
    float dropped = 0;
    Play(bombed, dropped);
    EXPECT_TRUE(bombed);
    EXPECT_GT(dropped, 0);
    EXPECT_EQ(SuperWeaponManager::Instance->UsesCount(), 1);
    EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    // The same run again ends in the same state.
    const std::uint64_t first = StateHash();
    TearDown();
    SetUp();
    Play(bombed, dropped);
    EXPECT_TRUE(bombed);
    EXPECT_EQ(StateHash(), first);
}

}  // namespace
