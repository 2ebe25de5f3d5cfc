// The weapon catalogue, its saves at level start, the unlock queue and firing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/config/super_weapon_object.h"
#include "framework/tests/flow_fixture.h"
#include "lobby/quests/quest_events_service.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/skill_weapon.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Bomb::BombAdder;
using Keldrath_Game::Scriptable::SuperWeaponObject;
using Keldrath_Game::SuperWeapons::SkillWeapon;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

// Loads a level and reads what the manager made of the save, or overwrites its lists and calls one
// method on them. Prefs that steer the level's start must be set before LoadLevelScene, because
// the manager reads them there. Opened weapons and those still waiting are two lists kept in step,
// with the opened ones also saved as text. Firing goes through SpawnAbility, which needs an
// equipped weapon, a registered effect that agrees and a full charge before it spends anything.
class SuperWeaponManagerTest : public flow_testing::FlowTest {
protected:
    // Needs a loaded level. Each load can bring a new manager, so call this again after
    // LoadLevelScene and do not keep the old reference.
    SuperWeaponManager& Manager() {
        SuperWeaponManager* m = SuperWeaponManager::Instance.get();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::vector<int> NonHiddenIdsExcept(int skipped) {
        std::vector<int> ids;
        for (const auto& w : Manager().GetWeapons())
            if (!w->hided && w->id != skipped) ids.push_back(w->id);
        return ids;
    }
};

// One row of the save test: the fields down to equipped are set before the level loads, and those
// from opened on are what its start must leave behind.
struct SetUpCase {
    const char* name;
    int completed;
    const char* scene;
    const char* saved;  // Prefs::OpenedWeapons before the level
    int equipped;       // Prefs::CurrentSuperWeapon before the level
    std::vector<int> opened;
    const char* savedAfter;
    int equippedAfter;
    // Whether loading the level wrote any file. A save that needs no change must cause no write.
    bool written;
};

TEST_F(SuperWeaponManagerTest, SetUpFromTheSave) {
    // An empty text and an empty list both mean no weapons yet: the start then opens the bomb, 13,
    // after enough wins or on the bomb level, and equips it even over a saved 2 that was not
    // opened. A filled list is taken as it stands. An unknown id or text that cannot be read opens
    // nothing, but the saved text is left as it was, so the start does not wipe out a player's
    // save.
    const std::vector<SetUpCase> cases = {
        {"new save, first level", 1, "Level 1", "", 0, {}, "[]", 0, true},
        {"new save, bomb from the fifth win", 5, "Level 1", "", 0, {13}, "[13]", 13, true},
        {"empty list, bomb level", 0, "Level Bomb", "[]", 0, {13}, "[13]", 13, true},
        {"equipped weapon not opened", 5, "Level 1", "[]", 2, {13}, "[13]", 13, true},
        {"saved list", 1, "Level 1", "[2,5]", 5, {2, 5}, "[2,5]", 5, false},
        {"unknown id not listed", 1, "Level 1", "[99]", 0, {}, "[99]", 0, false},
        {"unreadable list", 1, "Level 1", "{oops", 0, {}, "{oops", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saves().SetPref(Prefs::CompletedLevels, c.completed);
        saves().SetPref(Prefs::OpenedWeapons, std::string(c.saved));
        saves().SetPref(Prefs::CurrentSuperWeapon, c.equipped);
        // Counted after the prefs are set, so their own writing is not taken for the level's.
        const int writes = world().files().writeCount();
        LoadLevelScene(c.scene);
        SuperWeaponManager& m = Manager();
        EXPECT_EQ(m.OpenedWeapons(), c.opened);
        EXPECT_EQ(saves().GetString(Prefs::OpenedWeapons), c.savedAfter);
        EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), c.equippedAfter);
        EXPECT_EQ(world().files().writeCount() > writes, c.written);
        // Every non-hidden weapon not opened waits in authored order.
        std::vector<int> expected;
        for (const auto& w : m.GetWeapons())
            if (!w->hided && !m.HaveSkill(w->id)) expected.push_back(w->id);
        EXPECT_EQ(m.notOpenedWeapons, expected);
    }
}

