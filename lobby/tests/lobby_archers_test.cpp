// The lobby world's ambient archers: routes and who leaves, and the arrows' pool.
#include <set>
#include <string>
#include <vector>

#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_archers_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/world/lobby_shooter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"

namespace {

using Lobby::Lobby_ArchersManager;

// Runs the lobby's archers and their arrow pool in a small world stepped by hand. SetUp registers
// the arrow and archer templates and wires the manager; Routes then adds the routes and starts the
// pool before the manager that is given it. From there archers spawn, walk their waypoints, shoot
// at their route's target and leave, all driven by world steps. The tests look at each route's
// spawnedArcher, which is null while the route is empty, and at the arrows, which become children
// of the target they hit.
class LobbyArchersTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world().templates().Register("Arrow", [](platform::GameObject&) {});
        // Runs for each archer made from the template, so every one gets its own model, held arrow
        // and shoot events. The parts are made in the world of the object passed in.
        world().templates().Register("Archer", [](platform::GameObject& o) {
            auto* shooter = o.AddComponent<Lobby::Lobby_Shooter>();
            platform::GameObject& model = o.world().CreateObject("Model", &o.transform());
            platform::GameObject& held = o.world().CreateObject("Held", &model.transform());
            shooter->originalArrow = &held.transform();
            shooter->events = model.AddComponent<Lobby::Lobby_ArcherShootEvents>();
        });
        platform::GameObject& root = world().CreateObject("LobbyWorld");
        pool = world().CreateObject("Arrows", &root.transform()).AddComponent<Lobby::Lobby_ArrowsPool>();
        pool->arrow = "Arrow";
        archers = root.AddComponent<Lobby_ArchersManager>();
        archers->archerPrefab = "Archer";
        archers->archerSpawnPoint = &world().CreateObject("Spawn", &root.transform()).transform();
        archers->archerSpeed = 4;
        // Short waits, so that many departures and returns fit into the two minutes a test runs.
        archers->tryRespawnUnitTime = {1, 2};
        archers->tryGoingBackUnitTime = {1, 2};
    }
    // Adds n routes of one stop each, the stops one unit apart from x = 1, with all targets at the
    // same point. Zero is allowed and still starts the pool and the manager.
    void Routes(int n) {
        for (int i = 0; i < n; ++i) {
            Lobby_ArchersManager::Paths route;
            platform::GameObject& stop = world().CreateObject("Stop" + std::to_string(i));
            stop.transform().SetPosition({1.0f + static_cast<float>(i), 0, 0});
            route.paths.emplace_back(&stop.transform());
            platform::GameObject& target = world().CreateObject("Target" + std::to_string(i));
            target.transform().SetPosition({8, 1, 0});
            route.target = &target.transform();
            archers->paths.push_back(std::move(route));
        }
        pool->Init();
        archers->Init(nullptr, pool);
    }
    // Tests the predicate before each step and once more at the end, so it takes no step when the
    // condition already holds, and the predicate must have no side effects.
    template <class Pred>
    bool StepUntil(Pred pred, int frames) {
        for (int i = 0; i < frames && !pred(); ++i) world().Step(1.0f / 60);
        return pred();
    }
    int Leaving() const {
        int n = 0;
        for (const auto& p : archers->paths)
            if (p.spawnedArcher && p.spawnedArcher->IsGoingBack()) ++n;
        return n;
    }

    Lobby::Lobby_ArrowsPool* pool = nullptr;
    Lobby_ArchersManager* archers = nullptr;
};

