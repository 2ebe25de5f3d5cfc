/*
 * Registers the templates of the special projectiles, the balloon key, the special shooters, the
 * two heroes and their previews. Each template is a function that fills an empty root object: it
 * calls a shared builder for the plain unit or projectile, then adds scripts, child objects and
 * animator states and wires them together. Scripts that follow a fight hook into the unit's
 * OnInit, either to start themselves or to reach the unit's side and subscribe to its volley
 * events. The shared builder has to run first, because the later steps fetch the components it
 * leaves on the root.
 */
#include "content/templates/special_units.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/bastion/bastion_mans.h"
#include "battle/heroes/electric_thunder_effect_spawner.h"
#include "battle/heroes/hammer.h"
#include "battle/heroes/hammer_rotation_animation.h"
#include "battle/heroes/hammer_unit_animations.h"
#include "battle/heroes/mage_unit_animation.h"
#include "battle/heroes/magus_orb_animator.h"
#include "battle/heroes/magus_preview.h"
#include "battle/heroes/thorus_preview.h"
#include "battle/objects/baloon_key.h"
#include "battle/projectiles/axe.h"
#include "battle/projectiles/bee_arrow.h"
#include "battle/projectiles/stone_anim.h"
#include "battle/projectiles/stone_arrow.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/cannoneer_cannon.h"
#include "battle/units/dragon_animations.h"
#include "battle/units/dragon_exploder.h"
#include "battle/units/dragon_head_anims.h"
#include "battle/units/hero_config.h"
#include "battle/units/horse_animator.h"
#include "battle/units/mlrs_cannon.h"
#include "battle/units/weapons_type.h"
#include "content/templates/battle_templates.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/bomb/bomb_explosion.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::WeaponsType;

// Makes a new material at each call, so two objects painted with the same name and colour still
// don't share one.
std::shared_ptr<platform::Material> Flat(const std::string& name, platform::Color color) {
    auto m = std::make_shared<platform::Material>("Unlit/Color", name);
    m->SetColor(color);
    return m;
}

// `at` is local to the parent, so a child moves, turns and scales with it.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name, platform::Vector3 at = {}) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    return o;
}

// The system made here is silent: it doesn't play on awake and its rate over time is zero, so
// particles appear only when a script asks for them or a caller changes these settings.
platform::ParticleSystem& Particles(platform::GameObject& parent, const std::string& name, bool loop = false) {
    auto* p = Child(parent, name).AddComponent<platform::ParticleSystem>();
    p->main.loop = loop;
    p->main.playOnAwake = false;
    p->main.duration = 1;
    p->main.startLifetime = 1;
    p->emission.rateOverTime = 0;
    return *p;
}

// Returns null when the unit has no direct child named "Model"; callers test for that and skip the
// extras that need it.
platform::GameObject* Model(platform::GameObject& unit) {
    platform::Transform* model = unit.transform().Find("Model");
    return model ? &model->gameObject() : nullptr;
}

// A plain projectile of its own look for the weapon kinds that need no
// machinery of their own.
void PlainProjectile(platform::World& world, const char* name, platform::Vector3 size, float damage, float mass,
                     platform::Color color) {
    // The captures are copies because the stored function runs after this call has returned;
    // references to the parameters would dangle by then.
    world.templates().Register(name, [=](platform::GameObject& root) { BuildProjectile(root, size, damage, mass, color); });
}

// The unit's projectiles start from `OnInit` with its other machines.
template <class T>
void OnUnitInit(Arrowman& man, T* component, void (T::*init)()) {
    // The Ref is tested when the event fires, so a component destroyed in the meantime is skipped.
    // There is no once-only guard: `init` runs at every OnInit, unlike the binding in
    // OnSideVolleys.
    const platform::Ref<T> ref(component);
    man.OnInit.Add([ref, init] {
        if (ref) (ref.get()->*init)();
    });
}

