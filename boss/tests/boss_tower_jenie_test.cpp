// The genie's tower: blown part by part, nearest to the genie's head first,
// six in the first frame at 60 frames a second and one a frame after that.
#include <gtest/gtest.h>

#include <vector>

#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower_jenie.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A genie with its head at (0, 10, 40) and a tower of 120 parts at the origin. The boss is entered
// in the manager; the tower is not handed one directly.
class BossTowerJenieTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        LoggedWorldTest::SetUp();
        manager = world().CreateObject("BossManager").AddComponent<BossGameplay_Manager>();
        platform::GameObject& genie = world().CreateObject("Genie");
        genie.transform().SetPosition({0, 0, 40});
        auto* boss = genie.AddComponent<BossGameplay_Boss>();
        platform::GameObject& head = world().CreateObject("Head", &genie.transform());
        head.transform().SetLocalPosition({0, 10, 0});
        boss->_headTransform = &head.transform();
        boss->Initialize(*manager);
        manager->_bossGameplayBosses.emplace_back(boss);
        tower = world().CreateObject("Tower").AddComponent<BossGameplay_Tower_Jenie>();
        platform::GameObject& parts = world().CreateObject("Parts", &tower->transform());
        tower->_partsParent = &parts.transform();
        // 120 parts in a column of rows, the top row nearest the genie's head.
        for (int i = 0; i < 120; ++i) {
            // Four parts to a row and 30 rows, 0.3 apart: parts 116 to 119 form the top row at
            // height 8.7, and 116, at x = 0 like the head, is the nearest of all.
            platform::GameObject& part = world().CreateObject("Part", &parts.transform());
            part.transform().SetLocalPosition({static_cast<float>(i % 4), static_cast<float>(i / 4) * 0.3f, 0});
            part.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
            // Hidden and kinematic at first, so that the tests can see the blow show the parts and
            // set them loose.
            part.AddComponent<platform::MeshRenderer>()->SetEnabled(false);
            bodies.push_back(part.GetComponent<platform::Rigidbody>());
        }
        tower->Initialize(*manager);
    }
    // The list holds the parts still waiting to be blown, so an empty one reads as all 120 gone.
    int Blown() const { return 120 - static_cast<int>(tower->_tempRigidbodies.size()); }

    BossGameplay_Manager* manager = nullptr;
    BossGameplay_Tower_Jenie* tower = nullptr;
    std::vector<platform::Rigidbody*> bodies;
};

TEST_F(BossTowerJenieTest, ItsPartsLeaveAboutSixtyASecondNearestToTheHeadFirst) {
    world().Step(kFrame);
    tower->AttackedByBoss();
    EXPECT_EQ(Blown(), 6) << "five, and the first frame's one";
    // The blow shows the whole tower at once, including the parts whose turn has not come.
    for (auto* b : bodies) EXPECT_TRUE(b->GetComponent<platform::MeshRenderer>()->enabled());
    EXPECT_FALSE(bodies[116]->isKinematic()) << "the top row's first part is nearest to the head";
    EXPECT_TRUE(bodies.front()->isKinematic());
    world().Step(kFrame);
    EXPECT_EQ(Blown(), 7);
    // Starts at 1 for the step just made. From 7 parts, one a frame needs 113 more, so 114 frames
    // or 1.9 s. The limit of 400 ends the loop if the parts stop leaving.
    int frames = 1;
    while (Blown() < 120 && frames < 400) world().Step(kFrame), ++frames;
    EXPECT_NEAR(frames * kFrame, 2, 0.15f) << "all gone in about two seconds";
    tower->AttackedByBoss();
    EXPECT_TRUE(tower->_tempRigidbodies.empty()) << "a second blow changes nothing";
}

// Each blown part flies for its own 2 to 3 s, then stops (kinematic), shrinks
// to a hundredth in 0.35 s and hides; the last ones shrink long after the blow
// itself has ended.
TEST_F(BossTowerJenieTest, EachBlownPartFliesTwoToThreeSecondsThenShrinksAndHides) {
    world().Step(kFrame);
    tower->AttackedByBoss();
    const int n = static_cast<int>(bodies.size());
    // The frame at which each change was first seen, −1 as long as it was not.
    std::vector<int> blown(n, -1), stopped(n, -1), hidden(n, -1);
    // 400 frames are about 6.7 s. The last part needs at most about 1.9 + 3 + 0.35 s, so each of
    // them gets to its end.
    for (int frame = 0; frame < 400; ++frame) {
        for (int i = 0; i < n; ++i) {
            platform::Rigidbody* b = bodies[static_cast<std::size_t>(i)];
            if (blown[i] < 0 && !b->isKinematic()) blown[i] = frame;
            // The parts are kinematic before the blow too, so a stop counts only after the part
            // was seen loose.
            if (blown[i] >= 0 && stopped[i] < 0 && b->isKinematic()) stopped[i] = frame;
            if (hidden[i] < 0 && !b->gameObject().activeSelf()) hidden[i] = frame;
        }
        world().Step(kFrame);
    }
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // The order is asserted first, because a −1 left over would make the durations below
        // meaningless.
        ASSERT_GE(blown[i], 0);
        ASSERT_GT(stopped[i], blown[i]);
        ASSERT_GT(hidden[i], stopped[i]);
        const float flight = static_cast<float>(stopped[i] - blown[i]) * kFrame;
        // Changes are seen only once a frame, so start and stop can each be off by about one.
        EXPECT_GE(flight, BossGameplay_Tower_Jenie::kShrinkDelayMin - 2 * kFrame);
        EXPECT_LE(flight, BossGameplay_Tower_Jenie::kShrinkDelayMax + 2 * kFrame);
        EXPECT_NEAR(static_cast<float>(hidden[i] - stopped[i]) * kFrame, BossGameplay_Tower_Jenie::kShrinkSeconds,
                    1.5f * kFrame);
        EXPECT_NEAR(bodies[static_cast<std::size_t>(i)]->transform().localScale().x, 0.01f, 1e-6f);
    }
}

}  // namespace
