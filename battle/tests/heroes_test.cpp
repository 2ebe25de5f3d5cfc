// The heroes' battle animations: the electric flash of a hammer hit, the
// held hammer, the hard landing in real time, the mage's orb and the orb's
// circling layer.
#include <memory>
#include <vector>

#include "battle/heroes/electric_thunder_effect_spawner.h"
#include "battle/heroes/hammer.h"
#include "battle/heroes/hammer_rotation_animation.h"
#include "battle/heroes/hammer_unit_animations.h"
#include "battle/heroes/mage_unit_animation.h"
#include "battle/heroes/magus_orb_animator.h"
#include "battle/tests/battle_fixture.h"
#include "battle/units/hero_config.h"
#include "content/templates/special_units.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "battle/units/colors_data.h"

namespace {

using namespace battle_testing;
using Flash = ElectricThunderEffectSpawner::EMaterialsType;

// Each test here begins in a battle that is already running, so the enemy side has men and the
// turn and aim events have listeners to reach.
class HeroesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // Puts a hero into the running fight as a child of the player's base group. Init runs before
    // AddMan, so the man joins the side already set up. Neither lookup is checked: the template
    // must be registered and must carry an Arrowman on its root, or the dereference fails.
    Arrowman& Hero(const char* tmpl) {
        platform::GameObject& o = world().Instantiate(*world().templates().Find(tmpl), &PlayerMans().BaseGroup()->transform());
        o.transform().SetLocalPosition({-4, 1, 0});
        auto* man = o.GetComponent<Arrowman>();
        man->Init();
        PlayerMans().AddMan(man);
        return *man;
    }
};

// Follows one flash from the hit to its end on an enemy's first renderer. The hit is delivered by
// a direct call to OnHitHuman, so no flight or collision is needed.
TEST_F(HeroesTest, TheElectricFlashEndsOnTheOwnMaterialsThenTheDeathLook) {
    Arrowman& hero = Hero(content::kHammerHero);
    EXPECT_NE(hero.gameObject().GetComponent<Keldrath_Game::HeroConfig>(), nullptr);
    auto* spawner = hero.gameObject().GetComponent<ElectricThunderEffectSpawner>();
    ASSERT_NE(spawner, nullptr);
    Arrowman& victim = *EnemyMans().Arrowmans.front();
    ASSERT_TRUE(victim.colorsData);
    platform::Renderer& r = *victim.colorsData->rendererData.front().renderer;
    // Taken before the hit, because the flash swaps the renderer's materials and the test needs
    // the old list to compare with.
    const auto own = victim.colorsData->rendererData.front().materials;
    auto* hammer = world().CreateObject("ThrownHammer").AddComponent<Hammer>();
    // The hammer reaches its spawner through the arrow's thrower, so the arrow has to come from
    // the hero.
    hammer->arrow = hero.ThrowArrow({0, 0}, nullptr, false, 0);
    hammer->OnHitHuman(&victim);
    EXPECT_EQ(hammer->spawner.get(), spawner) << "found on the thrower";
    // The flag is down for as long as the flash holds the materials, which keeps another colour
    // change from mixing with it. It comes back up once the flash is over.
    EXPECT_FALSE(victim.isCanChangeColor);
    // Read halfway between two changes.
    world().StepSeconds(0.1f);
    const Flash expected[] = {Flash::Black, Flash::White, Flash::Normal, Flash::Black, Flash::White,
                              Flash::Normal, Flash::Black, Flash::White, Flash::Normal, Flash::Normal};
    // Step n is read at 0.1 + 0.2 * n seconds: step 0 at 0.1 s, step 9 at 1.9 s. Black, white and
    // the own look come round three times, and step 9 stays on the own look instead of starting a
    // fourth round.
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(ElectricThunderEffectSpawner::FlashState(step), expected[step]);
        const auto shown = r.sharedMaterials();
        switch (expected[step]) {
            case Flash::Black: EXPECT_EQ(shown.front(), spawner->blackUnlit); break;
            case Flash::White: EXPECT_EQ(shown.front(), spawner->whiteUnlit); break;
            // The whole list is compared here, while the two flash looks are checked on the first
            // slot alone.
            case Flash::Normal: EXPECT_EQ(shown, own); break;
        }
        world().StepSeconds(0.2f);
    }
    // The loop leaves the clock at 2.1 s, past the tenth step; one more frame lets the end of the
    // flash take effect.
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(victim.isCanChangeColor);
    EXPECT_TRUE(victim.colorChanged) << "the grey death look follows";
    // The death look is read from the flag; the renderer's material list must still be the one
    // from before the hit.
    EXPECT_EQ(r.sharedMaterials(), own);
}

