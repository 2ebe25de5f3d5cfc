// Mounted units and the enemy's endless-replay bonus: the horse's walk flag,
// its animator following the rider's, its fade when the rider dies, the ride
// to a point, the castle's riders and the bonus given only in the replay.
#include <memory>
#include <vector>

#include "battle/objects/castle.h"
#include "battle/projectiles/display_arrows.h"
#include "battle/tests/battle_fixture.h"
#include "battle/units/enemy_end_bonus.h"
#include "battle/units/horse_animator.h"
#include "battle/units/move_horse_point.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Castle;
using Keldrath_Game::EnemyEndBonus;
using Keldrath_Game::HorseAnimator;
using Keldrath_Game::MoveHorsePoint;

// Builds a fresh controller on each call. The walk flag is only a Bool parameter here: "Idle" is
// the single state and no transition is added, so a test can read the flag back without it
// changing which clip plays.
std::shared_ptr<const platform::AnimatorController> HorseController() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddParameter(HorseAnimator::kWalk, platform::AnimatorControllerParameterType::Bool);
    c->AddLayer("Base", 1);
    c->AddState("Idle", 1, true, 0);
    return c;
}

// Fixture for horses and the enemy's end bonus. Every test starts from a running battle and works
// on the enemy's arrowmen; the horse tests hang a horse under one with Horse(), set what else they
// need, activate it and step the world before reading the walk flag or the material.
class RidersTest : public BattleTest {
protected:
    // The base fixture comes first because StartBattle() builds on it. Afterwards the tests use
    // EnemyMans().Arrowmans.front() directly, so the started battle must have put at least one man
    // on the enemy side.
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // A horse under `rider` (built inactive, so the caller finishes it first).
    HorseAnimator& Horse(Arrowman& rider, platform::Color color) {
        platform::GameObject& o = world().CreateObject("Horse", &rider.transform());
        // Must come before the components are added: anything they do on activation then finds the
        // fields below already filled in.
        o.SetActive(false);
        auto* horse = o.AddComponent<HorseAnimator>();
        auto* a = o.AddComponent<platform::Animator>();
        a->SetRuntimeAnimatorController(HorseController());
        horse->animator = a;
        auto* r = o.AddComponent<platform::MeshRenderer>();
        // A new material per horse, so a horse that greys can't change the color of another.
        auto m = std::make_shared<platform::Material>();
        m->SetColor(color);
        r->SetSharedMaterial(m);
        horse->renderer = r;
        // The horse knows its rider through these two links alone: the data and the animator. Both
        // are read from the rider now, so he must already have them.
        horse->arrowman = rider.GetData();
        horse->playerAnimator = rider.GetAnimator();
        return *horse;
    }
    // Reads the horse's own animator, not the rider's, and needs horse.animator to be set, as
    // Horse() does.
    static bool Walks(const HorseAnimator& h) { return h.animator->GetBool(HorseAnimator::kWalk); }
};

TEST_F(RidersTest, TheHorseFollowsItsRiderAndGreysWhenHeDies) {
    Arrowman& rider = *EnemyMans().Arrowmans.front();
    // An ASSERT, because the pointer is dereferenced further down and a null would crash the whole
    // run instead of failing one test.
    ASSERT_NE(rider.GetAnimator(), nullptr);
    HorseAnimator& horse = Horse(rider, {1, 0.2f, 0.2f, 1});
    // Has to be set before activation. With it the flag is up after the first frame; the grey
    // horse below keeps the default and its flag is down after the same single step.
    horse.stopOnStart = true;
    horse.gameObject().SetActive(true);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(Walks(horse));
    rider.GetAnimator()->SetEnabled(false);
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(horse.animator->enabled()) << "the same frame the rider's stops";
    // Switching the rider's animator back on shows that the horse follows in both directions and
    // doesn't just stop once.
    rider.GetAnimator()->SetEnabled(true);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(horse.animator->enabled());

    rider.Death({0, 0});
    world().StepSeconds(0.2f);
    // Red starts at 1 and ends at 0.5, so a value strictly between them after 0.2 s proves a
    // gradual fade and not a jump.
    const platform::Color mid = horse.renderer->material()->color();
    EXPECT_LT(mid.r, 1);
    EXPECT_GT(mid.r, 0.5f);
    world().StepSeconds(10);
    const platform::Color end = horse.renderer->material()->color();
    // From (1, 0.2, 0.2) red has to fall while green and blue have to rise, so checking all three
    // channels covers both directions of the blend.
    for (float v : {end.r, end.g, end.b}) EXPECT_NEAR(v, 0.5f, 1e-4f);
}

