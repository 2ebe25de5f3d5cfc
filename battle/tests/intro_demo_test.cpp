/*
 * Steps the world frame by frame through the level intros, the bomb demo and the giant's
 * cut-scene, and reads the state just before and just after each moment that matters. The fixture
 * starts a battle and points the two CutsceneLinks hooks at its own counters, so the hero offer
 * that closes an intro and the start of the bomb tutorial can be seen. Objects with wiring of
 * their own are built inactive and woken once their fields are set, since waking already acts on
 * those fields. The lock on the two sides runs through the cases: a scene takes it, and control
 * must come back when the scene ends.
 */
#include <gtest/gtest.h>

#include "battle/cutscene/bomb_demo.h"
#include "battle/cutscene/cutscene_links.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/cutscene/giga_stone_man.h"
#include "battle/cutscene/hard_level1_demo_controller.h"
#include "battle/cutscene/hard_level2_demo_controller.h"
#include "battle/environment/environment_helpers.h"
#include "battle/tests/battle_fixture.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/timeline_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace battle_testing {
namespace {

using Keldrath_Game::CutsceneLinks;
using Keldrath_Game::DemoFixer;

// Layers 0 to 8 with the states the cut-scenes play.
std::shared_ptr<const platform::AnimatorController> CutsceneController() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddParameter("NotShoot", platform::AnimatorControllerParameterType::Bool);
    c->AddParameter("WeaponID", platform::AnimatorControllerParameterType::Int);
    c->AddParameter("HardLanding1", platform::AnimatorControllerParameterType::Trigger);
    // Layer 0 alone starts with weight 1. The others start at 0, so a weight of 1 on layer 7 later
    // on must have been set by the code under test.
    for (int i = 0; i < 9; ++i) c->AddLayer("L" + std::to_string(i), i == 0 ? 1.0f : 0.0f);
    c->AddState("Idle", 1, true, 0);
    c->AddState("Stone", 1.5f, false, 1);
    c->AddState("Walk", 1, true, 7);
    c->AddState("New State", 1, true, 8);
    return c;
}

// Holds the two sides and the records of the hooks; a test reads offered to learn whether an intro
// has ended.
class IntroDemoTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        // Taken after StartBattle, when the sides exist.
        player = Bastion::PlayerSide();
        enemy = Bastion::EnemySide();
        // Notes the hero and answers that no offer was opened, so no hero window takes part in
        // these tests.
        CutsceneLinks::tryToOpenHero = [this](int id) {
            offered.push_back(id);
            return false;
        };
        CutsceneLinks::bombTutorStart = [this] { ++tutorStarts; };
    }
    platform::Animator& MakeUnit(platform::GameObject& o) {
        auto* animator = o.AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(CutsceneController());
        return *animator;
    }
    // An intro object set up before it wakes.
    template <class T, class F>
    T& MakeIntro(F configure) {
        auto& o = world().CreateObject("Intro");
        // Kept asleep until the end of this function: an intro hides its demo, and may move its
        // unit, as it wakes, and needs its fields for that.
        o.SetActive(false);
        auto& demo = world().CreateObject("Demo", &o.transform());
        auto& unit = world().CreateObject("Unit");
        // The unit stands outside the intro at x 3. This is the place where the intros have to
        // bring it in the end.
        unit.transform().SetPosition({3, 0, 0});
        auto* intro = o.AddComponent<T>();
        intro->demo = &demo;
        intro->unit = &unit.transform();
        intro->unitAnimator = &MakeUnit(unit);
        intro->canvas = demo.AddComponent<platform::CanvasGroup>();
        intro->canvas->alpha = 0;
        intro->heroID = 7;
        // Runs after the defaults and before the wake, so a test can override a field or add what
        // its own intro needs.
        configure(*intro);
        o.SetActive(true);
        return *intro;
    }
    // Steps whole frames of a fixed length whatever the time scale, so it measures real time. The
    // count is rounded to the nearest frame, and a span under half a frame, or a negative one,
    // steps nothing.
    void RealSeconds(float s) {
        const int frames = static_cast<int>(s / flow_testing::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world().Step(flow_testing::kFrame);
    }
    Bastion* player = nullptr;
    Bastion* enemy = nullptr;
    std::vector<int> offered;
    int tutorStarts = 0;
};