// The axe, bee arrow and stone each replace the plain Arrow with a script of their own, the hammer
// keeps the Arrow and listens to it, and the last four are plain arrows that differ in size,
// damage, mass and colour.
void RegisterProjectiles(platform::World& world) {
    world.templates().Register(kThrownAxeTemplate, [](platform::GameObject& root) {
        // The projectile's parts, then the axe in place of the plain arrow.
        // A small trigger inside the blade's solid ring: a wall meets the ring first.
        BuildProjectile(root, {0.2f, 0.2f, 0.1f}, 1.5f, 0.3f, {0.6f, 0.6f, 0.6f, 1});
        // Fetched before the axe is added, so the lookup can only return the arrow BuildProjectile
        // made.
        auto* plain = root.GetComponent<Keldrath_Game::Gameplay::Arrow>();
        auto* axe = root.AddComponent<Keldrath_Game::Gameplay::Axe>();
        axe->rb = plain->rb;
        axe->collider = plain->collider;
        axe->renderer = plain->renderer;
        axe->trail = plain->trail;
        axe->damage = plain->damage;
        axe->enemyMat = plain->enemyMat;
        axe->playerShake = plain->playerShake;
        axe->enemyShake = plain->enemyShake;
        // The plain arrow goes only after its references are copied, and at once rather than
        // later, so the finished projectile never carries two flight scripts.
        root.world().DestroyImmediate(plain);
        // The trigger box reaches at most 0.1 from the centre along an axis, well inside this
        // radius of 0.35, so the solid sphere touches a wall before the trigger does.
        auto* solid = root.AddComponent<platform::SphereCollider>();
        solid->SetRadius(0.35f);
        axe->solidCollider = solid;
        // The blade keeps the material it was built with in slot 0, and the handle's goes into
        // slot 1.
        if (platform::Renderer* r = axe->renderer.get())
            r->SetSharedMaterials({r->sharedMaterial(), Flat("AxeHandle", {0.5f, 0.35f, 0.2f, 1})});
    });
    world.templates().Register(kBeeArrowTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {0.9f, 0.08f, 0.08f}, 1, 0.1f, {0.9f, 0.8f, 0.2f, 1});
        // The same exchange as for the axe: read the plain arrow, copy its parts, then destroy it.
        auto* plain = root.GetComponent<Keldrath_Game::Gameplay::Arrow>();
        auto* bee = root.AddComponent<Keldrath_Game::Gameplay::BeeArrow>();
        bee->rb = plain->rb;
        bee->collider = plain->collider;
        bee->renderer = plain->renderer;
        bee->trail = plain->trail;
        bee->damage = plain->damage;
        bee->enemyMat = plain->enemyMat;
        root.world().DestroyImmediate(plain);
        bee->arrowMeshParticles = &Child(root, "MeshParticles").transform();
        // The swarm loops in rounds of five seconds with particles that live as long. It and its
        // burst start on inactive objects, so nothing shows until a script switches them on.
        platform::ParticleSystem& swarm = Particles(root, "Swarm", true);
        swarm.main.duration = 5;
        swarm.main.startLifetime = 5;
        swarm.gameObject().SetActive(false);
        platform::ParticleSystem& burst = Particles(root, "SwarmBurst");
        burst.gameObject().SetActive(false);
        // As a sub-emitter the burst is fired by the swarm's own particles; the bee arrow also
        // gets a direct handle to it below.
        swarm.subEmitters.emplace_back(&burst);
        bee->arrowArroundParticles = &swarm;
        bee->subEmmiter = &burst;
    });
    world.templates().Register(kStoneTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {0.4f, 0.4f, 0.4f}, 1.5f, 1, {0.45f, 0.42f, 0.4f, 1});
        auto* plain = root.GetComponent<Keldrath_Game::Gameplay::Arrow>();
        // The stone needs no extra parts; only the script that flies it differs from a plain
        // arrow.
        auto* stone = root.AddComponent<Keldrath_Game::Gameplay::StoneArrow>();
        stone->rb = plain->rb;
        stone->collider = plain->collider;
        stone->renderer = plain->renderer;
        stone->trail = plain->trail;
        stone->damage = plain->damage;
        stone->enemyMat = plain->enemyMat;
        root.world().DestroyImmediate(plain);
    });
    // Here the Arrow stays and does the flying. Hammer sits beside it and reacts to its events, so
    // destroying the Arrow as the other templates do would cut the hammer off from both of them.
    world.templates().Register(kHammerTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {0.6f, 0.3f, 0.3f}, 3, 2, {0.5f, 0.55f, 0.7f, 1});
        auto* arrow = root.GetComponent<Keldrath_Game::Gameplay::Arrow>();
        auto* hammer = root.AddComponent<Hammer>();
        hammer->arrow = arrow;
        hammer->rb = arrow->rb;
        hammer->strikeParticles = &Particles(root, "Strike");
        const platform::Ref<Hammer> ref(hammer);
        // OnEnd passes the arrow that ended, which isn't needed, since each hammer listens only to
        // the arrow on its own object.
        arrow->OnEnd.Add([ref](Keldrath_Game::Gameplay::Arrow*) {
            if (ref) ref->SetMass();
        });
        arrow->OnManHit.Add([ref](Arrowman* man) {
            if (ref) ref->OnHitHuman(man);
        });
    });
    PlainProjectile(world, kCannonballTemplate, {0.5f, 0.5f, 0.5f}, 1.5f, 2, {0.15f, 0.15f, 0.15f, 1});
    PlainProjectile(world, kRocketTemplate, {0.8f, 0.15f, 0.15f}, 1, 0.3f, {0.7f, 0.2f, 0.1f, 1});
    PlainProjectile(world, kFireballTemplate, {0.6f, 0.6f, 0.6f}, 1, 0.5f, {1, 0.5f, 0.1f, 1});
    PlainProjectile(world, kOrbTemplate, {0.4f, 0.4f, 0.4f}, 1.5f, 0.3f, {0.5f, 0.3f, 1, 1});
}