TEST_F(LobbyArchersTest, ALoneArcherShootsForeverAndOfThreeOneLeavesAtATime) {
    struct Case {
        const char* name;
        int routes;
    };
    for (const Case& c : {Case{"one route", 1}, Case{"three routes", 3}}) {
        SCOPED_TRACE(c.name);
        // Rebuilds the world for each case, since routes and archers of the case before would
        // otherwise remain. SetUp points pool and archers at the new objects.
        TearDown();
        SetUp();
        Routes(c.routes);
        int mostLeaving = 0, fewest = 99, departures = 0;
        // Collects the identity of each archer seen; an archer made anew instead of reused would
        // enlarge the set.
        std::set<const void*> seen;
        std::vector<bool> present(archers->paths.size(), false);
        world().StepSeconds(2.0f);
        // 480 samples a quarter of a second apart, two minutes in all.
        for (int s = 0; s < 120 * 4; ++s) {
            world().StepSeconds(0.25f);
            mostLeaving = std::max(mostLeaving, Leaving());
            // The first 41 samples are left out, because the routes are still filling and a low
            // count then says nothing about who leaves.
            if (s > 40) fewest = std::min(fewest, archers->Archers());
            for (std::size_t i = 0; i < archers->paths.size(); ++i) {
                const auto& p = archers->paths[i];
                if (p.spawnedArcher) seen.insert(p.spawnedArcher.get());
                // Counts a change from present to absent between two samples, so present[i] must
                // be updated only after this line.
                departures += present[i] && !p.spawnedArcher;
                present[i] = static_cast<bool>(p.spawnedArcher);
            }
        }
        EXPECT_LE(mostLeaving, 1);
        EXPECT_GE(fewest, 1) << "at least one archer always stays";
        if (c.routes == 1) {
            EXPECT_EQ(departures, 0) << "a lone archer never leaves";
        } else {
            EXPECT_GT(departures, 0) << "archers come and go";
        }
        // Each route's archer comes back for its next spawn: nothing is made while the lobby runs.
        EXPECT_LE(seen.size(), static_cast<std::size_t>(c.routes));
        // The archers shoot: arrows have left the pool for the targets.
        int stuck = 0;
        // Arrows that landed hang under the target as children, so the child count is the number
        // that stuck.
        for (const auto& p : archers->paths)
            if (p.target) stuck += p.target->childCount();
        EXPECT_GT(stuck, 0);
    }
}

TEST_F(LobbyArchersTest, NoRouteDrawsNoArcherAndThePoolHandsOutItsFiftyInTurn) {
    Routes(0);
    world().StepSeconds(10.0f);
    EXPECT_EQ(archers->Archers(), 0);
    ASSERT_EQ(pool->Count(), static_cast<std::size_t>(Lobby::Lobby_ArrowsPool::kSize));
    std::set<platform::GameObject*> handed;
    platform::GameObject* first = pool->GetArrow();
    handed.insert(first);
    // Starts at 1 because the first arrow is already in the set. Fifty different pointers show
    // that none is handed out twice within a round.
    for (int i = 1; i < Lobby::Lobby_ArrowsPool::kSize; ++i) handed.insert(pool->GetArrow());
    EXPECT_EQ(handed.size(), static_cast<std::size_t>(Lobby::Lobby_ArrowsPool::kSize));
    EXPECT_EQ(pool->GetArrow(), first) << "the 51st takes the first again";
}

TEST_F(LobbyArchersTest, ALoosedArrowSticksInItsTargetWhichShakesBackToItsOwnSize) {
    Routes(1);
    platform::Transform& target = *archers->paths[0].target;
    // A rest size other than 1 shows whether the shake returns to the target's own scale or to a
    // fixed one.
    target.SetLocalScale({2, 2, 2});
    platform::GameObject* arrow = pool->GetArrow();
    ASSERT_NE(arrow, nullptr);
    const platform::Vector3 point{8, 1.1f, 0};
    pool->Fly(*arrow, point, 0.2f, &target, nullptr);
    world().StepSeconds(0.1f);
    EXPECT_EQ(arrow->transform().parent(), &pool->transform()) << "still in the air";
    EXPECT_GT(platform::Vector3::Distance(arrow->transform().position(), point), 0.01f);
    world().StepSeconds(0.15f);
    EXPECT_EQ(arrow->transform().parent(), &target);
    // The arrow now hangs 0.1 above the origin of a shaking target and swings with its scale, so
    // its distance to the point isn't exactly 0.
    EXPECT_LT(platform::Vector3::Distance(arrow->transform().position(), point), 0.05f);
    EXPECT_EQ(pool->Flying(), 0);

    // A second hit while it shakes: the shake starts again from the rest size, not from a swing.
    platform::GameObject* second = pool->GetArrow();
    world().StepSeconds(0.05f);
    EXPECT_NE(target.localScale().x, 2.0f) << "shaking";
    // Lands at once, in the middle of the first shake. If the swollen size were taken as the rest
    // size, the target would end at something other than 2.
    pool->Fly(*second, point, 0, &target, nullptr);
    world().StepSeconds(Lobby::Lobby_ArrowsPool::kPunchTime + 0.05f);
    EXPECT_EQ(target.localScale(), (platform::Vector3{2, 2, 2}));

    // Handed out again while flying, an arrow leaves its flight: it never lands in the old target.
    platform::GameObject* flying = pool->GetArrow();
    pool->Fly(*flying, point, 0.5f, &target, nullptr);
    // Three arrows are already out, so draws 4 to 50 finish the round and the next three must be
    // the same three in order. The order would break if an archer had drawn an arrow meanwhile.
    for (int i = 4; i <= Lobby::Lobby_ArrowsPool::kSize; ++i) (void)pool->GetArrow();
    ASSERT_EQ(pool->GetArrow(), arrow);
    ASSERT_EQ(pool->GetArrow(), second);
    ASSERT_EQ(pool->GetArrow(), flying);
    // Handing the arrow out has ended its flight at once, before any frame.
    EXPECT_EQ(pool->Flying(), 0);
    world().StepSeconds(1);
    EXPECT_NE(flying->transform().parent(), &target);
}