TEST_F(IntroDemoTest, TheFirstIntroLandsTheUnitAndEndsOnItsRealTimeSchedule) {
    platform::GameObject* dust = nullptr;
    auto& intro = MakeIntro<HardLevel1DemoController>([&](HardLevel1DemoController& i) {
        // The dust starts hidden, so the frame in which it shows marks the landing.
        dust = &world().CreateObject("Dust");
        dust->SetActive(false);
        i.particles = {dust};
        i.shakeCamera = &world().CreateObject("Shake").transform();
    });
    EXPECT_FALSE(intro.demo->activeSelf());
    // Where the unit stands before the intro moves it, and where it must stand again after the
    // fall.
    const platform::Vector3 landing = intro.unit->position();
    intro.Init();
    // Init leaves the component itself switched off; the schedule goes on without it.
    EXPECT_FALSE(intro.enabled());
    EXPECT_TRUE(intro.demo->activeSelf());
    EXPECT_TRUE(player->Locker());
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(GameManager::Canvas->enabled());
    // One frame has been stepped already, so t starts there and equals the time passed when the
    // loop ends. landedAt begins at -1, which also fails the check below if the dust never shows.
    float t = flow_testing::kFrame, landedAt = -1;
    for (; t < 2.2f; t += flow_testing::kFrame) {
        world().Step(flow_testing::kFrame);
        if (landedAt < 0 && dust->activeSelf()) landedAt = t;
    }
    EXPECT_NEAR(landedAt, 1.82f, 0.04f);
    EXPECT_NEAR(platform::Vector3::Distance(intro.unit->position(), landing), 0, 1e-3f);
    EXPECT_NEAR(intro.canvas->alpha, 1, 1e-3f);
    // The end keeps to real time whatever the time scale.
    world().time().timeScale = 0.5f;
    // Brings the clock to 6.30 s, just short of the end. At half speed scaled time would be only
    // about 4.25 s here, so an end counted in scaled time would miss the check at 6.40 s by some
    // two seconds.
    RealSeconds(6.30f - t);
    EXPECT_TRUE(offered.empty());
    EXPECT_FALSE(GameManager::Canvas->enabled());
    RealSeconds(0.1f);
    EXPECT_EQ(offered, std::vector<int>{7});
    EXPECT_TRUE(GameManager::Canvas->enabled());
    EXPECT_FALSE(intro.demo->activeSelf());
    EXPECT_FALSE(player->Locker());
    world().time().timeScale = 1;
}

// The intro hides and shows the level canvas through GameManager, and a missing one must not stop
// its schedule or keep the player locked.
TEST_F(IntroDemoTest, WithoutALevelCanvasTheIntroStillEnds) {
    auto& intro = MakeIntro<HardLevel1DemoController>([](auto&) {});
    auto canvas = GameManager::Canvas;
    GameManager::Canvas = nullptr;
    intro.Init();
    RealSeconds(1);
    // The intro had no way to reach this canvas, so it must be as it was.
    EXPECT_TRUE(canvas->enabled());
    // 1 + 5.4 makes 6.4 s, the moment by which the first intro has ended in the test above.
    RealSeconds(5.4f);
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_FALSE(player->Locker());
    // The pointer is static, so it is put back before the fixture goes on.
    GameManager::Canvas = canvas;
}

// The readings add up to 0.95, 1.05, 2.95, 3.55, 5.05 and 6.55 s after Init, on either side of the
// doors at 1 s and the fade from 3 s.
TEST_F(IntroDemoTest, TheSecondIntroBreaksTheDoorsAtOneSecondAndFadesTheWalkAtThree) {
    Door* door = nullptr;
    auto& intro = MakeIntro<HardLevel2DemoController>([&](HardLevel2DemoController& i) {
        auto& start = world().CreateObject("Start");
        start.transform().SetPosition({-5, 0, 0});
        i.startPos = &start.transform();
        auto& d = world().CreateObject("Door");
        d.AddComponent<platform::BoxCollider>();
        auto* rb = d.AddComponent<platform::Rigidbody>();
        // A kinematic body holds the door in place; breaking it means handing the body over to
        // physics.
        rb->SetIsKinematic(true);
        door = d.AddComponent<Door>();
        door->rb = rb;
        i.doors = {door};
    });
    // Waking has already moved the unit to startPos and kept its old place, x 3, as endPos. That
    // is why startPos must be set before the wake.
    EXPECT_NEAR(intro.unit->position().x, -5, 1e-4f);
    EXPECT_NEAR(intro.endPos.x, 3, 1e-4f);
    intro.Init();
    EXPECT_FALSE(player->Locker());  // this intro leaves the player free
    EXPECT_FLOAT_EQ(intro.unitAnimator->GetLayerWeight(7), 1);
    RealSeconds(0.95f);
    EXPECT_TRUE(door->rb->isKinematic());
    RealSeconds(0.1f);
    EXPECT_FALSE(door->rb->isKinematic());
    RealSeconds(1.9f);
    EXPECT_FLOAT_EQ(intro.unitAnimator->GetLayerWeight(7), 1);
    // 3.55 s after Init: the fade of the walk layer has run its course.
    RealSeconds(0.6f);
    EXPECT_NEAR(intro.unitAnimator->GetLayerWeight(7), 0, 1e-4f);
    // 5.05 s: the unit has arrived, but the offer waits for the end of the intro.
    RealSeconds(1.5f);
    EXPECT_NEAR(intro.unit->position().x, 3, 1e-3f);
    EXPECT_TRUE(offered.empty());
    RealSeconds(1.5f);
    EXPECT_EQ(offered.size(), 1u);
}