// The key is a pickup dressed as a target: BaloonKey holds the behaviour, while a bare Arrowman
// gives volleys something to aim at. BuildArcherUnit isn't used, so the key has no body, weapon or
// stats from it.
void RegisterKey(platform::World& world) {
    world.templates().Register(kKeyTemplate, [](platform::GameObject& root) {
        auto* key = root.AddComponent<Keldrath_Game::BaloonKey>();
        // The player's volley aims at it through this unit.
        auto* target = root.AddComponent<Arrowman>();
        target->floorRadius = 0;
        // Keeps this Arrowman from initialising by itself, as it has none of the parts a real unit
        // is built with.
        target->autoInit = false;
        auto* box = root.AddComponent<platform::BoxCollider>();
        box->SetSize({1.4f, 1.4f, 1.4f});
        key->collider = box;
        key->animator = root.AddComponent<platform::Animator>();
        platform::GameObject& model = Child(root, "KeyModel");
        model.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Flat("Key", {1, 0.8f, 0.2f, 1}));
        key->key = &model.transform();
        // An empty object 1.2 above the key, which gives the script a transform to work with.
        key->baloon = &Child(root, "KeyBalloon", {0, 1.2f, 0}).transform();
        platform::GameObject& sparkle = Child(root, "KeySparkle");
        // Starts hidden; the script holds its transform and can reveal it later.
        sparkle.SetActive(false);
        key->particles = &sparkle.transform();
    });
}

// A unit of the authored stats at `level`, throwing `weapon`.
platform::GameObject& Unit(platform::GameObject& root, int level, WeaponsType weapon,
                           Arrowman::AnimationType animation) {
    // The builder takes the animation as a plain int, hence the cast.
    BuildArcherUnit(root, level, weapon, static_cast<int>(animation));
    return root;
}

// Binds a unit's scripts to its side's volleys once its side is known, at its
// first initialisation. Volley moments are played from here rather than from
// the weapon pose layer: that layer loops all fight long, its weight following
// the pull, so events on its clip would fire every second, aiming or not.
template <class F>
void OnSideVolleys(Arrowman& man, const platform::Component& owner, F bind) {
    // The flag is shared by pointer, so that all copies of the handler see the same value. Each
    // call makes a new one, which gives every spawned unit its own.
    auto bound = std::make_shared<bool>(false);
    man.OnInit.Add(&owner, [ref = platform::Ref<Arrowman>(&man), bound, bind] {
        Keldrath_Game::Gameplay::BastionMans* side = ref ? ref->GetMans() : nullptr;
        // With no side yet, the flag stays false and the next OnInit tries again. Once bound,
        // later calls stop here; otherwise a unit initialised twice would subscribe twice and play
        // each volley moment twice.
        if (!side || *bound) return;
        *bound = true;
        bind(*side);
    });
}