// The daily missions count the riders stopped: once per horse, though the
// fallen rider is hit again.
TEST_F(RidersTest, ARidersDeathCountsHisHorseOnce) {
    auto& saves = *Template::Managers::GameManager::GameData->main.saves;
    Arrowman& rider = *EnemyMans().Arrowmans.front();
    HorseAnimator& horse = Horse(rider, {1, 1, 1, 1});
    horse.gameObject().SetActive(true);
    world().Step(flow_testing::kFrame);
    // Taken just before the hits, so the test checks the increase and doesn't depend on what the
    // saves already hold.
    const int before = saves.GetInt(Prefs::HorsesKilled);
    // The first hit is large enough to kill; the other two land on a rider who is already down and
    // must not add to the count.
    for (int i = 0; i < 3; ++i) (void)rider.GetData()->TakeDamage(1e6f, true);
    EXPECT_EQ(saves.GetInt(Prefs::HorsesKilled), before + 1);
}

TEST_F(RidersTest, AnAlreadyGreyHorseStaysAsItIs) {
    Arrowman& rider = *EnemyMans().Arrowmans.front();
    const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
    HorseAnimator& horse = Horse(rider, grey);
    horse.gameObject().SetActive(true);
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(Walks(horse));
    rider.Death({0, 0});
    world().StepSeconds(1);
    // Exact equality, unlike the 1e-4 tolerance of the fade test: this color already is the fade's
    // end value and may not drift at all.
    EXPECT_EQ(horse.renderer->material()->color(), grey);
}

TEST_F(RidersTest, ARideWalksAgainHalfASecondBeforeItEnds) {
    struct Case {
        float moveTime;
        float walkAfter;  // seconds after the start the walk flag is seen
    };
    // The flag is due at moveTime - 0.5. For 2 s that gives 1.5 s; for 0.3 s it gives -0.2 s,
    // which is already past at the start, so there it is expected within the first frames.
    for (const Case& c : {Case{0.3f, flow_testing::kFrame}, Case{2, 1.5f}}) {
        SCOPED_TRACE(c.moveTime);
        Arrowman& rider = *EnemyMans().Arrowmans.front();
        HorseAnimator& horse = Horse(rider, {1, 1, 1, 1});
        horse.gameObject().SetActive(true);
        // Done before the ride, so that the lowered flag seen after the first step can be put down
        // to the ride and not to a horse that was never played.
        horse.Play(true);
        platform::GameObject& unit = world().CreateObject("Mounted");
        // Activation starts the ride, so the unit stays inactive until the point, the time and the
        // horse are set.
        unit.SetActive(false);
        unit.transform().SetPosition({0, 3, 5});
        auto* move = unit.AddComponent<MoveHorsePoint>();
        move->point = &world().CreateObject("Point").transform();
        // The point is higher than the unit (7 against 3) on purpose: only then can the last check
        // tell a kept height from a copied one. The ride itself runs along x from 0 to 10.
        move->point->SetPosition({10, 7, 5});
        move->moveTime = c.moveTime;
        move->animator = &horse;
        unit.SetActive(true);
        world().Step(flow_testing::kFrame);
        EXPECT_FALSE(Walks(horse)) << "the ride starts walking off";
        // One frame has already passed, so the flag is read three frames after walkAfter: shortly
        // past 1.5 s of the 2 s ride, and four frames into the 0.3 s one. In both cases the unit
        // must not have arrived yet.
        world().StepSeconds(c.walkAfter + 2 * flow_testing::kFrame);
        EXPECT_TRUE(Walks(horse));
        EXPECT_LT(unit.transform().position().x, 10) << "still riding";
        // A whole further moveTime more than covers what is left of the ride.
        world().StepSeconds(c.moveTime);
        EXPECT_NEAR(unit.transform().position().x, 10, 1e-3f);
        EXPECT_FLOAT_EQ(unit.transform().position().y, 3) << "the height kept without setY";
        // Both go at the end of the case, because the next one hangs a new horse on the same rider
        // and builds its own mounted unit.
        world().Destroy(horse.gameObject());
        world().Destroy(unit);
    }
}