TEST_F(IntroDemoTest, TheBombDemoPlaysItsTimelineUnderTheLockAndHandsOverToTheTutorial) {
    auto& o = world().CreateObject("BombDemo");
    o.SetActive(false);
    auto* demo = o.AddComponent<BombDemo>();
    auto* timeline = o.AddComponent<platform::TimelinePlayer>();
    timeline->playOnAwake = false;
    timeline->duration = 3;
    // EndDemo comes from the signal at 2.5 s, half a second before the timeline itself runs out.
    timeline->signals = {{1, "PlayShotSound", std::nullopt}, {2.5f, "EndDemo", std::nullopt}};
    demo->playableDirector = timeline;
    auto& camObject = world().CreateObject("DemoCamera", &o.transform());
    demo->camera = camObject.AddComponent<platform::Camera>();
    demo->camera->SetEnabled(false);
    demo->canvas = world().CreateObject("DemoCanvas", &o.transform()).AddComponent<platform::Canvas>();
    auto* fixer = world().CreateObject("Lock", &o.transform()).AddComponent<DemoFixer>();
    fixer->autoDestroy = false;
    // The lock outlives the end of the demo by this long, which is the gap measured at the bottom
    // of the test.
    fixer->endCoodown = 0.5f;
    demo->demoFixer = fixer;
    o.SetActive(true);
    EXPECT_EQ(BombDemo::Instance.get(), demo);
    demo->EndDemo();  // nobody listens yet: nothing happens
    int finished = 0;
    // The listener gives the camera back itself, as the demo does not do so before it has told its
    // listeners.
    demo->OnDemoFinished.Add([&] {
        ++finished;
        demo->ReturnAllBack();
    });
    demo->StartDemo();
    EXPECT_FALSE(GameManager::Camera->enabled());
    EXPECT_TRUE(demo->camera->enabled());
    EXPECT_TRUE(player->Locker() && enemy->Locker());
    // 2.4 s is just before the signal and the next reading, at 2.6 s, just after it.
    RealSeconds(2.4f);
    EXPECT_EQ(finished, 0);
    RealSeconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tutorStarts, 1);
    EXPECT_TRUE(GameManager::Camera->enabled());
    EXPECT_FALSE(demo->camera->enabled());
    // The cameras are back at once, but the hold ends about 0.5 s after the signal, near 3.0 s;
    // the next reading is at 3.2 s.
    EXPECT_TRUE(player->Locker());
    RealSeconds(0.6f);
    EXPECT_FALSE(player->Locker() || enemy->Locker());
}

// The giant keeps the enemy side held through a DemoFixer until the fixer ends. The second half
// checks whom the camera follows on either turn.
TEST_F(IntroDemoTest, TheGiantHoldsTheEnemyInItsCutScenesNameAndThrowsAtEachAim) {
    auto& cut = world().CreateObject("GiantCutscene");
    auto* fixer = cut.AddComponent<DemoFixer>();
    // No delay, so one frame after EndAnimation is enough to free the side.
    fixer->endCoodown = 0;
    fixer->autoDestroy = false;
    auto& giantObject = world().CreateObject("Giant", &enemy->GetMans()->BaseGroup()->transform());
    auto* giant = giantObject.AddComponent<GigaStoneMan>();
    giant->animator = &MakeUnit(giantObject);
    giant->demoFixer = fixer;
    giant->Init();
    EXPECT_TRUE(giant->animator->GetBool("NotShoot"));
    world().Step(flow_testing::kFrame);
    // Asks for the holder and not just for a lock, so a hold by something else would not pass.
    EXPECT_TRUE(enemy->IsHeldBy(fixer->HoldKey()));
    // By now the giant's opening is over: it may shoot and its layer 7 has no weight.
    RealSeconds(3.1f);
    EXPECT_FALSE(giant->animator->GetBool("NotShoot"));
    EXPECT_FLOAT_EQ(giant->animator->GetLayerWeight(7), 0);
    enemy->GetMans()->OnStartAim.Raise();
    EXPECT_EQ(giant->animator->GetInteger("WeaponID"), 3);
    fixer->EndAnimation();
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(enemy->Locker());

    auto& level = *GameManager::CurrentLevel;
    auto* camera = Template::CameraFollow::Instance.get();
    // The battle may stand on either turn here, so it is moved to the enemy's before the camera is
    // tried.
    if (level.turn != Template::Managers::LevelManager::Turn::Enemy) level.ManualNextTurn();
    giant->SetCamera();
    EXPECT_EQ(camera->Target(), &giant->transform());
    level.ManualNextTurn();
    // Off the enemy's turn the same call must let go of the giant and return the camera to the
    // player's mode.
    giant->SetCamera();
    EXPECT_EQ(camera->Target(), nullptr);
    EXPECT_EQ(camera->GetMode(), Template::CameraFollow::CameraMode::Player);
}

}  // namespace
}  // namespace battle_testing
