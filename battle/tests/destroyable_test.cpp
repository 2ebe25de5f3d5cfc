// Breaking buildings: how many layers a call breaks and what it raises, the
// arming by turn, the parts a weapon pulls out, a thrown part's life, and
// units standing on a part that is thrown.
#include <vector>

#include "battle/objects/destroyable.h"
#include "battle/tests/battle_fixture.h"
#include "content/templates/battlefield_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Destroyable;

// Puts a test building into a running battle, breaks it through Demolish or GetRandomPart and
// reads the outcome from its layer index, the kinematic flags of its parts and two event counters.
// The counters belong to the fixture and add up over a test, so a measured call needs them zeroed
// if something was raised before. Demolish disarms the building, so a second break needs ResetBoom
// or ChangeTurn in between.
class DestroyableTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    Destroyable& Building(content::BuildingShape shape, platform::Vector3 at = {0, 0, 20}) {
        platform::GameObject& root = world().CreateObject("Building");
        root.transform().SetPosition(at);
        Destroyable& b = content::BuildBuilding(root, shape);
        b.OnDestroyLayer.Add([this] { ++layerEvents; });
        b.OnLastDestroyed.Add([this] { ++lastEvents; });
        world().Step(flow_testing::kFrame);
        return b;
    }
    // A part still in the wall is kinematic, a thrown one is not. Null entries are skipped, and a
    // part taken out by GetRandomPart has left the list and is not counted.
    static int Loose(const Destroyable& b) {
        int n = 0;
        for (const auto& l : b.Layers())
            for (const auto& rb : l.rigidbodies)
                if (rb && !rb->isKinematic()) ++n;
        return n;
    }
    void ChangeTurn() { GameManager::CurrentLevel->OnChangeTurn.Raise(); }
    int layerEvents = 0;
    int lastEvents = 0;
};

