// Machines units carry: the cannon firing at the volley start, the rocket
// launcher walking its tubes, lending its muzzle effects and falling apart,
// and the flying carpet going limp.
#include <vector>

#include "battle/tests/battle_fixture.h"
#include "battle/units/arab_carpet.h"
#include "battle/units/cannoneer_cannon.h"
#include "battle/units/dragon_animations.h"
#include "battle/units/mlrs_cannon.h"
#include "content/templates/special_units.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace {

using namespace battle_testing;
using Keldrath_Game::Gameplay::ArabCarpet;
using Keldrath_Game::Gameplay::CannoneerCannon;
using Keldrath_Game::Gameplay::MLRSCannon;

// Fixture for units that carry a machine. A test adds its gunner to the player's side with
// Gunner(), finds the machine among the gunner's children and starts volleys itself with
// VolleyStart(), so it decides when the launcher's and cannon's timing begins.
class ShootersTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // Builds a unit from a template under the player's base group. `tmpl` must name a registered
    // template with an Arrowman on its root, as both lookups are dereferenced unchecked. Init()
    // runs before AddMan(), so the side receives a unit that is already set up.
    Arrowman& Gunner(const char* tmpl) {
        BastionMans& side = PlayerMans();
        platform::GameObject& o = world().Instantiate(*world().templates().Find(tmpl), &side.BaseGroup()->transform());
        o.transform().SetLocalPosition({-4, 1, 2});
        auto* man = o.GetComponent<Arrowman>();
        man->Init();
        side.AddMan(man);
        return *man;
    }
    // Raises the side's event directly, with no aiming and no real shot, so only what listens for
    // the volley start reacts.
    void VolleyStart() { PlayerMans().OnShootStart.Raise(); }
};