// Each shooter starts from Unit with a level, a weapon and an animation type, and then gets what
// sets it apart. The axe thrower needs nothing more.
void RegisterShooters(platform::World& world) {
    world.templates().Register(kAxeThrower, [](platform::GameObject& root) {
        Unit(root, 1, WeaponsType::Axe, Arrowman::AnimationType::Axe);
    });
    world.templates().Register(kBeeArcher, [](platform::GameObject& root) {
        Unit(root, 2, WeaponsType::ShamanOrb, Arrowman::AnimationType::Bow);
        // Must follow Unit, which is expected to put ArrowmanData on the root; the result isn't
        // checked for null.
        root.GetComponent<Keldrath_Game::Gameplay::ArrowmanData>()->arrowsCount = 3;
    });
    world.templates().Register(kStoneThrower, [](platform::GameObject& root) {
        Unit(root, 1, WeaponsType::Stone, Arrowman::AnimationType::Stone);
        platform::GameObject* model = Model(root);
        // Without a model there is no hand to animate, so the unit stays as Unit built it.
        if (!model) return;
        // Placed on the model next to the animator, because the clip events added below call
        // ScaleUp and ScaleDown by name on the scripts there.
        auto* hand = model->AddComponent<Keldrath_Game::Gameplay::StoneAnim>();
        platform::GameObject& prop = Child(*model, "StoneProp", {0.3f, 1.6f, 0});
        prop.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Flat("Stone", {0.45f, 0.42f, 0.4f, 1}));
        hand->stone = &prop.transform();
        // The throw clip, on a layer of its own, plays once per volley from the
        // side's aim: the stone shows as the hand comes up and goes as it
        // leaves, the side's aim taking a second.
        auto controller = NewUnitController();
        // Read before AddLayer, so the old count is the index of the new layer: with eight layers
        // present, 0 to 7, the new one is 8.
        const int throwLayer = static_cast<int>(controller->layers.size());
        controller->AddLayer("Throw", 1);
        controller->AddState("Empty", 1, true, throwLayer);
        platform::AnimatorState& clip = controller->AddState(kStoneThrowClip, 1.2f, false, throwLayer);
        // Both events must fall within the clip's 1.2 seconds. The stone grows at 0.1 and shrinks
        // at 1.0, so it is in the hand for about 0.9 seconds.
        clip.clip.events.push_back({0.1f, "ScaleUp"});
        clip.clip.events.push_back({1.0f, "ScaleDown"});
        // With no condition and an exit time, the layer falls back to "Empty" when the throw ends
        // and rests there until the next aim.
        clip.transitions.push_back({.destinationState = "Empty", .conditions = {}, .hasExitTime = true});
        auto* a = model->GetComponent<platform::Animator>();
        if (!a) return;
        a->SetRuntimeAnimatorController(controller);
        OnSideVolleys(*root.GetComponent<Arrowman>(), *hand,
                      [hand, throwLayer, ref = platform::Ref<platform::Animator>(a)](auto& side) {
                          side.OnStartAim.Add(hand, [ref, throwLayer] {
                              // The explicit start time of 0 rewinds the clip, so an aim that
                              // begins while the last throw is still playing starts it afresh.
                              if (ref) ref->Play(kStoneThrowClip, throwLayer, 0);
                          });
                      });
    });
    world.templates().Register(kCannoneer, [](platform::GameObject& root) {
        Unit(root, 3, WeaponsType::Cannonball, Arrowman::AnimationType::Bow);
        auto* cannon = Child(root, "Cannon", {0.8f, 0, 0}).AddComponent<Keldrath_Game::Gameplay::CannoneerCannon>();
        cannon->arrowman = root.GetComponent<Arrowman>();
        // The smoke hangs under the cannon, not the unit, so it follows the barrel when the cannon
        // moves.
        cannon->particles.emplace_back(&Particles(cannon->gameObject(), "Smoke"));
        auto* recoil = cannon->gameObject().AddComponent<platform::Animation>();
        // The recoil must wait for a shot instead of playing as the unit appears.
        recoil->playAutomatically = false;
        cannon->animation = recoil;
    });
    // The launcher is a child with its own animator, apart from the gunner's, and carries
    // everything MLRSCannon uses: tube mouths, muzzle flashes, loose parts and a blast.
    world.templates().Register(kRocketGunner, [](platform::GameObject& root) {
        Unit(root, 3, WeaponsType::MLRSArrow, Arrowman::AnimationType::Bow);
        auto* launcher = Child(root, "Launcher", {0.8f, 0.5f, 0}).AddComponent<Keldrath_Game::Gameplay::MLRSCannon>();
        launcher->arrowman = root.GetComponent<Arrowman>();
        auto* launcherAnimator = launcher->gameObject().AddComponent<platform::Animator>();
        auto launcherController = std::make_shared<platform::AnimatorController>();
        launcherController->AddParameter(Keldrath_Game::Gameplay::MLRSCannon::kShoot, platform::AnimatorControllerParameterType::Bool);
        launcherController->AddLayer("Base", 1);
        launcherController->AddState("Idle", 1, true, 0);
        launcherAnimator->SetRuntimeAnimatorController(launcherController);
        launcher->animation = launcherAnimator;
        // Two rows of three tube mouths, fired in order.
        for (int row = 0; row < 2; ++row) {
            Keldrath_Game::Gameplay::MLRSCannon::Layer layer;
            // Row 0 lies at height 0.6 and row 1 at 0.85, with tubes at z -0.25, 0 and 0.25. The
            // order in which they are added is the order the script sees.
            for (int tube = 0; tube < 3; ++tube)
                layer.layer.emplace_back(&Child(launcher->gameObject(), "Tube",
                                                {0.3f, 0.6f + 0.25f * static_cast<float>(row), -0.25f + 0.25f * static_cast<float>(tube)})
                                              .transform());
            launcher->points.push_back(std::move(layer));
        }
        // Four flashes serve six tubes, so they are handed over as a pool and not tied to a tube.
        for (int i = 0; i < 4; ++i) launcher->pool.particleSystems.emplace_back(&Particles(launcher->gameObject(), "Muzzle"));
        // Three boxes 0.3 high, set at 0, 0.3 and 0.6, stack into one column without gaps.
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& part = Child(launcher->gameObject(), "LauncherPart", {0, 0.3f * static_cast<float>(i), 0});
            part.AddComponent<platform::BoxCollider>()->SetSize({0.6f, 0.3f, 0.6f});
            auto* rb = part.AddComponent<platform::Rigidbody>();
            // Kinematic bodies ignore gravity and pushes, so the column holds together until a
            // script releases it.
            rb->SetIsKinematic(true);
            launcher->rbs.emplace_back(rb);
        }
        launcher->explosion = &Particles(launcher->gameObject(), "Blast");
    });
    world.templates().Register(kMountedArcher, [](platform::GameObject& root) {
        Unit(root, 2, WeaponsType::Arrow, Arrowman::AnimationType::Bow);
        // Lowered by the height of the unit's origin, so that the horse stands on the ground and
        // not at the rider's middle.
        platform::GameObject& horseObject = Child(root, "Horse", {0, -kUnitOriginHeight, 0});
        auto* horse = horseObject.AddComponent<Keldrath_Game::HorseAnimator>();
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter(Keldrath_Game::HorseAnimator::kWalk, platform::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base", 1);
        controller->AddState("Idle", 1, true, 0);
        controller->AddState("Walk", 1, true, 0);
        auto* animator = horseObject.AddComponent<platform::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        horse->animator = animator;
        // Taken from the Arrowman that Unit set up, so the horse script can reach the rider's
        // animator as well as its own.
        horse->playerAnimator = root.GetComponent<Arrowman>()->animator;
        auto* renderer = horseObject.AddComponent<platform::MeshRenderer>();
        renderer->SetSharedMaterial(Flat("Horse", {0.45f, 0.3f, 0.2f, 1}));
        horse->renderer = renderer;
        // Despite the field's name this is the unit's ArrowmanData, not its Arrowman.
        horse->arrowman = root.GetComponent<Keldrath_Game::Gameplay::ArrowmanData>();
    });
    world.templates().Register(kDragonArcher, [](platform::GameObject& root) {
        Unit(root, 2, WeaponsType::Fireball, Arrowman::AnimationType::Bow);
        auto* man = root.GetComponent<Arrowman>();
        auto* wave = root.AddComponent<Dragon::DragonAnimations>();
        wave->maxY = 0.3f;
        wave->speed = 3;
        // `parent` moves on to the newest bone at each step, so the bones form a chain and turning
        // one carries all behind it. Each sits 0.6 behind the last: -0.6, -1.2, -1.8 and -2.4 from
        // the root.
        platform::Transform* parent = &root.transform();
        for (int i = 0; i < 4; ++i) {
            platform::GameObject& bone = Child(parent->gameObject(), "Bone" + std::to_string(i), {-0.6f, 0, 0});
            wave->bones.emplace_back(&bone.transform());
            parent = &bone.transform();
        }
        // The script sits on the root with the unit, while the animator it drives is on the
        // separate head object.
        auto* head = root.AddComponent<Dragon::DragonHeadAnims>();
        platform::GameObject& headObject = Child(root, "DragonHead", {0.6f, 0.6f, 0});
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter(Dragon::DragonHeadAnims::kIsShoot, platform::AnimatorControllerParameterType::Bool);
        controller->AddParameter(Dragon::DragonHeadAnims::kDamage, platform::AnimatorControllerParameterType::Trigger);
        controller->AddLayer("Base", 1);
        controller->AddState("Idle", 1, true, 0);
        auto* headAnimator = headObject.AddComponent<platform::Animator>();
        headAnimator->SetRuntimeAnimatorController(controller);
        head->headAnimator = headAnimator;
        // Neither script is started here, since the template only assembles the parts; both wait
        // for the unit's own initialisation.
        OnUnitInit(*man, wave, &Dragon::DragonAnimations::Init);
        OnUnitInit(*man, head, &Dragon::DragonHeadAnims::Init);
        // The fallen dragon blows up where its body comes down, among its own side.
        platform::Transform* body = root.transform().Find("Body");
        // Without a body the dragon still flies and shoots, but gets no explosion.
        if (!body) return;
        auto* exploder = body->gameObject().AddComponent<Dragon::DragonExploder>();
        // Passing true includes colliders on inactive objects. The search covers the whole unit,
        // so it has to come after Unit and the other children have been built.
        for (auto* own : root.GetComponentsInChildren<platform::Collider>(true)) exploder->tailChain.emplace_back(own);
        auto* blast = body->gameObject().AddComponent<Keldrath_Game::Bomb::BombExplosion>();
        blast->damageOnlyEnemy = true;
        blast->damageOnEnemy = {2.5f, 2.5f, 3};
        blast->layersDamage = 0;
        exploder->explosion = blast;
        platform::ParticleSystem& fire = Particles(body->gameObject(), "DragonBlast");
        // Unlike the other systems this one plays on awake, at 30 particles a second for its one
        // second. Its object is therefore switched off below, and activating it is enough to start
        // the fire.
        fire.main.playOnAwake = true;
        fire.emission.rateOverTime = 30;
        fire.gameObject().SetActive(false);
        exploder->explosionParticles = &fire.gameObject();
    });
}