// Three hits that cannot flash: a unit with no coloured parts, a null unit, and a thrower without
// a spawner. Each must log one error and return.
TEST_F(HeroesTest, AnElectricHitOnAUnitWithoutPartsOrColoursOnlyLogs) {
    Arrowman& hero = Hero(content::kHammerHero);
    auto* spawner = hero.gameObject().GetComponent<ElectricThunderEffectSpawner>();
    Arrowman& bare = MakeUnit(world(), &EnemyMans());
    const int errors = world().log().Count(platform::LogLevel::Error);
    spawner->OnHitHuman(&bare);
    spawner->OnHitHuman(nullptr);
    // One error from each of the two calls above, counted from the number logged before them.
    EXPECT_EQ(world().log().Count(platform::LogLevel::Error), errors + 2);
    // No flash began, so the flag must not be left down: nothing would raise it again.
    EXPECT_TRUE(bare.isCanChangeColor);
    // A hammer whose thrower has no spawner.
    auto* hammer = world().CreateObject("ThrownHammer").AddComponent<Hammer>();
    // An ordinary enemy throws this one, so the search on the thrower finds no spawner.
    hammer->arrow = EnemyMans().Arrowmans.front()->ThrowArrow({0, 0}, nullptr, true, 0);
    hammer->OnHitHuman(PlayerMans().Arrowmans.front().get());
    // Still measured from the first count, so 3 is the two spawner errors plus one from the
    // hammer.
    EXPECT_EQ(world().log().Count(platform::LogLevel::Error), errors + 3);
}

// Goes through the hero's hammer by raising the events a turn would raise: aim turns it, the throw
// hides it, the next turn shows it. The second half checks the throw trigger and the landing
// layer.
TEST_F(HeroesTest, TheHeldHammerAndTheHardLanding) {
    Arrowman& hero = Hero(content::kHammerHero);
    auto* held = hero.gameObject().GetComponent<HammerRotationAnimation>();
    PlayerMans().OnStartAim.Raise();
    // The turn to activeRotation takes time; 0.6 s is enough to come within 0.1 of it.
    world().StepSeconds(0.6f);
    EXPECT_LT(platform::Vector3::Distance(held->hammer->localEulerAngles(), held->activeRotation), 0.1f);
    PlayerMans().OnThrowBullet.Raise(nullptr, 0);
    EXPECT_FALSE(held->hammer->gameObject().activeSelf());
    GameManager::CurrentLevel->OnChangeTurn.Raise();
    EXPECT_TRUE(held->hammer->gameObject().activeSelf());

    auto* throws = hero.gameObject().GetComponent<HammerUnitAnimations>();
    platform::Animator& a = *hero.GetAnimator();
    throws->TriggerThrowAnimation();
    EXPECT_TRUE(a.GetBool(HammerUnitAnimations::kThrowHammer));
    // The trigger is still set right after the call. It takes one animator frame to enter the
    // swing, and that transition resets it.
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(HammerUnitAnimations::kThrowHammer));
    EXPECT_FALSE(a.GetBool(HammerUnitAnimations::kThrowHammer)) << "the swing takes the trigger";
    world().StepSeconds(0.7f);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // With scaled time stopped, the layer weight can return to 0 only if its second is counted in
    // real time.
    world().time().timeScale = 0;
    throws->PlayFallAnim();
    EXPECT_EQ(a.GetLayerWeight(2), 1);
    world().StepSeconds(1.1f);
    EXPECT_EQ(a.GetLayerWeight(2), 0) << "after a second of real time, paused or not";
    world().time().timeScale = 1;
}