TEST_F(SuperWeaponManagerTest, ReopeningAnOpenedWeaponWritesNothing) {
    // Five wins open the bomb during the load, which is why adding 13 below has nothing to do.
    saves().SetPref(Prefs::CompletedLevels, 5);
    LoadLevelScene("Level 1");
    SuperWeaponManager& m = Manager();
    const int writes = world().files().writeCount();
    m.AddWeapons(13, true);
    EXPECT_EQ(world().files().writeCount(), writes);
    m.AddWeapons(2, true);
    EXPECT_GT(world().files().writeCount(), writes);
    // A new weapon goes to the end of the saved list, so the order is that of opening.
    EXPECT_EQ(saves().GetString(Prefs::OpenedWeapons), "[13,2]");
    EXPECT_FALSE(std::count(m.notOpenedWeapons.begin(), m.notOpenedWeapons.end(), 2));
}

TEST_F(SuperWeaponManagerTest, UnlockQueueMovesDeclinedWeaponsSecondToLast) {
    LoadLevelScene("Level 1");
    SuperWeaponManager& m = Manager();
    struct Case {
        std::vector<int> notOpened;
        const char* declined;
        std::vector<int> queue;
    };
    // A declined weapon is taken out and put back just before the last. From {1, 2, 3, 4},
    // declining 2 leaves {1, 3, 4} and gives {1, 3, 2, 4}; declining the last, 4, moves it forward
    // to {1, 2, 4, 3}. A queue of one stays as it is, an id that is not waiting is passed over,
    // and naming 1 twice gives the same queue as naming it once.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4}, "", {1, 2, 3, 4}},       {{1, 2, 3, 4}, "[2]", {1, 3, 2, 4}},
        {{1, 2, 3, 4}, "[4]", {1, 2, 4, 3}},    {{5}, "[5]", {5}},
        {{1, 2, 3, 4}, "[9,2]", {1, 3, 2, 4}},  {{1, 2, 3}, "[1,1]", {2, 1, 3}},
    };
    // The saved list is a player's file: nested past the reader's limit it reads
    // as no list, not a stack overflow.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declined);
        m.notOpenedWeapons = c.notOpened;
        saves().SetPref(Prefs::MagicSkipped, std::string(c.declined));
        EXPECT_EQ(m.GetWeaponsWithSkipped(), c.queue);
    }
    m.notOpenedWeapons = {1, 2, 3};
    saves().SetPref(Prefs::MagicSkipped, deep);
    EXPECT_EQ(m.GetWeaponsWithSkipped(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SuperWeaponManagerTest, UnlockCandidate) {
    LoadLevelScene("Level 1");
    SuperWeaponManager& m = Manager();
    // With 2 declined, the waiting {2, 5, 7} becomes {5, 2, 7}, so 5 is the candidate.
    m.openedWeapons = {13};
    m.notOpenedWeapons = {2, 5, 7};
    saves().SetPref(Prefs::MagicSkipped, std::string("[2]"));
    saves().SetPref(Prefs::MagicProgress, 3);
    // The argument does not choose the answer. It decides whether the saved progress lives on: 7
    // is still waiting, so the 3 stays, while 13 below is already opened and sets it to 0.
    EXPECT_EQ(m.CheckWeaponProgressValidity(7), 5);  // the head, whatever was saved
    EXPECT_EQ(saves().GetInt(Prefs::MagicProgress), 3);
    EXPECT_EQ(m.CheckWeaponProgressValidity(13), 5);  // opened meanwhile: progress restarts
    EXPECT_EQ(saves().GetInt(Prefs::MagicProgress), 0);
    m.SetWeaponToProgress(5);
    EXPECT_EQ(saves().GetInt(Prefs::MagicCurrentOpen), 5);
    m.notOpenedWeapons.clear();
    // -1 stands for no weapon left to unlock, so callers must test for it before looking the id
    // up.
    EXPECT_EQ(m.CheckWeaponProgressValidity(5), -1);
    EXPECT_EQ(m.NotUsedWeaponID(), -1);
}

// No catalogue entry may unlock after fewer than one win: the unlock bar
// divides by it.
TEST_F(SuperWeaponManagerTest, CatalogueIsSound) {
    LoadLevelScene("Level 1");
    SuperWeaponManager& m = Manager();
    std::vector<int> ids;
    for (const auto& w : m.GetWeapons()) {
        ASSERT_TRUE(w);
        EXPECT_GE(w->levelsToOpen, 1) << w->name;
        EXPECT_GE(w->turnsToReUse, 1) << w->name;
        // Weapons are saved and equipped by id, so two entries with one id could not be told
        // apart. Checking against the ids seen so far names the later entry of a pair.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), w->id), 0) << w->name;
        ids.push_back(w->id);
    }
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 13), 1);
    ASSERT_TRUE(m.superBomb);
    // Hidden keeps the super bomb out of the waiting list, so it is not offered as an unlock, and
    // its id must differ from that of the ordinary bomb.
    EXPECT_TRUE(m.superBomb->hided);
    EXPECT_NE(m.SuperBombID(), 13);
}