// A preview's clip, played once as the preview appears.
void PreviewClip(platform::GameObject& root, float length, std::vector<platform::AnimationEvent> events) {
    auto* clip = root.AddComponent<platform::Animation>();
    platform::AnimationClip preview;
    // The clip is stored and then chosen by this one name, so both uses must stay equal or the
    // preview would have no clip to play.
    preview.name = kPreviewClip;
    preview.length = length;
    preview.events = std::move(events);
    clip->AddClip(std::move(preview));
    clip->clip = kPreviewClip;
}

// Extends the common unit controller with the heroes' states. It relies on that controller's
// layout: an "Idle" state on layer 0, a layer 2 for landings, and eight layers in all, so that the
// one added here gets index 8.
std::shared_ptr<platform::AnimatorController> HeroController() {
    auto c = NewUnitController();
    c->AddParameter(HammerUnitAnimations::kThrowHammer, platform::AnimatorControllerParameterType::Trigger);
    c->AddParameter(HammerUnitAnimations::kHardLanding, platform::AnimatorControllerParameterType::Trigger);
    c->AddState("HardLanding", 1, false, 2);
    // An any-state transition lets the trigger interrupt whatever the layer is playing, with no
    // link needed from each state.
    c->layers[2].anyStateTransitions.push_back(
        {.destinationState = "HardLanding",
         .conditions = {{platform::AnimatorConditionMode::If, HammerUnitAnimations::kHardLanding}}});
    // No transition leads into "Choose", so a script has to play it by name; at its end the hero
    // returns to "Idle".
    c->AddState("Choose", 1, false, 0).transitions.push_back({.destinationState = "Idle", .conditions = {}, .hasExitTime = true});
    // The hammer's swing takes the trigger, then the hero stands again.
    c->AddState(HammerUnitAnimations::kThrowHammer, 0.6f, false, 0)
        .transitions.push_back({.destinationState = "Idle", .conditions = {}, .hasExitTime = true});
    // The trigger and the state share one constant, so renaming it keeps the two in step.
    c->layers[0].anyStateTransitions.push_back(
        {.destinationState = HammerUnitAnimations::kThrowHammer,
         .conditions = {{platform::AnimatorConditionMode::If, HammerUnitAnimations::kThrowHammer}}});
    // A hard level's intro drops the hero in and settles it on a layer of its own.
    c->AddParameter("HardLanding1", platform::AnimatorControllerParameterType::Trigger);
    // Weight 0 keeps the layer from affecting the pose until a script raises it. The literal 8
    // below must be this layer's index, so a layer added to the common controller would shift it.
    c->AddLayer("Intro", 0);
    c->AddState("New State", 1, true, 8);
    c->AddState("HardLanding1", 1, false, 8);
    // No transition here leads out of the landing, so the layer stays in that state once it has
    // played.
    c->layers[8].anyStateTransitions.push_back(
        {.destinationState = "HardLanding1", .conditions = {{platform::AnimatorConditionMode::If, "HardLanding1"}}});
    return c;
}