TEST_F(DestroyableTest, DemolishBreaksLayersWhileArmed) {
    struct Case {
        int layers;
        int brokenBefore;
        int count;
        int layerAfter;
        int events;  // OnDestroyLayer: one per part entry
        int last;
    };
    // Three parts a layer.
    const Case cases[] = {
        {2, 0, 3, 2, 6, 1},   // more asked than left: both break, the last raised once
        {3, 0, 1, 1, 3, 0},
        {3, 1, 2, 3, 6, 1},
        {3, 0, 0, 0, 0, 0},   // nothing thrown, still disarmed
        {2, 2, 1, 2, 0, 0},   // already broken: ignored
        {3, 0, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, " << c.brokenBefore << " broken, count " << c.count);
        Destroyable& b = Building({c.layers, 3, 1, {2, 2, 2}, true});
        // The first break disarms the building; without ResetBoom the measured call would be
        // ignored. Row {3, 1, 2}: the index goes to 1, the building is armed again, then two more
        // layers break and it ends at 3 with 6 events.
        if (c.brokenBefore > 0) {
            b.Demolish(b.transform().position(), c.brokenBefore);
            b.ResetBoom();
        }
        // Zeroed after the preparation, whose own events would otherwise count: 9 instead of 6 in
        // that row.
        layerEvents = lastEvents = 0;
        // Taken before the call, because an ignored call on a broken building leaves it armed,
        // while a call with count 0 or -1 on a standing one still disarms it.
        const bool wasBroken = b.IsBroken();
        b.Demolish(b.transform().position(), c.count);
        EXPECT_EQ(b.layer, c.layerAfter);
        EXPECT_EQ(layerEvents, c.events);
        EXPECT_EQ(lastEvents, c.last);
        // Parts of layers broken in the preparation are still listed and loose, so the product
        // uses the final index, not the count.
        EXPECT_EQ(Loose(b), 3 * c.layerAfter);
        EXPECT_EQ(b.canBoom, wasBroken) << "a working call disarms";
        EXPECT_TRUE(b.isRendererOn);
        EXPECT_FALSE(b.fullMesh->activeSelf());
        // A second call in the same turn does nothing.
        b.Demolish(b.transform().position(), 1);
        EXPECT_EQ(b.layer, c.layerAfter);
        world().Destroy(b.gameObject());
        world().Step(flow_testing::kFrame);
    }
}

TEST_F(DestroyableTest, ArmedAgainAtTheTurnChangeOrByReset) {
    Destroyable& b = Building({3, 2, 1, {2, 2, 2}, false});
    platform::GameObject& extra = world().CreateObject("Banner");
    // Entries of toDestroy are switched off by Demolish, not destroyed, so the object can still be
    // asked.
    b.toDestroy.emplace_back(&extra);
    b.Demolish({0, 0, 20}, 1);
    EXPECT_FALSE(extra.activeSelf());
    b.Demolish({0, 0, 20}, 1);
    EXPECT_EQ(b.layer, 1);
    b.ResetBoom();
    b.Demolish({0, 0, 20}, 1);
    EXPECT_EQ(b.layer, 2);
    ChangeTurn();
    // Five asked with one layer left: the index stops at 3 and OnLastDestroyed comes once.
    b.Demolish({0, 0, 20}, 5);
    EXPECT_EQ(b.layer, 3);
    EXPECT_EQ(lastEvents, 1);
    ChangeTurn();
    layerEvents = 0;
    b.Demolish({0, 0, 20}, 1);
    EXPECT_EQ(layerEvents, 0) << "fully broken";

    // The turn listener leaves with the building.
    const std::size_t before = GameManager::CurrentLevel->OnChangeTurn.Count();
    world().Destroy(b.gameObject());
    world().Step(flow_testing::kFrame);
    // Other objects may listen to the same event, so the count is compared with its former value
    // less one, not with zero.
    EXPECT_EQ(GameManager::CurrentLevel->OnChangeTurn.Count(), before - 1);
}

TEST_F(DestroyableTest, NullEntriesRaiseButThrowNothing) {
    Destroyable& b = Building({1, 3, 1, {2, 2, 2}, true});
    // Put between real parts, so the ones behind the gap must still be thrown: four entries give 4
    // events, three bodies come loose.
    b.layers[0].rigidbodies.insert(b.layers[0].rigidbodies.begin() + 1, platform::Ref<platform::Rigidbody>());
    b.Demolish(b.transform().position(), 1);
    EXPECT_EQ(layerEvents, 4);
    EXPECT_EQ(Loose(b), 3);
    EXPECT_EQ(lastEvents, 1);
}

TEST_F(DestroyableTest, RandomPartTakesOneLooseEntry) {
    {
        platform::GameObject& root = world().CreateObject("Empty");
        auto* none = root.AddComponent<Destroyable>();
        EXPECT_EQ(none->GetRandomPart(), nullptr) << "no layers";
    }
    // One layer, so the draw can only pick it; broken but still listing parts.
    Destroyable& b = Building({1, 3, 1, {2, 2, 2}, true});
    b.Demolish(b.transform().position(), 1);
    const int layerBefore = b.layer;
    // The pull takes the body out of the list (3 entries become 2) and off its parent, but leaves
    // the layer index and the arming as Demolish left them.
    platform::Rigidbody* part = b.GetRandomPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(b.layers[0].rigidbodies.size(), 2u);
    EXPECT_FALSE(part->isKinematic());
    EXPECT_EQ(part->transform().parent(), nullptr);
    EXPECT_EQ(b.layer, layerBefore);
    EXPECT_FALSE(b.canBoom) << "untouched by the pull";

    // A single part, so the second pull meets an empty list and has to return null rather than
    // draw from nothing.
    Destroyable& intact = Building({1, 1, 1, {2, 2, 2}, true});
    EXPECT_NE(intact.GetRandomPart(), nullptr);
    EXPECT_TRUE(intact.isRendererOn) << "the pull shows the parts";
    EXPECT_EQ(intact.GetRandomPart(), nullptr) << "the layer is empty now";
    intact.layers[0].rigidbodies.emplace_back();
    EXPECT_EQ(intact.GetRandomPart(), nullptr) << "a null entry";
    EXPECT_EQ(intact.layers[0].rigidbodies.size(), 1u) << "a null entry is not removed";
}

TEST_F(DestroyableTest, AThrownPartFallsThenShrinksAwayWithinTenSeconds) {
    Destroyable& b = Building({1, 2, 1, {1, 1, 1}, true}, {0, 10, 20});
    const platform::Ref<platform::Rigidbody> part = b.layers[0].rigidbodies[0];
    ASSERT_TRUE(part);
    EXPECT_EQ(part->transform().parent(), &b.transform());
    b.Demolish({0, 9, 20}, 1);
    EXPECT_EQ(part->gameObject().layer, platform::LayerMask::NameToLayer("Destroys"));
    EXPECT_EQ(part->solverIterations(), 1);
    EXPECT_EQ(part->solverVelocityIterations(), 1);
    EXPECT_EQ(part->gameObject().GetComponent<platform::Renderer>()->shadowCastingMode, platform::ShadowCastingMode::Off);
    const float startY = part->transform().position().y;
    world().StepSeconds(4.9f);
    EXPECT_LT(part->transform().position().y, startY) << "it falls";
    EXPECT_FLOAT_EQ(part->transform().localScale().x, 1);
    world().StepSeconds(5.0f / 3 + 0.2f);
    EXPECT_LT(part->transform().localScale().x, 1) << "shrinking after 5 s";
    // Brings the total to 10.1 s, just past the end of a shrink that runs from 5 to 10 s.
    world().StepSeconds(5.0f - 5.0f / 3);
    EXPECT_FALSE(part->gameObject().activeSelf()) << "off when the shrink ends";
}

TEST_F(DestroyableTest, UnitsOnAThrownPartDieOnceAndAnEmptiedEnemyLoses) {
    BastionMans& enemy = EnemyMans();
    // A copy, so indexes and the final count hold whatever the side does with its own list when
    // units die.
    const auto units = enemy.Arrowmans;
    ASSERT_GE(units.size(), 2u);
    // The building stands where the enemy stands; each unit on its own part.
    // On the bastion's block: the unit's feet are 1 below its origin.
    const platform::Vector3 base = units[0]->transform().position() - platform::Vector3{0, 1, 0};
    content::BuildingShape shape{2, static_cast<int>(units.size()), 1, {2, 2, 2}, false};
    Destroyable& b = Building(shape, base);
    int deaths = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const platform::Vector3 top = b.layers[0].rigidbodies[i]->transform().position();
        // One unit up from the middle of a part 2 high to its top, one more from the feet to the
        // unit's origin.
        units[i]->transform().SetPosition(top + platform::Vector3{0, 1 + 1, 0});
        units[i]->GetData()->OnDeath.Add([&deaths] { ++deaths; });
        // Looks the floor up again after the move; the assertion makes sure that the part about to
        // be thrown is the one this unit stands on.
        units[i]->GetFloor();
        ASSERT_EQ(units[i]->floor.get(), b.layers[0].rigidbodies[i].get());
    }
    b.Demolish(base, 1);
    ASSERT_TRUE(Run([&] { return GameManager::GameStage == Stage::EndWait; }, 5));
    EXPECT_EQ(deaths, static_cast<int>(units.size()));
    world().StepSeconds(2);
    EXPECT_EQ(deaths, static_cast<int>(units.size())) << "each dies once";
}

}  // namespace
