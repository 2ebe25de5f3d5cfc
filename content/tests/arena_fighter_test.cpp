// The arena fighter as the match and the arena page dress it: every item of
// the shipped collection goes on its bone, dressing again takes off what was
// worn (shoulder pieces too), and the stats come from the worn items.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/data/arena_data_object.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/items/arena_data_holder.h"
#include "arena/items/arena_item_model.h"
#include "arena/items/arena_items_collection_object.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman_data.h"
#include "content/arena/arena_fighter_template.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/tests/world_fixture.h"

namespace {

using Arena::ArenaArrowmanBuilder;
using Slot = Arena::ArenaItemObject::EItemType;
using Equipment = ArenaArrowmanBuilder::ArenaPlayerData;

// Every test gets a fresh figure instantiated from the fighter template, and dresses it by handing
// `builder->Init` the config and a set of item ids. Repeated dressings inside one test act on that
// same figure, so whatever an earlier dressing left behind is visible to the later checks.
class ArenaFighterTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterArenaFighterTemplates(world());
        config = Arena::ArenaDataObject::Load();
        ASSERT_NE(config, nullptr);
        // `Find` can only succeed once the templates are registered above. A failed ASSERT here
        // ends `SetUp`, and gtest then skips the test body, so the tests use `figure` and
        // `builder` without checking them again.
        const platform::ObjectTemplate* tmpl = world().templates().Find(content::kArenaArrowmanTemplate);
        ASSERT_NE(tmpl, nullptr);
        figure = &world().Instantiate(*tmpl);
        builder = figure->GetComponent<ArenaArrowmanBuilder>();
        ASSERT_TRUE(builder && builder->Bones() && builder->data);
    }
    // Only compared with another count of the same figure, so a piece left hanging on any bone
    // shows up as a difference.
    [[nodiscard]] int ObjectsUnderFigure() {
        int n = 0;
        figure->ForEachInHierarchy([&n](platform::GameObject&) { ++n; }, true);
        return n;
    }

    std::shared_ptr<const Arena::ArenaDataObject> config;
    // Both pointers are borrowed: the figure belongs to the world that instantiated it.
    platform::GameObject* figure = nullptr;
    ArenaArrowmanBuilder* builder = nullptr;
};

TEST_F(ArenaFighterTest, EveryItemOfTheCollectionIsWornOnItsBone) {
    const BonesData& bones = *builder->Bones();
    int bodies[3] = {};  // chest, belt, plate with shoulder pieces
    for (const auto& item : config->ArenaItems()->ItemsDataBase()) {
        SCOPED_TRACE(item->guid);
        // Starts empty for each item, so just one slot is filled and the model found there can
        // only come from this item.
        Equipment worn;
        worn.SetItem(item.get(), item->ItemType());
        builder->Init(*config, worn);
        Arena::ArenaItemModel* model = builder->ModelOf(item->ItemType());
        ASSERT_NE(model, nullptr) << "no model " << item->modelTemplate;
        const platform::Transform* parent = model->transform().parent();
        switch (item->ItemType()) {
            case Slot::Weapon: {
                // Type 1 goes to the axe hand, 2 to the crossbow hand, and any other value to the
                // spear hand.
                const platform::Transform* hand = item->AnimationType() == 1   ? bones.AxeHand()
                                                  : item->AnimationType() == 2 ? bones.CrossbowHand()
                                                                               : bones.SpearHand();
                EXPECT_EQ(parent, hand);
                EXPECT_EQ(builder->animationType, item->AnimationType());
                EXPECT_EQ(builder->weaponType, item->WeaponType());
                break;
            }
            case Slot::Helmet: EXPECT_EQ(parent, bones.Head()); break;
            case Slot::Body:
                if (auto* plate = dynamic_cast<Arena::ArenaItemModelBodyEpaulet*>(model)) {
                    ++bodies[2];
                    EXPECT_EQ(parent, bones.MidSpine());
                    ASSERT_TRUE(plate->left && plate->right);
                    EXPECT_EQ(plate->left->transform().parent(), bones.LArm());
                    EXPECT_EQ(plate->right->transform().parent(), bones.RArm());
                    EXPECT_EQ(plate->left->transform().localScale().z, -1.0f) << "the left piece is mirrored";
                } else if (dynamic_cast<Arena::ArenaItemModelBelt*>(model)) {
                    ++bodies[1];
                    EXPECT_EQ(parent, bones.BeltHolder());
                } else {
                    // A body model that is neither plate nor belt has to be a chest; a new kind of
                    // body model fails here until it gets its own branch.
                    ASSERT_NE(dynamic_cast<Arena::ArenaItemModelChest*>(model), nullptr);
                    ++bodies[0];
                    EXPECT_EQ(parent, bones.MidSpineHolder());
                }
                break;
            case Slot::None: ADD_FAILURE() << "an item of no slot"; break;
        }
        // Dressed at the bone: its place and turn are the bone's.
        EXPECT_LT(model->transform().localPosition().Magnitude(), 1e-4f);
        world().Step(1.0f / 60);
    }
    // Checked after the loop, so a message naming the builder from any of the dressings fails the
    // test.
    EXPECT_FALSE(world().log().Contains("ArenaArrowmanBuilder"));
    // Without these counts a branch above could go unvisited and its checks would pass unnoticed.
    for (int kind : bodies) EXPECT_GT(kind, 0) << "every kind of body model is worn by some item";
}

