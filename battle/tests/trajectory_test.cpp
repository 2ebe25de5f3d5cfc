// The dotted aiming arc.
#include <gtest/gtest.h>

#include "battle/bastion/trajectory.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::Trajectory;

// Checks the placing and scaling of the dots that draw a ballistic arc. Arc builds a root with a
// dot template and a parent object, fills the component's fields, and then calls StartObject,
// which leaves the dots ready without a world step. The tests read dotsList directly after Show,
// PrepareDots or UpdateDots.
class TrajectoryTest : public platform::testing::WorldTest {
protected:
    Trajectory& Arc(int dots) {
        auto& dot = world().templates().Register("Dot", [](platform::GameObject&) {});
        platform::GameObject& root = world().CreateObject("Trajectory");
        auto* t = root.AddComponent<Trajectory>();
        t->dotsParent = &world().CreateObject("Dots", &root.transform());
        t->dotPrefab = &dot;
        t->dotsNumber = dots;
        t->dotSpacing = 0.125f;
        t->dotMaxScale = 1;
        t->dotMinScale = 0.5f;
        t->StartObject();
        return *t;
    }
};

TEST_F(TrajectoryTest, DotsPreparedOnceShrinkingAndHidden) {
    Trajectory& t = Arc(4);
    ASSERT_EQ(t.dotsList.size(), 4u);
    EXPECT_FALSE(t.IsShowed());
    EXPECT_FALSE(t.dotsParent->activeSelf());
    // With a maximum of 1 and a minimum of 0.5 the scale falls by 0.25 a dot until it meets the
    // minimum, and the last dot stays there.
    const float scales[] = {1, 0.75f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.dotsList[i]->localScale().x, scales[i]);
        EXPECT_EQ(t.dotsList[i]->parent(), &t.dotsParent->transform());
    }
    const auto first = t.dotsList[0];
    t.PrepareDots();
    EXPECT_EQ(t.dotsList.size(), 4u);
    EXPECT_EQ(t.dotsList[0].get(), first.get());
    t.Show();
    EXPECT_TRUE(t.dotsParent->activeSelf());
}

TEST_F(TrajectoryTest, DotIAtTheBallisticPointOfThe2DGravity) {
    platform::Physics::SetGravity2D({0, -20});
    Trajectory& t = Arc(6);
    const platform::Vector3 start{-10, 4, 1.5f};
    const platform::Vector2 force{18, 22};
    t.UpdateDots(start, force);
    for (int i = 0; i < 6; ++i) {
        const float time = 0.125f * static_cast<float>(i + 1);
        const platform::Vector3 p = t.dotsList[i]->position();
        EXPECT_NEAR(p.x, start.x + force.x * time, 1e-4f);
        // Half of the gravity of 20 gives the factor 10. Dot 1 has time 0.25, so its y is 4 + 5.5
        // - 0.625 = 8.875.
        EXPECT_NEAR(p.y, start.y + force.y * time - 10 * time * time, 1e-4f);
        EXPECT_EQ(p.z, start.z);
    }
    EXPECT_EQ(t.ForceApplied().x, 18);
    EXPECT_EQ(t.pos.x, t.dotsList[5]->position().x);

    // The class-level form places other dots with another spacing and stores nothing.
    Trajectory::UpdateDots(start, {0, 0}, t.dotsList, 1);
    // Spacing 1 puts dot 1 at time 2, so with no force it drops 10 * 4 = 40, from 4 to -36.
    EXPECT_NEAR(t.dotsList[1]->position().y, start.y - 10 * 4, 1e-4f);
    EXPECT_EQ(t.ForceApplied().x, 18);
}

}  // namespace