TEST_F(LobbyArchersTest, AnArcherWalksThroughItsWaypointsInItsTimeThenTurnsToItsTarget) {
    // One route with a bend: spawn (0,0,0) -> (2,0,0) -> (2,0,2), 4 units at 4 a second; the target off to the right.
    Lobby_ArchersManager::Paths route;
    // The path turns a right angle at (2,0,0), so a curve that cuts the corner would miss the
    // first waypoint.
    for (const platform::Vector3 p : {platform::Vector3{2, 0, 0}, platform::Vector3{2, 0, 2}}) {
        platform::GameObject& stop = world().CreateObject("Stop");
        stop.transform().SetPosition(p);
        route.paths.emplace_back(&stop.transform());
    }
    platform::GameObject& target = world().CreateObject("Target");
    // The target stands 3 units high, so an archer facing it directly would tilt upwards.
    target.transform().SetPosition({8, 3, 2});
    route.target = &target.transform();
    archers->paths.push_back(std::move(route));
    pool->Init();
    archers->Init(nullptr, pool);
    ASSERT_TRUE(StepUntil([&] { return archers->Archers() == 1; }, 120));
    Lobby::Lobby_Shooter& archer = *archers->paths[0].spawnedArcher;
    Lobby::Lobby_ArcherShootEvents& events = *archer.events;

    float nearBend = 1e9f, shootingAt = -1, t = 0;
    while (t < 3 && shootingAt < 0) {
        world().Step(1.0f / 60);
        t += 1.0f / 60;
        // At 4 units a second a frame covers about 0.067, so even a path straight through the
        // waypoint can be sampled up to 0.033 away from it; the limit of 0.05 leaves room for
        // that.
        nearBend = std::min(nearBend, platform::Vector3::Distance(archer.transform().position(), {2, 0, 0}));
        if (events.IsShooting()) shootingAt = t;
    }
    EXPECT_LT(nearBend, 0.05f) << "the curve passes through the waypoint";
    // The walk's time is its straight length over the speed; it stops 0.1 s short, near the last waypoint.
    EXPECT_NEAR(shootingAt, 1.0f - 0.1f, 2.0f / 60);
    // Stopping 0.1 s early at 4 units a second leaves about 0.4 units to go, within the 0.6
    // allowed.
    EXPECT_LT(platform::Vector3::Distance(archer.transform().position(), {2, 0, 2}), 0.6f);
    // Within 0.2 s it faces the target at its own height.
    world().StepSeconds(0.25f);
    platform::Vector3 toTarget = target.transform().position() - archer.transform().position();
    // Only the heading on the ground is compared; a dot product above 0.999 means less than about
    // 3 degrees off.
    toTarget.y = 0;
    EXPECT_GT(platform::Vector3::Dot(archer.transform().forward(), toTarget.Normalized()), 0.999f);
}

}  // namespace