TEST_F(RidersTest, CastleRidersWaitAtTheGateAndRideOut) {
    std::vector<platform::Vector3> places;
    std::vector<HorseAnimator*> horses;
    for (const auto& man : EnemyMans().Arrowmans) {
        // The places must be noted before the castle is activated, since that moves the riders to
        // the gate. They are the targets checked after the ride.
        places.push_back(man->transform().position());
        HorseAnimator& h = Horse(*man, {1, 1, 1, 1});
        h.gameObject().SetActive(true);
        h.Play(true);
        horses.push_back(&h);
    }
    platform::GameObject& o = world().CreateObject("Castle");
    // Held inactive until the gate, the door, the duration and both listeners are in place.
    o.SetActive(false);
    auto* castle = o.AddComponent<Castle>();
    castle->point = &world().CreateObject("Gate").transform();
    castle->point->SetPosition({30, 0, 0});
    castle->door = &world().CreateObject("Door").transform();
    castle->moveDugration = 2;
    int starts = 0, ends = 0;
    castle->OnStart.Add([&] { ++starts; });
    castle->OnEnd.Add([&] { ++ends; });
    o.SetActive(true);
    world().Step(flow_testing::kFrame);
    ASSERT_EQ(castle->horses.size(), horses.size());
    // Horse() makes each horse a child of its rider, so the parent's position is the rider's own.
    for (HorseAnimator* h : horses) EXPECT_EQ(h->transform().parent()->position(), castle->point->position());

    // Init() raises OnStart and lowers the flags within the call itself: both are checked with no
    // step in between.
    castle->Init();
    EXPECT_EQ(starts, 1);
    for (HorseAnimator* h : horses) EXPECT_FALSE(Walks(*h));
    // The ride lasts 2 s, so the flags are due back at 1.5 s; this looks 0.1 s later.
    world().StepSeconds(1.6f);
    for (HorseAnimator* h : horses) EXPECT_TRUE(Walks(*h)) << "0.5 s before the ride ends";
    // Now 2.1 s in, just past the end of the ride, so the riders must stand where they were before
    // the castle took them.
    world().StepSeconds(0.5f);
    for (std::size_t i = 0; i < horses.size(); ++i)
        EXPECT_LT(platform::Vector3::Distance(horses[i]->transform().parent()->position(), places[i]), 1e-3f);
    // 270 degrees is a quarter turn the negative way, the same heading as -90.
    EXPECT_NEAR(castle->door->eulerAngles().y, 270, 1e-2f);
    // Arriving is not yet the end: OnEnd is still silent at 2.1 s and must have been raised
    // exactly once by 5.1 s.
    EXPECT_EQ(ends, 0);
    world().StepSeconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(RidersTest, TheEndBonusOnlyInTheEndlessReplay) {
    Enemy_Bastion& enemy = *dynamic_cast<Enemy_Bastion*>(Bastion::EnemySide());
    auto* bonus = enemy.gameObject().AddComponent<EnemyEndBonus>();
    auto& options = gameData_->afterGameOptions;
    // Clears the shared options first, so only the values set below can have an effect.
    options = {};
    options.missPercent = 7;
    options.missCount = 2;
    options.heathBonus = 2.5f;
    options.arrowBonus = 1;
    options.skin = "EndSkin";
    // An aiming display whose own renderer is off: its second child's renderer takes the skin.
    platform::GameObject& display = world().CreateObject("Display", &EnemyMans().Arrowmans.front()->transform());
    display.AddComponent<Keldrath_Game::DisplayArrows>();
    display.AddComponent<platform::MeshRenderer>()->SetEnabled(false);
    // Must be created before "Mesh": the order of creation is what makes "Mesh" the second child,
    // the one that takes the skin.
    world().CreateObject("Plain", &display.transform());
    auto* second = world().CreateObject("Mesh", &display.transform()).AddComponent<platform::MeshRenderer>();

    const int hit = enemy.options.hitChange;
    const int misses = enemy.options.missingCount;
    const std::size_t listeners = EnemyMans().OnFindMans.Count();
    // The first call comes before the regions are opened and must change nothing: not the options,
    // not the listener count, not the skin.
    bonus->BonusAdd();
    EXPECT_EQ(enemy.options.hitChange, hit);
    EXPECT_EQ(enemy.options.missingCount, misses);
    EXPECT_EQ(EnemyMans().OnFindMans.Count(), listeners);
    EXPECT_EQ(second->sharedMaterial(), nullptr);

    auto& plan = *gameData_->main.levelsData;
    auto& map = Keldrath_Game::Scriptable::LevelsRegionsData::GetData();
    map.openRegions.clear();
    // Opening every region from 0 to RegionsCount() - 1 is what turns the plan into the endless
    // replay; the ASSERT after it confirms that.
    for (int i = 0; i < plan.RegionsCount(); ++i) map.openRegions.push_back(i);
    ASSERT_TRUE(plan.isRandom());
    Arrowman& unit = *EnemyMans().Arrowmans.front();
    // Chosen so the bonus lands on a half: 10 + 2.5 = 12.5, which gives 12 when rounded to even
    // but 13 when rounded up. The arrows go from 3 to 3 + 1 = 4.
    unit.GetData()->health = 10;
    unit.GetData()->arrowsCount = 3;
    bonus->BonusAdd();
    EXPECT_EQ(enemy.options.hitChange, hit + 7);
    EXPECT_EQ(enemy.options.missingCount, misses + 2);
    ASSERT_NE(second->sharedMaterial(), nullptr);
    EXPECT_EQ(second->sharedMaterial()->name, "EndSkin");
    // The options and the skin change inside BonusAdd(), but health and arrows reach the units
    // through its listener on this event, so they are checked only after it is raised.
    EnemyMans().OnFindMans.Raise();
    EXPECT_EQ(unit.GetData()->health, 12) << "12.5 rounds to even";
    EXPECT_EQ(unit.GetData()->GetArrowsCount(), 4);

    // The listener leaves with the component.
    world().Destroy(static_cast<platform::Object*>(bonus));
    // One frame passes before counting, so a removal that waits for the end of the frame is
    // included.
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(EnemyMans().OnFindMans.Count(), listeners);
}

}  // namespace