TEST_F(HeroesTest, TheMagesOrbRestsOnTheBoardAndGlidesInTheFight) {
    // On the board (outside any bastion) the orb sits at its parent's origin.
    platform::GameObject& board = world().Instantiate(*world().templates().Find(content::kMageHero), {0, 0, 50},
                                                      platform::Quaternion::Identity());
    auto* resting = board.GetComponentInChildren<MageUnitAnimation>();
    EXPECT_EQ(resting->orb->localPosition(), platform::Vector3::Zero());

    // A second mage, this time among the player's men, where the orb leaves its parent and glides.
    Arrowman& hero = Hero(content::kMageHero);
    auto* mage = hero.gameObject().GetComponentInChildren<MageUnitAnimation>();
    mage->AnimateEvent();
    EXPECT_TRUE(mage->isStared);
    // The orb is detached for the glide, so it moves in world space and does not follow the
    // figure.
    EXPECT_EQ(mage->orb->parent(), nullptr);
    world().StepSeconds(2);
    EXPECT_LT(platform::Vector3::Distance(mage->orb->position(), mage->chooseOrbPos->position()), 0.01f);
    mage->StopAnimateEvent();
    world().StepSeconds(2);
    EXPECT_LT(platform::Vector3::Distance(mage->orb->position(), mage->startPos->position()), 0.01f);
    // Disabling has to hand the orb back to its default parent; otherwise it would stay loose at
    // the root of the scene.
    mage->SetEnabled(false);
    EXPECT_EQ(mage->orb->parent(), mage->defaultParent.get());
    mage->SetEnabled(true);

    // The side aims while the mage's figure is hidden: nothing starts on it; shown again, it glides again.
    const int errors = world().log().Count(platform::LogLevel::Error);
    mage->gameObject().SetActive(false);
    mage->AnimateEvent();
    EXPECT_EQ(world().log().Count(platform::LogLevel::Error), errors);
    mage->gameObject().SetActive(true);
    // The hidden attempt must leave no state behind that would block this second start.
    mage->AnimateEvent();
    EXPECT_TRUE(mage->isStared);
    EXPECT_EQ(mage->orb->parent(), nullptr);
    world().StepSeconds(2);
    EXPECT_LT(platform::Vector3::Distance(mage->orb->position(), mage->chooseOrbPos->position()), 0.01f);
}

TEST_F(HeroesTest, TheOrbCirclesOnALayerHoldingItsChildren) {
    platform::GameObject& orb = world().CreateObject("Orb");
    // The orb sleeps while its children are added, so the animator wakes with all three in place
    // and can move them to its layer.
    orb.SetActive(false);
    for (int i = 0; i < 3; ++i) world().CreateObject("Glow", &orb.transform());
    auto* circle = orb.AddComponent<MagusOrbAnimator>();
    orb.SetActive(true);
    // Three direct children have become one, the layer, which now holds them.
    ASSERT_EQ(orb.transform().childCount(), 1);
    EXPECT_EQ(orb.transform().GetChild(0).gameObject().name, "AnimLayer");
    EXPECT_EQ(circle->_animLayer->childCount(), 3);
    world().StepSeconds(0.5f);
    const platform::Vector3 p = circle->_animLayer->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    // The circle lies in the y-z plane: x stays 0 and y squared plus z squared equals the radius
    // squared, wherever on the circle half a second has led.
    EXPECT_NEAR(p.y * p.y + p.z * p.z, circle->_radius * circle->_radius, 1e-5f);
}

}  // namespace
