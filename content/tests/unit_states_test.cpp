// The animator states the game plays by name exist on the units that play
// them: the board's pick-up and bought-archer poses on every archer the board
// can hold, and the queen's hurt pose on her own layer.
#include <string>
#include <vector>

#include "battle/reinforce/england_queen_reinforce.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "content/templates/special_units.h"
#include "content/tests/fight_fixture.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/log/log.h"

namespace {

using namespace fight_testing;
using Keldrath_Game::Gameplay::Arrowman;

class UnitStatesTest : public FightTest {};

TEST_F(UnitStatesTest, TheBoardsPosesExistOnEveryArcherItHolds) {
    std::vector<std::string> templates{content::kHammerHero, content::kMageHero};
    for (const auto& holder : root->Units())
        for (const auto& unit : holder.Units()) templates.push_back(unit.prefab);
    struct Pose {
        int layer;
        const char* state;
    };
    ASSERT_GT(templates.size(), 2u) << "the board's archers from the game data";
    // Held over the board, landing on it, and a bought archer's jump.
    const Pose poses[] = {{2, "Falling"}, {2, "Land"}, {0, "Jumping"}};
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        const platform::ObjectTemplate* tmpl = world().templates().Find(name);
        ASSERT_NE(tmpl, nullptr);
        platform::GameObject& unit = world().Instantiate(*tmpl);
        platform::Animator* a = unit.GetComponent<Arrowman>()->GetAnimator();
        ASSERT_NE(a, nullptr);
        for (const Pose& p : poses) {
            a->Play(p.state, p.layer);
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(p.layer).IsName(p.state)) << p.state;
        }
        world().DestroyImmediate(&unit);
    }
    // The jump ends standing.
    platform::GameObject& unit = world().Instantiate(*world().templates().Find(templates.back()));
    platform::Animator& a = *unit.GetComponent<Arrowman>()->GetAnimator();
    a.Play("Jumping", 0);
    world().StepSeconds(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(world().log().Contains("no state"));
}

TEST_F(UnitStatesTest, TheQueenFlinchesOnHerOwnLayer) {
    StartLevel("Level 7");
    auto* walk = world().FindObjectOfType<Reinforce::EnglandQueenReinforce>(true);
    ASSERT_NE(walk, nullptr);
    Arrowman& queen = *walk->queen;
    platform::Animator& a = *queen.GetAnimator();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(2).IsName("Empty")) << "nothing on her hurt layer at rest";
    queen.GetData()->OnDamage.Raise();
    world().Step(kFrame);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(2).IsName("Hit"));
    world().StepSeconds(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(2).IsName("Empty"));
    EXPECT_FALSE(world().log().Contains("no state"));
}

}  // namespace