TEST_F(ShootersTest, TheCannonFiresAtTheVolleyStartUnlessItsGunnerIsIdle) {
    Arrowman& gunner = Gunner(content::kCannoneer);
    auto* cannon = gunner.gameObject().GetComponentInChildren<CannoneerCannon>();
    ASSERT_NE(cannon, nullptr);
    platform::ParticleSystem& smoke = *cannon->particles.front();
    struct Case {
        const char* name;
        Arrowman::Effects effect;
        bool apply;
        bool fires;
    };
    // The "ready" case never applies its effect; the value is there only to fill the field, and
    // removing it later changes nothing.
    for (const Case& c : {Case{"ready", Arrowman::Effects::Freezed, false, true},
                          Case{"frozen", Arrowman::Effects::Freezed, true, false},
                          Case{"a sheep", Arrowman::Effects::Sheep, true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.apply) gunner.AddEffect(c.effect);
        // The play count keeps growing from case to case, so each one compares with its own
        // starting value.
        const int plays = smoke.playCount();
        VolleyStart();
        EXPECT_EQ(smoke.playCount(), plays + (c.fires ? 1 : 0));
        gunner.RemoveEffect(c.effect);
        // Stops the smoke and clears its particles, so the next case doesn't begin with a system
        // still playing.
        smoke.Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

TEST_F(ShootersTest, TheLauncherWalksItsTubesAndKeepsTheLast) {
    Arrowman& gunner = Gunner(content::kRocketGunner);
    auto* launcher = gunner.gameObject().GetComponentInChildren<MLRSCannon>();
    ASSERT_NE(launcher, nullptr);
    // World positions, collected layer by layer before any volley. Their order is the order in
    // which the launcher has to visit the tubes.
    std::vector<platform::Vector3> mouths;
    for (const auto& layer : launcher->points)
        for (const auto& p : layer.Points()) mouths.push_back(p->position());
    ASSERT_EQ(mouths.size(), 6u);
    // A lambda, because the offset changes during the volley and has to be read anew at each
    // check. The offset counts from a point 2 units above the gunner's position.
    auto spawn = [&] { return gunner.transform().position() + platform::Vector3{0, 2, 0} + gunner.Offcet(); };

    gunner.AddEffect(Arrowman::Effects::Freezed);
    const platform::Vector3 idle = gunner.Offcet();
    VolleyStart();
    // Long enough for the walk through six tubes, so a launcher that ignored the freeze would have
    // moved the offset by now.
    world().StepSeconds(0.7f);
    EXPECT_EQ(gunner.Offcet(), idle) << "a frozen gunner's launcher stays still";
    gunner.RemoveEffect(Arrowman::Effects::Freezed);

    VolleyStart();
    EXPECT_TRUE(launcher->animation->GetBool(MLRSCannon::kShoot));
    // Read halfway between two moves.
    // Fine frames, so the waits end close to their tenth of a second.
    constexpr float kFine = 0.002f;
    // Half an interval first, then whole ones: the mouths are read at 0.5, 1.5 and so on up to 5.5
    // intervals. Each read falls midway between two moves, so small timing errors can't pick the
    // neighbouring tube.
    world().StepSeconds(MLRSCannon::kTubeInterval / 2, kFine);
    for (std::size_t i = 0; i < mouths.size(); ++i) {
        EXPECT_LT(platform::Vector3::Distance(spawn(), mouths[i]), 1e-3f) << "mouth " << i;
        world().StepSeconds(MLRSCannon::kTubeInterval, kFine);
    }
    // Well past the sixth tube: the launcher must stay on it and not go round to the first again.
    world().StepSeconds(0.5f);
    EXPECT_LT(platform::Vector3::Distance(spawn(), mouths.back()), 1e-3f) << "later projectiles keep the last mouth";
}

TEST_F(ShootersTest, TheMuzzleEffectsAllComeBackAfterEveryVolley) {
    Arrowman& gunner = Gunner(content::kRocketGunner);
    auto* launcher = gunner.gameObject().GetComponentInChildren<MLRSCannon>();
    ASSERT_NE(launcher, nullptr);
    // The pool's size at rest. Lending takes effects out of this list, so a smaller size means
    // some are still out.
    const std::size_t all = launcher->pool.particleSystems.size();
    ASSERT_GE(all, 2u);
    // Repeated so that an effect lost in any one volley shows up as a pool that no longer fills.
    for (int volley = 0; volley < 5; ++volley) {
        SCOPED_TRACE(volley);
        VolleyStart();
        world().StepSeconds(0.25f);
        // The last projectile goes while effects are still lent out.
        gunner.OnLastArrowSend.Raise();
        // Checked without a step: the event itself must lower the flag, even though the effects
        // come back later.
        EXPECT_FALSE(launcher->animation->GetBool(MLRSCannon::kShoot));
        EXPECT_LT(launcher->pool.particleSystems.size(), all);
        // The last effect may have been lent just before, so the wait covers a full busy time plus
        // a small margin.
        world().StepSeconds(MLRSCannon::kMuzzleBusy + 0.05f);
        EXPECT_EQ(launcher->pool.particleSystems.size(), all);
    }
    // Every effect lent: none to hand out until one comes back.
    while (launcher->pool.GetParticle()) {
    }
    EXPECT_EQ(launcher->pool.GetParticle(), nullptr);
    // Effects taken by hand, outside a volley, also return by themselves after the busy time.
    world().StepSeconds(MLRSCannon::kMuzzleBusy + 0.05f);
    EXPECT_NE(launcher->pool.GetParticle(), nullptr);
}

TEST_F(ShootersTest, ADeadGunnersLauncherFallsApartAndShrinksAway) {
    Arrowman& gunner = Gunner(content::kRocketGunner);
    auto* launcher = gunner.gameObject().GetComponentInChildren<MLRSCannon>();
    ASSERT_NE(launcher, nullptr);
    gunner.Death({0, 0});
    EXPECT_FALSE(launcher->animation->enabled());
    EXPECT_GT(launcher->explosion->playCount(), 0);
    // No longer kinematic means that physics now moves the pieces, which is what makes the
    // launcher fall apart.
    for (const auto& rb : launcher->rbs) EXPECT_FALSE(rb->isKinematic());
    // The wait before the shrink is real time: it passes while the game is paused.
    world().time().timeScale = 0;
    // With the time scale at 0 only real time passes. The pieces must still be active afterwards,
    // as the wait is over but the shrink isn't.
    world().StepSeconds(2.2f);
    world().time().timeScale = 1;
    for (const auto& rb : launcher->rbs) EXPECT_TRUE(rb->gameObject().activeSelf());
    // Enough for the shrink alone. Had the wait counted game time, it would only start here and
    // the pieces would still be active.
    world().StepSeconds(1.1f);
    for (const auto& rb : launcher->rbs) EXPECT_FALSE(rb->gameObject().activeSelf());
}

TEST_F(ShootersTest, TheCarpetGoesLimpAndGreyAndLeavesAtThePlayersTurn) {
    platform::GameObject& o = world().CreateObject("Carpet");
    o.SetActive(false);
    auto* carpet = o.AddComponent<ArabCarpet>();
    auto* wave = o.AddComponent<Dragon::DragonAnimations>();
    for (int i = 0; i < 3; ++i) wave->bones.emplace_back(&world().CreateObject("Piece", &o.transform()).transform());
    carpet->animations = wave;
    auto* piece = world().CreateObject("Ragdoll", &o.transform()).AddComponent<platform::Rigidbody>();
    // Starts kinematic so that the change made by Death() can be seen.
    piece->SetIsKinematic(true);
    carpet->ragdoll.emplace_back(piece);
    auto* r = o.AddComponent<platform::MeshRenderer>();
    auto m = std::make_shared<platform::Material>();
    m->SetColor({1, 0, 0, 1});
    // The test keeps its own pointer to this material, to check later that the shared original
    // stayed red.
    r->SetSharedMaterial(m);
    carpet->meshRenderer = r;
    o.SetActive(true);
    carpet->Init();
    world().StepSeconds(0.2f);
    carpet->Death();
    EXPECT_FALSE(wave->enabled());
    EXPECT_FALSE(piece->isKinematic());
    world().StepSeconds(0.6f);
    EXPECT_EQ(r->materials()[0]->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m->color(), (platform::Color{1, 0, 0, 1})) << "its own copy greys, not the shared material";
    EXPECT_TRUE(o.activeSelf());
    // The dead carpet stays on the field, limp and grey, until this event. It is then switched
    // off, not destroyed, so the object can still be read.
    GameManager::CurrentLevel->OnPlayerTurn.Raise();
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