TEST_F(ArenaFighterTest, DressingAgainTakesOffWhatWasWornAndAnEmptyHandHoldsTheBaseBow) {
    Equipment heavy;
    heavy.itemHandID = "hammer_war";
    heavy.itemHelmetID = "helm_royal";
    heavy.itemBodyID = "plate_dragon";
    // Hand and helmet stay empty on purpose: the first must fall back to the base bow, the second
    // must leave no model.
    Equipment light;
    light.itemBodyID = "vest_cloth";
    builder->Init(*config, heavy);
    world().Step(1.0f / 60);
    const int dressedHeavy = ObjectsUnderFigure();
    // A `Ref` turns false once its object is destroyed, which is what the checks after the second
    // dressing read; a raw pointer would dangle there.
    const platform::Ref<Arena::ArenaItemModelBodyEpaulet> plate =
        dynamic_cast<Arena::ArenaItemModelBodyEpaulet*>(builder->ModelOf(Slot::Body));
    ASSERT_TRUE(plate);
    // Taken while the plate still exists, since `left` can't be reached through it afterwards. The
    // piece hangs on the arm bone and not under the plate, so removing the plate's own object
    // would not take it along.
    const platform::Ref<platform::GameObject> shoulder = plate->left.get();

    builder->Init(*config, light);
    world().Step(1.0f / 60);
    EXPECT_FALSE(plate) << "the plate went";
    EXPECT_FALSE(shoulder) << "and its shoulder pieces with it";
    EXPECT_EQ(builder->ModelOf(Slot::Helmet), nullptr);
    ASSERT_NE(builder->ModelOf(Slot::Weapon), nullptr);
    EXPECT_EQ(builder->ModelOf(Slot::Weapon)->gameObject().name, config->baseBow->modelTemplate + " (Clone)");
    // The two are the base bow and the cloth vest.
    EXPECT_EQ(builder->SpawnedItems().size(), 2u);

    // Dressed back and forth, nothing is left behind.
    for (int i = 0; i < 3; ++i) {
        // No step runs between the two dressings, so the light set is replaced within the frame it
        // was put on. The count must still come back to that of the first heavy dressing, which
        // also covers the right shoulder piece.
        builder->Init(*config, light);
        builder->Init(*config, heavy);
        world().Step(1.0f / 60);
        EXPECT_EQ(ObjectsUnderFigure(), dressedHeavy);
    }
}

TEST_F(ArenaFighterTest, StatsStartFromTheFightersOwnValuesAndAddWhatIsWorn) {
    auto& holder = *builder->data;
    struct Case {
        const char* what;
        float health;  // the holder's; 0 reads the unit's own
        float unitHealth;
        Equipment worn;
        float maxHealth, damage;
    };
    // Read from the config, so the expected damage follows the base bow's value.
    const float bowWood = config->baseBow->damage;
    // In the third case health is 100 + 38 + 28 = 166 and damage 25 + 34 = 59: the worn bow's
    // damage takes the place of the base bow's and is not added to it.
    const Case cases[] = {
        {"bare, the base bow", 100, 0, {}, 100, 25 + bowWood},
        {"health from the unit's data", 0, 80, {}, 80, 25 + bowWood},
        {"all three", 100, 0, {"bow_dragon", "plate_dragon", "helm_royal"}, 100 + 38 + 28, 25 + 34},
        {"an unknown weapon is the base bow", 100, 0, {"no_such_bow", "", ""}, 100, 25 + bowWood},
    };
    // The cases share one figure. The unit data added by the second case, with its 80 health, is
    // still there in the later ones, which expect 100 because the holder's non-zero health comes
    // first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holder.health = c.health;
        auto* unit = figure->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>();
        if (c.unitHealth > 0) {
            if (!unit) unit = figure->AddComponent<Keldrath_Game::Gameplay::ArrowmanData>();
            unit->health = c.unitHealth;
        }
        builder->Init(*config, c.worn);
        EXPECT_FLOAT_EQ(builder->stats.maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(builder->stats.damage, c.damage);
        // The stats alone, without dressing, are the same.
        builder->stats = {};
        // The stats were cleared just before, so values left by `Init` can't pass for the result
        // of this call.
        builder->SetStatsBy(c.worn, *config);
        EXPECT_FLOAT_EQ(builder->stats.maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(builder->stats.damage, c.damage);
    }

    // A hit counts by the collider struck: the first entry that holds it, else once.
    auto* head = figure->AddComponent<platform::BoxCollider>();
    auto* body = world().CreateObject("Torso", &figure->transform()).AddComponent<platform::BoxCollider>();
    auto* leg = world().CreateObject("Leg", &figure->transform()).AddComponent<platform::BoxCollider>();
    // `head` stands in two entries to pin the order: 1.6 from the first must win over 1.0 from the
    // second. `leg` is found only in the last, so the search has to go past entries that don't
    // match.
    holder.bodyModifiersArray = {{{head}, 1.6f}, {{body, head}, 1.0f}, {{leg}, 0.5f}};
    EXPECT_FLOAT_EQ(holder.GetModifyByCollider(head), 1.6f);
    EXPECT_FLOAT_EQ(holder.GetModifyByCollider(leg), 0.5f);
    // A null collider is in no entry and counts once.
    EXPECT_FLOAT_EQ(holder.GetModifyByCollider(nullptr), 1.0f);
    holder.bodyModifiersArray.clear();
    // The same collider gave 1.6 before; with no entries left it falls back to 1.
    EXPECT_FLOAT_EQ(holder.GetModifyByCollider(head), 1.0f);
}

}  // namespace
