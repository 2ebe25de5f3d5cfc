/*
 * Checks that a cut-scene takes the level over and gives it back: both sides held, the canvas
 * hidden, the camera locked, and all of it undone at the end. The tests drive DemoFixer by hand
 * through StartAnimation and EndAnimation and then step real frames until its cooldown is over.
 * Canvas and camera come back at once, while the holds on the sides are released later. Holds are
 * told apart by key, so several tests overlap them with those of other owners. The time scale and
 * the camera singleton are shared state, and a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "battle/cutscene/cutscene_links.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/objects/attaking_tower.h"
#include "battle/tests/battle_fixture.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/battle_input_hold.h"
#include "platform/ui/canvas.h"
#include "weapons/bomb/bomb_button.h"
#include "weapons/smooth_look_at.h"

namespace battle_testing {
namespace {

using Keldrath_Game::DemoEndWaiter;
using Keldrath_Game::DemoFixer;
using Template::CameraFollow;
using Template::Managers::BattleInputHold;
using Mode = CameraFollow::CameraMode;

class DemoFixerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        player = Bastion::PlayerSide();
        enemy = Bastion::EnemySide();
        ASSERT_TRUE(player && enemy && CameraFollow::Instance && GameManager::Canvas);
    }
    DemoFixer& MakeFixer(float cooldown = 1.5f, bool autoDestroy = true) {
        auto* fixer = world().CreateObject("Cutscene").AddComponent<DemoFixer>();
        fixer->endCoodown = cooldown;
        fixer->autoDestroy = autoDestroy;
        return *fixer;
    }
    // Real seconds, whatever the time scale.
    void RealSeconds(float s) {
        // Adding one half rounds to the nearest frame, so a quotient that falls just short of a
        // whole number does not lose a step.
        const int frames = static_cast<int>(s / flow_testing::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world().Step(flow_testing::kFrame);
    }
    // The button gets a row of its own under the level canvas and its own canvas with sorting
    // overridden, which is the state a cut-scene has to switch off and later restore.
    Keldrath_Game::Bomb::BombButton& AddBombButton() {
        platform::GameObject& row = world().CreateObject("AbilityRow", &GameManager::Canvas->transform());
        platform::GameObject& button = world().CreateObject("BombButton", &row.transform());
        auto* own = button.AddComponent<platform::Canvas>();
        own->overrideSorting = true;
        auto* bomb = button.AddComponent<Keldrath_Game::Bomb::BombButton>();
        bomb->canvas = own;
        return *bomb;
    }
    // True while at least one side is held. A false result therefore shows both sides free, but a
    // true one does not show both held.
    bool Held() const { return player->Locker() || enemy->Locker(); }
    Bastion* player = nullptr;
    Bastion* enemy = nullptr;
};

TEST_F(DemoFixerTest, StartHoldsBothSidesHidesTheCanvasAndFreezesTheCamera) {
    struct Case {
        bool mainCameraLock;
        bool expectLock;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.mainCameraLock);
        CameraFollow& camera = *CameraFollow::Instance;
        // The case before has changed both flags. They are set to the opposite of what a start
        // should produce, so the checks below see this start's work and not a leftover.
        camera.cameraLock = false;
        camera.canSet = true;
        DemoFixer& fixer = MakeFixer();
        fixer.mainCameraLock = c.mainCameraLock;
        fixer.StartAnimation();
        EXPECT_TRUE(player->IsHeldBy(fixer.HoldKey()));
        EXPECT_TRUE(enemy->IsHeldBy(fixer.HoldKey()));
        EXPECT_FALSE(GameManager::Canvas->enabled());
        EXPECT_EQ(camera.cameraLock, c.expectLock);
        EXPECT_FALSE(camera.canSet);
        fixer.EndAnimation();
        // Two seconds outlast the default cooldown of 1.5, so the next case begins with both sides
        // free.
        RealSeconds(2);
        EXPECT_FALSE(Held());
    }
}

TEST_F(DemoFixerTest, EndGivesTheLevelBackAtOnceAndTheSidesAfterTheCooldownInRealTime) {
    struct Case {
        bool autoDestroy;
        float timeScale;
    };
    // The last two cases show that the cooldown runs in real time. Counted in game time, 1.5
    // seconds would take 3 at half speed and would never pass at a scale of 0.
    for (const Case c : {Case{true, 1}, Case{false, 1}, Case{true, 0.5f}, Case{true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.autoDestroy << " " << c.timeScale);
        DemoFixer& fixer = MakeFixer(1.5f, c.autoDestroy);
        // With autoDestroy the object is gone after the cooldown, so from then on only this
        // reference may be asked.
        const platform::Ref<DemoFixer> ref(&fixer);
        int ended = 0;
        fixer.OnEndAnimation.Add([&] { ++ended; });
        fixer.StartAnimation();
        world().time().timeScale = c.timeScale;
        fixer.EndAnimation();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(GameManager::Canvas->enabled());
        EXPECT_EQ(CameraFollow::Instance->GetMode(), Mode::EnemyArrow);
        EXPECT_FALSE(CameraFollow::Instance->cameraLock);
        // An object that destroys itself is switched off at once, but it is removed only later;
        // the check on ref below covers the removal.
        EXPECT_EQ(fixer.gameObject().activeSelf(), !c.autoDestroy);
        // Still held at 1.4 s, free at 1.6 s: the two waits straddle the cooldown of 1.5.
        RealSeconds(1.4f);
        EXPECT_TRUE(player->Locker());
        EXPECT_TRUE(enemy->Locker());
        RealSeconds(0.2f);
        EXPECT_FALSE(Held());
        EXPECT_EQ(static_cast<bool>(ref), !c.autoDestroy);
        world().time().timeScale = 1;
        // A fixer that was kept is removed by hand, and the wait after it lets any release still
        // due run out before the next case.
        if (ref) world().Destroy(ref->gameObject());
        RealSeconds(2);
    }
}

TEST_F(DemoFixerTest, TheAbilityButtonDrawsBelowTheCutSceneOnlyWhileItPlays) {
    // The level canvas brings its own ability button: without it first.
    if (auto* authored = GameManager::Canvas->gameObject().GetComponentInChildren<Keldrath_Game::Bomb::BombButton>(true))
        world().Destroy(&authored->transform().parent()->gameObject());
    // The step lets the removal finish, so the start below finds no button.
    world().Step(flow_testing::kFrame);
    DemoFixer& none = MakeFixer(0);
    none.StartAnimation();
    EXPECT_FALSE(none.bombButton);
    none.EndAnimation();
    RealSeconds(0.1f);

    auto& bomb = AddBombButton();
    DemoFixer& fixer = MakeFixer(0);
    fixer.StartAnimation();
    EXPECT_FALSE(bomb.Canvas()->overrideSorting);
    fixer.EndAnimation();
    // No frame is stepped after the end, so the sorting has to be back at once and not with the
    // release of the sides.
    EXPECT_TRUE(bomb.Canvas()->overrideSorting);
}

TEST_F(DemoFixerTest, MissingSingletonsLeaveTheLevelAloneButTheEndStillRaises) {
    auto withoutCamera = [&] {
        // The old value is handed back to the test, which must restore it: the pointer is static
        // and outlives the objects made here.
        auto saved = CameraFollow::Instance;
        CameraFollow::Instance = nullptr;
        return saved;
    };
    DemoFixer& fixer = MakeFixer(0);
    auto saved = withoutCamera();
    fixer.StartAnimation();
    EXPECT_FALSE(Held());
    EXPECT_TRUE(GameManager::Canvas->enabled());
    int ended = 0;
    fixer.OnEndAnimation.Add([&] { ++ended; });
    // The canvas is switched off by hand, so an end that restored the level in spite of the
    // missing camera would show by switching it on.
    GameManager::Canvas->SetEnabled(false);
    fixer.EndAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(GameManager::Canvas->enabled());  // nothing restored
    EXPECT_FALSE(fixer.gameObject().activeSelf());
    CameraFollow::Instance = saved;
    GameManager::Canvas->SetEnabled(true);
    RealSeconds(0.1f);
}

TEST_F(DemoFixerTest, DestroyedWhileRunningStillGivesTheLevelBack) {
    DemoFixer& fixer = MakeFixer(1);
    fixer.StartAnimation();
    fixer.AddSmoothTarget();
    EXPECT_FALSE(CameraFollow::Instance->enabled());
    // EndAnimation is never called; destroying the object has to do its work. The fixer must not
    // be touched after the next step.
    world().Destroy(fixer.gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(CameraFollow::Instance->enabled());
    EXPECT_TRUE(GameManager::Canvas->enabled());
    EXPECT_EQ(CameraFollow::Instance->GetMode(), Mode::EnemyArrow);
    // The holds outlast the object that took them: the sides stay locked for the 1 second cooldown
    // and are freed although the fixer is gone.
    EXPECT_TRUE(Held());
    RealSeconds(1.1f);
    EXPECT_FALSE(Held());
}

TEST_F(DemoFixerTest, AnEndReleasesOnlyWhatThisCutSceneHolds) {
    platform::GameObject& other = world().CreateObject("OtherHold");
    // A second owner with its own key holds only the player's side. The enemy's lock therefore
    // shows what the cut-scene does, while the player's shows whether a foreign hold survives.
    auto holdOther = [&] { player->Hold(&other); };

    // An end without a start.
    holdOther();
    MakeFixer(0.5f).EndAnimation();
    RealSeconds(1);
    EXPECT_TRUE(player->IsHeldBy(&other));

    // A second end after the first unlock, from the end of the object's life.
    DemoFixer& fixer = MakeFixer(0.5f, false);
    fixer.StartAnimation();
    fixer.EndAnimation();
    RealSeconds(1);
    EXPECT_FALSE(enemy->Locker());
    // Destroying the object ends the cut-scene a second time, when its own holds are long gone.
    world().Destroy(fixer.gameObject());
    RealSeconds(1);
    EXPECT_TRUE(player->IsHeldBy(&other));

    // An unlock due after the cut-scene began again leaves the new run held.
    DemoFixer& again = MakeFixer(0.5f, false);
    again.StartAnimation();
    again.EndAnimation();
    // The first end leaves an unlock due after 0.5 s. The wait of 1 s goes past that moment, and
    // the hold of the second run must still stand.
    again.StartAnimation();
    RealSeconds(1);
    EXPECT_TRUE(enemy->IsHeldBy(again.HoldKey()));
    again.EndAnimation();
    RealSeconds(1);
    EXPECT_FALSE(enemy->Locker());
    player->Release(&other);
    EXPECT_FALSE(player->Locker());
}

// A cut-scene, the laser tower's zap (its hold on the enemy until the volley
// ends) and a popup's battle input hold overlap; in every order of their ends
// the enemy fires once all three are gone.
TEST_F(DemoFixerTest, OverlappingHoldsEndInAnyOrderAndTheEnemyFiresAfterwards) {
    // next_permutation goes through all 3! = 6 orders only because the array starts out sorted.
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        DemoFixer& fixer = MakeFixer(0, false);
        // Without a beam the volley end kills nobody: the enemy keeps its archers.
        platform::GameObject& towerObject = world().CreateObject("Tower", &player->transform());
        auto* tower = towerObject.AddComponent<Keldrath_Game::Tower::AttakingTower>();
        platform::GameObject& popup = world().CreateObject("Popup");
        fixer.StartAnimation();
        tower->StartShoot();
        ASSERT_TRUE(enemy->IsHeldBy(tower));
        BattleInputHold::Lock(popup);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Before end number i there are still 3 - i holds left, so the enemy must be locked
            // each time, down to the last one.
            EXPECT_TRUE(enemy->Locker());
            switch (order[i]) {
                // Even with a cooldown of 0 the release is given some frames, so it has happened
                // before the next check.
                case 0: fixer.EndAnimation(); RealSeconds(0.1f); break;
                case 1: tower->SetEnd(); break;
                default: BattleInputHold::Release(popup); break;
            }
        }
        EXPECT_FALSE(enemy->Locker());
        world().Destroy(fixer.gameObject());
        world().Destroy(towerObject);
        world().Destroy(popup);
        RealSeconds(0.1f);
    } while (std::next_permutation(order.begin(), order.end()));

    auto& level = *GameManager::CurrentLevel;
    // The turn is passed only if it is not the enemy's already; otherwise the call would take it
    // away again.
    if (level.turn != Template::Managers::LevelManager::Turn::Enemy) level.ManualNextTurn();
    int shots = 0;
    enemy->GetMans()->OnShoot.Add([&] { ++shots; });
    RealSeconds(2);
    // Exactly one volley: a hold left over from any of the six rounds would give 0.
    EXPECT_EQ(shots, 1);
}

TEST_F(DemoFixerTest, TheSmoothTargetTurnsTheCameraAndDisableSmoothGivesItBack) {
    auto* rig = CameraFollow::Instance->GetLocalOffcetTransform();
    ASSERT_TRUE(rig);
    // The level's lens carries its look-at.
    auto* look = rig->gameObject().GetComponent<Keldrath_Game::SmoothLookAt>();
    if (!look) look = rig->gameObject().AddComponent<Keldrath_Game::SmoothLookAt>();
    // Switched off first, so finding it enabled below proves that AddSmoothTarget did it.
    look->SetEnabled(false);
    DemoFixer& fixer = MakeFixer();
    fixer.AddSmoothTarget();
    EXPECT_TRUE(look->enabled());
    EXPECT_EQ(look->target.get(), &fixer.transform());
    EXPECT_FALSE(CameraFollow::Instance->enabled());
    EXPECT_TRUE(CameraFollow::Instance->cameraLock);
    // The call is static and names no fixer, so it has to find the camera and its look-at by
    // itself.
    DemoFixer::DisableSmooth();
    EXPECT_FALSE(look->enabled());
    EXPECT_TRUE(CameraFollow::Instance->enabled());
    EXPECT_FALSE(CameraFollow::Instance->cameraLock);
}

TEST_F(DemoFixerTest, TheEndWaiterEndsAfterTheClipScaledByTheTimeScale) {
    struct Case {
        float timeScale;
        float endsAfterGameSeconds;
    };
    // The expected time is the clip length times the scale, in game seconds: 4 × 1 = 4 and 4 × 0.5
    // = 2. In real time both clips end after 4 seconds.
    for (const Case c : {Case{1, 4}, Case{0.5f, 2}}) {
        SCOPED_TRACE(c.timeScale);
        world().time().timeScale = c.timeScale;
        platform::GameObject& o = world().CreateObject("Cutscene");
        auto* fixer = o.AddComponent<DemoFixer>();
        fixer->autoDestroy = false;
        fixer->endCoodown = 0;
        auto* waiter = o.AddComponent<DemoEndWaiter>();
        waiter->clip.length = 4;
        int ended = 0;
        fixer->OnEndAnimation.Add([&] { ++ended; });
        const float gameStep = flow_testing::kFrame * c.timeScale;
        // Counts the frames up to 0.05 game seconds before the end. At half speed that is 1.95
        // game seconds, or 3.9 real ones; the ten frames after it must then bring exactly one end.
        const int before = static_cast<int>((c.endsAfterGameSeconds - 0.05f) / gameStep);
        for (int i = 0; i < before; ++i) world().Step(flow_testing::kFrame);
        EXPECT_EQ(ended, 0);
        for (int i = 0; i < 10; ++i) world().Step(flow_testing::kFrame);
        EXPECT_EQ(ended, 1);
        world().Destroy(o);
        world().time().timeScale = 1;
        RealSeconds(0.1f);
    }
}

}  // namespace
}  // namespace battle_testing
