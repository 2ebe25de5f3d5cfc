// The levels with battlefield objects, played through the screen with aimed
// drags to their end: the enemy on its tower with an axe thrower, the balloon
// with its rider, the dragon and the key points, the gate's riders and the
// laser tower.
#include <string>

#include "battle/objects/attaking_tower.h"
#include "battle/objects/baloon.h"
#include "battle/objects/castle.h"
#include "battle/objects/destroyable.h"
#include "battle/objects/key_generator.h"
#include "battle/projectiles/axe.h"
#include "battle/units/dragon_animations.h"
#include "battle/units/dragon_exploder.h"
#include "battle/units/enemy_end_bonus.h"
#include "content/tests/fight_fixture.h"

namespace {

using namespace fight_testing;

template <class T>
T* Find(platform::World& w) {
    T* found = nullptr;
    w.ForEachObject([&](platform::GameObject& o) {
        if (!found) found = o.GetComponent<T>();
    });
    return found;
}

TEST_F(FightTest, LevelsWithBattlefieldObjectsPlayToTheirEnd) {
    struct Case {
        const char* level;
        const char* what;
        // The starting archers win the tower level; the later levels' rows
        // outrank them, and those end either way.
        bool won;
    };
    const Case cases[] = {
        {"Level 2", "tower", true},
        {"Level 3", "balloon", false},
        {"Level 4", "castle", false},
        {"Level 6", "laser", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each level from a new save: the board and the difficulty the level
        // before left would make its outcome hang on how that one went.
        TearDown();
        SetUp();
        StartLevel(c.level);
        const std::string what = c.what;
        EXPECT_NE(Find<Keldrath_Game::EnemyEndBonus>(world()), nullptr) << "on every enemy bastion";
        if (what == "tower") {
            auto* tower = Find<Keldrath_Game::Destroyable>(world());
            ASSERT_NE(tower, nullptr);
            // A low tower: the flat arcs of a full pull still reach the archers on it.
            EXPECT_EQ(tower->Layers().size(), 1u);
            // Every enemy archer stands on a part of the top layer.
            for (auto& m : Enemy().GetMans()->Arrowmans) {
                ASSERT_TRUE(m->floor);
                bool onTop = false;
                for (const auto& part : tower->Layers()[0].rigidbodies) onTop = onTop || part.get() == m->floor.get();
                EXPECT_TRUE(onTop) << m->gameObject().name;
            }
        }
        if (what == "balloon") {
            EXPECT_NE(Find<Keldrath_Game::Baloon>(world()), nullptr);
            ASSERT_NE(Keldrath_Game::KeyGenerator::Instance.get(), nullptr);
            EXPECT_FALSE(Keldrath_Game::KeyGenerator::Instance->points.empty());
        }
        if (what == "castle") { EXPECT_EQ(Find<Keldrath_Game::Castle>(world())->horses.size(), Enemy().GetMans()->Arrowmans.size()); }
        if (what == "laser") { EXPECT_NE(Find<Keldrath_Game::Tower::AttakingTower>(world()), nullptr); }
        if (what == "balloon") { EXPECT_NE(Find<Dragon::DragonAnimations>(world()), nullptr) << "beside a dragon"; }
        int turns = 0;
        while (!Ended() && turns < 40) {
            ASSERT_TRUE(StepUntil([&] { return PlayersTurn() || Ended(); }, 60 * 40)) << "turn " << turns;
            if (Ended()) break;
            DragAndRelease(HittingForce());
            ++turns;
        }
        ASSERT_TRUE(StepUntil([&] { return Ended(); }, 60 * 20)) << "the level ends";
        if (c.won) { EXPECT_TRUE(GameManager::Instance->lastSendedData.Result()) << "lost in " << turns << " turns"; }
        // The tower's axe thrower threw spinning axes at the player.
        if (what == "tower") { EXPECT_NE(Find<Keldrath_Game::Gameplay::Axe>(world()), nullptr); }
        // The fallen dragon blew up where it came down.
        if (what == "balloon") {
            auto* exploder = Find<Dragon::DragonExploder>(world());
            ASSERT_NE(exploder, nullptr);
            EXPECT_TRUE(exploder->isExploded);
            EXPECT_TRUE(exploder->explosionParticles->activeSelf());
        }
    }
}

}  // namespace
