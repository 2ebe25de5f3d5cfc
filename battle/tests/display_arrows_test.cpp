// The arrows an archer holds while its side aims: shown on the aim start
// (not by a frozen or dead archer), pulled back with the player's drag and
// hidden on the shot; the enemy's models take the enemy's look.
#include <gtest/gtest.h>

#include <memory>

#include "battle/bastion/aim_drag.h"
#include "battle/projectiles/display_arrows.h"
#include "battle/tests/battle_fixture.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::DisplayArrows;
using Keldrath_Game::Gameplay::AimDrag;

class DisplayArrowsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // A held-arrow model of two parts (its rest and its pulled part) on the archer.
    DisplayArrows& Hold(Arrowman& man) {
        auto& model = world().CreateObject("Held", &man.transform());
        world().CreateObject("Rest", &model.transform()).transform().SetLocalPosition({0.5f, 0, 0});
        auto& pulled = world().CreateObject("Pulled", &model.transform());
        pulled.AddComponent<platform::MeshRenderer>();
        model.SetActive(false);
        auto* display = man.gameObject().AddComponent<DisplayArrows>();
        display->arrows.emplace_back(&model);
        display->man = &man;
        display->enemyMat = std::make_shared<platform::Material>("Standard", "Enemy");
        display->Init();
        return *display;
    }
    // A drag from the player's anchor covering this share of the full pull.
    void Drag(float pull) {
        auto& player = static_cast<Player_Bastion&>(*PlayerMans().GetBastion());
        const platform::Vector3 p = world().input().mousePosition();
        player.startPoint = {p.x + pull * player.forceSence / 100 * AimDrag::sceen, p.y};
    }
    static platform::Transform& Pulled(DisplayArrows& d) { return d.arrows[0]->transform().GetChild(1); }
};

TEST_F(DisplayArrowsTest, HeldArrowsFollowTheDragBetweenAimAndShot) {
    Arrowman& foe = *EnemyMans().Arrowmans.front();
    DisplayArrows& display = Hold(foe);
    EXPECT_EQ(Pulled(display).GetComponent<platform::MeshRenderer>()->sharedMaterial()->name, "Enemy");
    EnemyMans().OnStartAim.Raise();
    EXPECT_TRUE(display.arrows[0]->activeSelf());
    struct Case {
        float pull;
        float x;  // the pulled part: 1.9 forward of the rest at no pull, at the rest at full pull
    };
    for (const Case& c : {Case{0, 2.4f}, Case{0.5f, 1.45f}, Case{1, 0.5f}, Case{2, 0.5f}}) {
        Drag(c.pull);
        world().StepFrames(1);
        EXPECT_NEAR(Pulled(display).localPosition().x, c.x, 1e-4f) << c.pull;
    }
    EnemyMans().OnShoot.Raise();
    EXPECT_FALSE(display.arrows[0]->activeSelf());
}

TEST_F(DisplayArrowsTest, AFrozenOrDeadArcherShowsNoneAndStopsFollowing) {
    auto& foes = EnemyMans().Arrowmans;
    ASSERT_GE(foes.size(), 2u);
    Arrowman& frozen = *foes[0];
    Arrowman& dead = *foes[1];
    DisplayArrows& a = Hold(frozen);
    DisplayArrows& b = Hold(dead);
    frozen.AddEffect(Arrowman::Effects::Freezed);
    dead.Death({0, -1});
    Drag(0);
    world().StepFrames(1);
    EnemyMans().OnStartAim.Raise();
    for (DisplayArrows* d : {&a, &b}) {
        EXPECT_FALSE(d->enabled());
        EXPECT_FALSE(d->arrows[0]->activeSelf());
        const float before = Pulled(*d).localPosition().x;
        Drag(1);
        world().StepFrames(1);
        EXPECT_EQ(Pulled(*d).localPosition().x, before);
        Drag(0);
    }
}

}  // namespace