// An effect whose consent the test can switch. The flag is static because the manager asks
// CanSpawn before the test has any fired instance to set it on.
class TestSkill : public SkillWeapon {
public:
    static inline bool allow = true;
    bool CanSpawn() override { return allow; }
};

TEST_F(SuperWeaponManagerTest, FiringNeedsAFullChargeAndAWillingEffect) {
    // The name under which the weapon's effect is looked up; the equipped weapon is pointed at it
    // below.
    world().templates().Register("TestEffect", [](platform::GameObject& root) { root.AddComponent<TestSkill>(); });
    // Five wins make the level's start open and equip the bomb, so GetCurrentWeapon gives a weapon
    // to change.
    saves().SetPref(Prefs::CompletedLevels, 5);
    LoadLevelScene("Level 1");
    SuperWeaponManager& m = Manager();
    BombAdder& adder = *BombAdder::Instance;
    // The service is created only when the scene brought none, so the listener below is on the one
    // the manager reports to.
    if (!QuestsSystem::QuestEventsService::Instance)
        world().CreateObject("Quests").AddComponent<QuestsSystem::QuestEventsService>();
    auto* quests = QuestsSystem::QuestEventsService::Instance.get();
    ASSERT_NE(quests, nullptr);
    int questUses = 0;
    quests->OnUseMagic.Add([&](int n) { questUses += n; });

    auto countEffects = [&] {
        int n = 0;
        for (auto* s : world().FindObjectsOfType<TestSkill>()) n += s != nullptr;
        return n;
    };
    // Later counts are compared with this one and not with 0, so effects found before the first
    // shot do not matter.
    const int before = countEffects();

    // The bomb's asset names its effect; this one stands in for it.
    m.GetCurrentWeapon()->effectPrefab = "TestEffect";
    // Full charge is 1. Just below it the shot is refused, and neither an effect nor a use is
    // counted.
    adder.time = 0.99f;
    m.SpawnAbility();
    EXPECT_EQ(countEffects(), before);
    EXPECT_EQ(m.UsesCount(), 0);

    TestSkill::allow = false;
    // With the charge full, the effect's own refusal is the only thing left to stop the shot.
    adder.time = 1;
    EXPECT_FALSE(m.CanSpawn());
    m.SpawnAbility();
    EXPECT_EQ(countEffects(), before);

    TestSkill::allow = true;
    const int bombs = BombAdder::BombsCount;
    // One accepted shot moves everything together: the effect appears, the level's uses, the saved
    // count and the quest event go up by one, the charge falls to 0 and one bomb leaves the stock.
    m.SpawnAbility();
    EXPECT_EQ(countEffects(), before + 1);
    EXPECT_EQ(m.UsesCount(), 1);
    EXPECT_EQ(saves().GetInt(Prefs::BombUseCount), 1);
    EXPECT_EQ(questUses, 1);
    EXPECT_TRUE(adder.Used());
    EXPECT_FLOAT_EQ(adder.GetTime(), 0);
    EXPECT_EQ(BombAdder::BombsCount, bombs - 1);
}

TEST_F(SuperWeaponManagerTest, NoEquippedWeaponOrEffectRefusesQuietly) {
    LoadLevelScene("Level 1");  // new save: nothing equipped (0)
    SuperWeaponManager& m = Manager();
    // The equipped id 0 matches no catalogue entry, so there is no weapon, and both firing and
    // preparing must return before they use one.
    EXPECT_EQ(m.GetCurrentWeapon(), nullptr);
    EXPECT_FALSE(m.CanSpawn());
    m.SpawnAbility();
    m.PrepareAbility();
    EXPECT_EQ(m.UsesCount(), 0);
    // The equipped id is read from the save when asked for, so setting the pref is enough without
    // a reload. Being opened is not checked here: 2 is not in this save's list and is still found.
    saves().SetPref(Prefs::CurrentSuperWeapon, 2);
    ASSERT_NE(m.GetCurrentWeapon(), nullptr);
    m.GetCurrentWeapon()->effectPrefab = "NoSuchEffect";  // an effect not registered
    EXPECT_FALSE(m.CanSpawn());
    m.SpawnAbility();
    EXPECT_EQ(m.UsesCount(), 0);
}

}  // namespace
