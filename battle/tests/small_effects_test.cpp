// Short-lived effects: a bonus text fades by its alpha and leaves the level's
// per-frame event when gone; angel wings sit on the unit's bones and remove
// themselves after 7 s, the parts moved onto the bones too.
#include <gtest/gtest.h>

#include "battle/effects/small_effects.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/tests/battle_fixture.h"
#include "battle/units/man_animation.h"
#include "platform/ui/text.h"

namespace {

using namespace battle_testing;

// Runs each effect in a started battle, which supplies the player's men for the wings and the game
// manager whose per-frame event the bonus text uses.
class SmallEffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
};

TEST_F(SmallEffectsTest, ABonusTextLivesAsLongAsItsAlphaLasts) {
    auto& updates = GameManager::Instance->OnUpdate;
    // Counted before any text exists, so a text that fails to unsubscribe leaves the number too
    // high.
    const std::size_t listeners = updates.Count();
    struct Case {
        float alpha;
        float lives;
    };
    // The alpha falls by 0.5 a second, so the starting value sets the life: 1 / 0.5 = 2 s and 0.5
    // / 0.5 = 1 s.
    for (const Case& c : {Case{1, 2}, Case{0.5f, 1}}) {
        auto& o = world().CreateObject("Bonus");
        o.transform().SetPosition({0, 3, 0});
        auto* label = o.AddComponent<platform::Text>();
        label->SetAlpha(c.alpha);
        o.AddComponent<Keldrath_Game::BonusText>()->text = label;
        // A Ref turns false once its object is destroyed, which the plain reference `o` can't
        // show.
        const platform::Ref<platform::GameObject> ref(&o);
        // The text is looked at 0.1 s before its end and again 0.1 s after it, for example at 1.9
        // s and 2.1 s.
        world().StepSeconds(c.lives - 0.1f);
        ASSERT_TRUE(ref) << c.alpha;
        // It also rises: from 3 to above 5 within 0.9 s in the shorter case.
        EXPECT_GT(o.transform().position().y, 5);
        world().StepSeconds(0.2f);
        EXPECT_FALSE(ref) << c.alpha;
        EXPECT_EQ(updates.Count(), listeners);
    }
}

TEST_F(SmallEffectsTest, AngelWingsSitOnTheBonesAndGoAfterSevenSeconds) {
    Arrowman& man = *PlayerMans().Arrowmans.front();
    auto* bones = man.GetComponent<BonesData>();
    // The man may come without bone data, or with gaps in it, so the missing parts are filled in
    // before the setter needs the head and the spine.
    if (!bones) bones = man.gameObject().AddComponent<BonesData>();
    if (!bones->head) bones->head = &world().CreateObject("Head", &man.transform()).transform();
    if (!bones->spine) bones->spine = &world().CreateObject("Spine", &man.transform()).transform();
    auto& o = world().CreateObject("Wings");
    auto* setter = o.AddComponent<AngelWingsSetter>();
    setter->wings = &world().CreateObject("WingModels", &o.transform()).transform();
    setter->nimb = &world().CreateObject("Halo", &o.transform()).transform();
    setter->Init(&man);
    EXPECT_EQ(o.transform().parent(), &man.transform());
    EXPECT_EQ(setter->nimb->parent(), bones->Head());
    EXPECT_EQ(setter->nimb->localPosition(), (platform::Vector3{-0.5f, 0, 0}));
    EXPECT_EQ(setter->wings->parent(), bones->MidSpine());
    const platform::Ref<platform::GameObject> ref(&o);
    const platform::Ref<platform::Transform> wings = setter->wings;
    const platform::Ref<platform::Transform> halo = setter->nimb;
    // The checks fall at 4.9 s (full size), 6.1 s (shrunk to nothing, but still there) and 7.1 s
    // (gone).
    world().StepSeconds(4.9f);
    EXPECT_EQ(setter->wings->localScale(), platform::Vector3::One());
    world().StepSeconds(1.2f);
    EXPECT_NEAR(setter->wings->localScale().x, 0, 1e-4f);
    EXPECT_NEAR(setter->nimb->localScale().x, 0, 1e-4f);
    EXPECT_TRUE(ref);
    world().StepSeconds(1.0f);
    EXPECT_FALSE(ref);
    // The wings and the halo now hang on the man's bones, so destroying `o` alone wouldn't take
    // them along; they have to be removed separately.
    EXPECT_FALSE(wings);
    EXPECT_FALSE(halo);
}

}  // namespace
