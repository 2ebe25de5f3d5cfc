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
            platform::GameObject& part = world().CreateObject("Part", &parts.transform());
            part.transform().SetLocalPosition({static_cast<float>(i % 4), static_cast<float>(i / 4) * 0.3f, 0});
            part.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
            part.AddComponent<platform::MeshRenderer>()->SetEnabled(false);
            bodies.push_back(part.GetComponent<platform::Rigidbody>());
        }
        tower->Initialize(*manager);
    }
    int Blown() const { return 120 - static_cast<int>(tower->_tempRigidbodies.size()); }

    BossGameplay_Manager* manager = nullptr;
    BossGameplay_Tower_Jenie* tower = nullptr;
    std::vector<platform::Rigidbody*> bodies;
};

TEST_F(BossTowerJenieTest, ItsPartsLeaveAboutSixtyASecondNearestToTheHeadFirst) {
    world().Step(kFrame);
    tower->AttackedByBoss();
    EXPECT_EQ(Blown(), 6) << "five, and the first frame's one";
    for (auto* b : bodies) EXPECT_TRUE(b->GetComponent<platform::MeshRenderer>()->enabled());
    EXPECT_FALSE(bodies[116]->isKinematic()) << "the top row's first part is nearest to the head";
    EXPECT_TRUE(bodies.front()->isKinematic());
    world().Step(kFrame);
    EXPECT_EQ(Blown(), 7);
    int frames = 1;
    while (Blown() < 120 && frames < 400) world().Step(kFrame), ++frames;
    EXPECT_NEAR(frames * kFrame, 2, 0.15f) << "all gone in about two seconds";
    tower->AttackedByBoss();
    EXPECT_TRUE(tower->_tempRigidbodies.empty()) << "a second blow changes nothing";
}

}  // namespace
