// The projectile pools: what is prepared before the fight and what is made on
// demand, the cap on spent projectiles left in view, and the thinning of a
// container of leftovers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/projectiles/arrow.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/selected_bullet.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::SelectedBullet;
using Keldrath_Game::Gameplay::Arrow;
using Keldrath_Game::Gameplay::ArrowsPool;
using Keldrath_Game::Gameplay::ArrowsRemovePool;
using Keldrath_Game::Gameplay::ArrowsRemover;
using Keldrath_Game::Gameplay::WeaponsType;

class ArrowPoolsTest : public platform::testing::WorldTest {
protected:
    // Two bullet kinds of three weapon types; each projectile is named by its kind and type.
    ArrowsPool& MakePool() {
        auto& root = world().CreateObject("Pools");
        auto* table = root.AddComponent<SelectedBullet>();
        table->bullets.resize(2);
        for (int k = 0; k < 2; ++k)
            for (int t = 0; t < 3; ++t) {
                const std::string name = "P" + std::to_string(k) + std::to_string(t);
                SelectedBullet::Bullet b;
                b.arrow = &world().templates().Register(name, [name](platform::GameObject& o) {
                    o.name = name;
                    o.AddComponent<Arrow>();
                });
                b.arrowsCount = 2;
                b.spawn = k == 0;  // the pool decides
                table->bullets[static_cast<std::size_t>(k)].bulletTypes.push_back(b);
            }
        auto* pool = root.AddComponent<ArrowsPool>();
        pool->bullets = table;
        return *pool;
    }
};

TEST_F(ArrowPoolsTest, OnlyAnnouncedStandardTypesArePreparedAndTheRestAreMadeWhenThrown) {
    ArrowsPool& pool = MakePool();
    pool.AddCurrentArrowTypeToPool(WeaponsType::Axe);
    pool.AddCurrentArrowTypeToPool(WeaponsType::Axe);
    EXPECT_EQ(pool.existsTypes.size(), 1u);
    pool.StartObject();

    SelectedBullet& table = *pool.bullets;
    EXPECT_EQ(table.GetSelected(), 1);
    struct Case {
        int kind, type;
        std::size_t prepared;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {0, 1, 0}, {0, 2, 2}, {1, 0, 2}, {1, 1, 2}, {1, 2, 2}}) {
        const auto& list = pool.pool[c.kind][c.type];
        EXPECT_EQ(list.size(), c.prepared) << c.kind << c.type;
        EXPECT_EQ(table.bullets[c.kind].bulletTypes[c.type].spawn, c.prepared > 0) << c.kind << c.type;
        for (const auto& a : list) {
            EXPECT_FALSE(a->gameObject().activeSelf());
            EXPECT_EQ(a->transform().parent(), &pool.transform());
            EXPECT_EQ(a->transform().localPosition(), (platform::Vector3{0, 2, 0}));
        }
    }

    // A prepared one is handed out first; an unannounced type is made on the
    // spot without touching its empty list.
    const Arrow* axe = pool.GetArrow(0, WeaponsType::Axe);
    ASSERT_TRUE(axe);
    EXPECT_TRUE(axe->gameObject().name.starts_with("P02")) << axe->gameObject().name;
    EXPECT_EQ(pool.pool[0][2].size(), 1u);
    const Arrow* arrow = pool.GetArrow(0, WeaponsType::Arrow);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->gameObject().name.starts_with("P00")) << arrow->gameObject().name;
    EXPECT_TRUE(pool.pool[0][0].empty());
    // A type beyond the kind's templates is type 0 of that kind.
    const Arrow* bomb = pool.GetArrow(1, WeaponsType::Stone);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->gameObject().name.starts_with("P10")) << bomb->gameObject().name;
    EXPECT_EQ(pool.pool[1][0].size(), 1u);
}

// Past the cap the oldest spent projectile shrinks to a tenth in a second and
// is gone with the holder it stuck to; the rest stay.
TEST_F(ArrowPoolsTest, TheOldestSpentProjectileShrinksAwayPastTheCap) {
    auto* removePool = world().CreateObject("RemovePool").AddComponent<ArrowsRemovePool>();
    const int cap = removePool->MaxArrows();
    ASSERT_GT(cap, 1);
    std::vector<platform::Ref<Arrow>> spent;
    std::vector<platform::Ref<platform::GameObject>> holders;
    for (int i = 0; i <= cap; ++i) {
        auto& holder = world().CreateObject(Arrow::HolderName);
        auto* arrow = world().CreateObject("Spent", &holder.transform()).AddComponent<Arrow>();
        holders.emplace_back(&holder);
        spent.emplace_back(arrow);
        if (i < cap) removePool->AddArrow(arrow);
    }
    world().StepSeconds(1.5f);
    for (const auto& a : spent) ASSERT_TRUE(a);
    EXPECT_EQ(spent.front()->transform().localScale(), platform::Vector3::One());

    removePool->AddArrow(spent.back().get());
    world().StepSeconds(0.5f);
    ASSERT_TRUE(spent.front());
    const float mid = spent.front()->transform().localScale().x;
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 1.0f);
    world().StepSeconds(0.6f);
    EXPECT_FALSE(spent.front());
    EXPECT_FALSE(holders.front());
    for (std::size_t i = 1; i < spent.size(); ++i) {
        ASSERT_TRUE(spent[i]) << i;
        EXPECT_EQ(spent[i]->transform().localScale(), platform::Vector3::One()) << i;
    }
    EXPECT_EQ(static_cast<int>(removePool->arrows.size()), cap);
}

// After 30 s a container of leftovers sheds one child every half second until
// 20 remain, then waits another 30 s.
TEST_F(ArrowPoolsTest, ALeftoversContainerThinsOutToTwenty) {
    auto& container = world().CreateObject("Leftovers");
    auto* remover = container.AddComponent<ArrowsRemover>();
    for (int i = 0; i < 24; ++i) world().CreateObject("Leftover", &container.transform());
    // Without a level driver the test drives its per-frame step.
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            world().Step(0.02f);
            remover->UpdateObject();
        }
    };
    run(29.9f);
    EXPECT_EQ(container.transform().childCount(), 24);
    run(0.8f);  // the first goes about half a second after 30 s
    EXPECT_EQ(container.transform().childCount(), 23);
    run(2.0f);
    EXPECT_EQ(container.transform().childCount(), 20);
    run(20.0f);
    EXPECT_EQ(container.transform().childCount(), 20);
    world().CreateObject("Leftover", &container.transform());
    run(9.0f);
    EXPECT_EQ(container.transform().childCount(), 21);
    run(2.5f);
    EXPECT_EQ(container.transform().childCount(), 20);
}

}  // namespace