void RegisterHeroes(platform::World& world) {
    // The hammer hero's spawner refers to this template by the same text in `hitPrefab`, so the
    // two strings must match.
    world.templates().Register("Thunder Spark", [](platform::GameObject& root) {
        root.AddComponent<platform::ParticleSystem>()->main.loop = false;
    });
    world.templates().Register(kHammerHero, [](platform::GameObject& root) {
        Unit(root, 5, WeaponsType::Hammer, Arrowman::AnimationType::Axe);
        root.AddComponent<Keldrath_Game::HeroConfig>();
        auto* man = root.GetComponent<Arrowman>();
        // Replaces the controller that came with the unit, as only this one has the throw trigger
        // that HammerUnitAnimations uses.
        if (platform::GameObject* model = Model(root))
            if (auto* a = model->GetComponent<platform::Animator>()) a->SetRuntimeAnimatorController(HeroController());
        auto* spawner = root.AddComponent<ElectricThunderEffectSpawner>();
        spawner->hitPrefab = "Thunder Spark";
        spawner->blackUnlit = Flat("BlackUnlit", {0, 0, 0, 1});
        spawner->whiteUnlit = Flat("WhiteUnlit", {1, 1, 1, 1});
        auto* held = root.AddComponent<HammerRotationAnimation>();
        held->man = man;
        held->hammer = &Child(root, "HeldHammer", {0.4f, 0.8f, 0}).transform();
        // Euler angles in degrees: the two poses lie 80 degrees apart around z.
        held->activeRotation = {0, 0, 60};
        held->passiveRotation = {0, 0, -20};
        auto* throws = root.AddComponent<HammerUnitAnimations>();
        throws->arrowman = man;
        OnUnitInit(*man, held, &HammerRotationAnimation::Init);
        // The swing as the volley leaves.
        OnSideVolleys(*man, *throws, [throws, ref = platform::Ref<HammerUnitAnimations>(throws)](auto& side) {
            // Subscribes to the start of shooting, not of aiming, so the swing goes with the
            // release.
            side.OnShootStart.Add(throws, [ref] {
                if (ref) ref->TriggerThrowAnimation();
            });
        });
    });
    world.templates().Register(kMageHero, [](platform::GameObject& root) {
        Unit(root, 5, WeaponsType::ExposionOrb, Arrowman::AnimationType::Bow);
        root.AddComponent<Keldrath_Game::HeroConfig>();
        if (platform::GameObject* model = Model(root))
            if (auto* a = model->GetComponent<platform::Animator>()) a->SetRuntimeAnimatorController(HeroController());
        // The orb hangs under this hand point and its glow under the orb, so moving the orb takes
        // the glow along while the hand stays as the place to return to.
        platform::GameObject& hand = Child(root, "OrbHand", {0.4f, 0.9f, 0});
        platform::GameObject& orb = Child(hand, "Orb");
        orb.AddComponent<MagusOrbAnimator>();
        Child(orb, "OrbGlow").AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Flat("Orb", {0.5f, 0.3f, 1, 1}));
        // On the model, beside the animator whose "Choose" it plays.
        platform::GameObject* model = Model(root);
        // Falls back to the root when there is no model, so `mage` is never null and the lines
        // below need no check.
        auto* mage = (model ? *model : root).AddComponent<MageUnitAnimation>();
        mage->orb = &orb.transform();
        mage->startPos = &hand.transform();
        // A child of the root and not of the hand, so the casting point doesn't move with the
        // hand.
        mage->chooseOrbPos = &Child(root, "OrbCast", {0.8f, 2, 0}).transform();
        // The mage raises its hands and the orb rises to the casting point while
        // the side aims; the orb comes back after its volley.
        OnSideVolleys(*root.GetComponent<Arrowman>(), *mage,
                      [mage, ref = platform::Ref<MageUnitAnimation>(mage)](auto& side) {
                          // The two handlers form a pair: the start of aiming sends the orb up and
                          // the end of shooting brings it back. Dropping the second would leave
                          // the orb at the casting point after the first volley.
                          side.OnStartAim.Add(mage, [ref] {
                              if (!ref) return;
                              ref->RiseAnim();
                              ref->AnimateEvent();
                          });
                          side.OnShootEnd.Add(mage, [ref] {
                              if (ref) ref->StopAnimateEvent();
                          });
                      });
    });
    world.templates().Register(kHammerPreview, [](platform::GameObject& root) {
        auto* preview = root.AddComponent<ThorusPreview>();
        // The script gets the transform of an empty object standing 4 units back from the preview,
        // so a shake moves that point.
        preview->camera = &Child(root, "PreviewCamera", {0, 1.5f, -4}).transform();
        // The hammer strikes the ground a second in: the camera shakes.
        PreviewClip(root, 2, {{1, "Shake"}});
    });
    world.templates().Register(kMagePreview, [](platform::GameObject& root) {
        // Sits on the root beside the clip, whose event calls MoveOrb by name; the same pairing
        // holds for ThorusPreview and Shake.
        auto* preview = root.AddComponent<MagusPreview>();
        platform::GameObject& orb = Child(root, "PreviewOrb", {0, 1, 0});
        orb.AddComponent<MagusOrbAnimator>();
        preview->orb = &orb.transform();
        preview->endPos = &Child(root, "PreviewOrbEnd", {0.5f, 1.8f, 0}).transform();
        // The mage lifts its hands half a second in and the orb goes up.
        PreviewClip(root, 2, {{0.5f, "MoveOrb"}});
    });
}

}  // namespace

// Only stores builder functions, so the four calls could run in any order. Names aren't looked up
// first as RegisterSkinTowers does, so a second call on the same world registers them all again.
void RegisterSpecialUnits(platform::World& world) {
    RegisterProjectiles(world);
    RegisterKey(world);
    RegisterShooters(world);
    RegisterHeroes(world);
}

}  // namespace content
