// Levels from a save with a battlefield weapon equipped: the ability button is
// tapped by pointer, the effect plays out, and the fight goes on (or is won)
// with the demo flag down and the player free to aim.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/tests/fight_fixture.h"
#include "content/tests/scene_state_hash.h"
#include "weapons/super_weapon_manager.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

class BattlefieldWeaponsRunTest : public FightTest {
protected:
    [[nodiscard]] std::size_t Living() {
        std::size_t n = 0;
        for (auto& m : Enemy().GetMans()->Arrowmans)
            if (m && !m->IsDead()) ++n;
        return n;
    }
    [[nodiscard]] bool Demo() { return SuperWeaponManager::Instance->IsDemo(); }
    // Every object's name, pose and activity.
    std::uint64_t StateHash() { return content::testing::SceneStateHash(world()); }
    // Plays `scene` with weapon `id` equipped: the weapon in the first turn
    // its button shows, aimed volleys otherwise. Fills what the run saw.
    struct Run {
        bool fired = false;
        std::size_t before = 0;  // living enemies when it fired
        std::size_t after = 0;   // and when its demo ended
        bool freeAfter = false;  // the player could aim again (or the level was over)
    };
    void Play(const std::string& scene, int id, Run& run) {
        saves().SetPref(Prefs::CompletedLevels, 6);
        // Past the world map's one-time window, which would hold the start.
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        saves().SetPref(Prefs::OpenedWeapons, "[" + std::to_string(id) + "]");
        saves().SetPref(Prefs::CurrentSuperWeapon, id);
        saves().SetPref(Prefs::MagicData, std::string(R"({"magicCards":2})"));
        StartLevel(scene);
        ASSERT_NE(SuperWeaponManager::Instance.get(), nullptr);
        ASSERT_NE(SuperWeaponManager::Instance->GetCurrentWeapon(), nullptr);
        platform::Transform* button =
            GameManager::Canvas->transform().Find(std::string("AbilityRow/") + content::kAbilityButtonName);
        ASSERT_NE(button, nullptr);
        for (int turn = 0; turn < 30 && !Ended(); ++turn) {
            ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 3000));
            if (Ended()) break;
            if (!run.fired && button->gameObject().activeInHierarchy()) {
                run.before = Living();
                Tap(platform::ui::ScreenCenter(*button->gameObject().GetComponent<platform::RectTransform>()));
                ASSERT_EQ(SuperWeaponManager::Instance->UsesCount(), 1);
                run.fired = true;
                ASSERT_TRUE(StepUntil([&] { return Demo(); }, 120));
                ASSERT_TRUE(StepUntil([&] { return !Demo(); }, 60 * 60));
                run.after = Living();
                run.freeAfter = StepUntil([&] { return Ended() || (PlayersTurn() && !Player().Locker()); }, 600);
                continue;
            }
            // Knocked-down archers hold the input while they stand up; a release
            // in such a hold is lost, so the drag is made again.
            for (int attempt = 0; attempt < 5 && PlayersTurn() && !Ended(); ++attempt) {
                ASSERT_TRUE(StepUntil([&] { return !Player().Locker() || Ended(); }, 1200));
                if (Ended()) break;
                DragAndRelease(HittingForce());
                StepUntil([&] { return !PlayersTurn() || Ended(); }, 30);
            }
            ASSERT_TRUE(StepUntil([&] { return !PlayersTurn() || Ended(); }, 3000));
            ASSERT_TRUE(StepUntil([&] { return Level().turn != LevelManager::Turn::Player || Ended(); }, 3000));
        }
        ASSERT_TRUE(StepUntil([&] { return Ended(); }, 3000));
    }
};

TEST_F(BattlefieldWeaponsRunTest, EachWeaponPlaysOutAndTheFightGoesOn) {
    struct Case {
        const char* scene;
        int id;
    };
    // Meteor, falling star, fire storm, UFO, black hole; Level 7 has four
    // enemies, "Level 2" a tower to break.
    const Case cases[] = {{"Level 7", 5}, {"Level 7", 6}, {"Level 2", 11}, {"Level 7", 12}, {"Level 7", 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        Run run;
        Play(c.scene, c.id, run);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(run.fired);
        EXPECT_LT(run.after, run.before);
        EXPECT_TRUE(run.freeAfter);
        EXPECT_FALSE(Demo());
        EXPECT_TRUE(GameManager::Instance->lastSendedData.Result());
    }
}

// The shower's draws come from the world's generator only: the same run ends
// in the same state.
TEST_F(BattlefieldWeaponsRunTest, AMeteorShowerReplaysExactly) {
    constexpr int kShower = 6;  // the falling star
    Run run;
    Play("Level 7", kShower, run);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run.fired);
    const std::uint64_t first = StateHash();
    TearDown();
    SetUp();
    run = {};
    Play("Level 7", kShower, run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(StateHash(), first);
}

}  // namespace
