/*
 * Builds the boss battle's objects from simple parts and registers each under a template name:
 * figures for every nation and level, the heroes, the projectiles, the tower archer, the dragon
 * ball and the particle effects. RegisterBossTemplates is the entry point; it stores small builder
 * functions that capture their look, level or colour by value and do the work when given a root.
 * Figure and effect names come from the same tables for registration and for lookup, so the two
 * sides agree. The archer controllers are shared between instances through weak caches.
 */
#include "content/templates/boss_templates.h"

#include <array>
#include <memory>
#include <type_traits>

#include "boss/boss_gameplay_animation_events.h"
#include "boss/boss_gameplay_archer.h"
#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrow_axe.h"
#include "boss/boss_gameplay_arrow_torus_axe.h"
#include "boss/boss_gameplay_boss_dragon_ball.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_player.h"
#include "content/paint.h"
#include "framework/config/e_unit_nation.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/rig.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace content {

namespace {

// One row serves both tables below. For a nation, name is just a part of the template name, joined
// with the level; for a hero it is the whole template name.
struct NationLook {
    EUnitNation nation;
    const char* name;
    platform::Color color;
    BossGameplay_Player::ArrowType small;  // up to level 4
    BossGameplay_Player::ArrowType big;    // from level 5
};

using Type = BossGameplay_Player::ArrowType;
// Every nation whose archers the board can hold, with what its figures throw.
const std::array<NationLook, 6> kNations{{
    {EUnitNation::NoNation, "NoNation", {0.75f, 0.7f, 0.6f, 1}, Type::Small, Type::Big},
    {EUnitNation::Barbarian, "Barbarian", {0.7f, 0.45f, 0.3f, 1}, Type::Axe, Type::Hammer},
    {EUnitNation::Amazon, "Amazon", {0.45f, 0.7f, 0.4f, 1}, Type::Spear, Type::BigSpear},
    {EUnitNation::Viking, "Viking", {0.45f, 0.55f, 0.8f, 1}, Type::Hammer, Type::Axe},
    {EUnitNation::Georgia, "Georgia", {0.8f, 0.35f, 0.35f, 1}, Type::Fork, Type::Fork},
    {EUnitNation::Egipt, "Egipt", {0.85f, 0.75f, 0.35f, 1}, Type::MagicOrb, Type::MagicOrb},
}};

// The heroes' figures, by their template names.
const std::array<NationLook, 2> kHeroes{{
    {EUnitNation::NoNation, kBossHammerHeroTemplate, {0.9f, 0.7f, 0.2f, 1}, Type::Hammer, Type::Hammer},
    {EUnitNation::NoNation, kBossMageHeroTemplate, {0.6f, 0.35f, 0.9f, 1}, Type::MagicOrb, Type::MagicOrb},
}};

// Adds a drawn shape with no collider. The scale is set on the new object itself, so anything
// parented to it would be stretched as well.
platform::GameObject& Box(platform::GameObject& parent, const std::string& name, platform::Vector3 at,
                          platform::Vector3 scale, platform::Color color) {
    platform::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint("Boss " + name, color));
    return o;
}

// The figure's aim: "Aim" draws the bow (its events arm the volley), then it idles.
std::shared_ptr<const platform::AnimatorController> FigureController() {
    // The cache does not keep the controller alive: it lasts while some animator or caller holds
    // it, and the next call after that builds a new one. The shared controller is const because a
    // change would reach every figure.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    std::shared_ptr<const platform::AnimatorController> controller = [] {
        auto c = std::make_shared<platform::AnimatorController>();
        c->AddParameter("Aim", platform::AnimatorControllerParameterType::Trigger);
        c->AddParameter("Throw", platform::AnimatorControllerParameterType::Trigger);
        c->AddState("Idle", 1, true);
        // Both events fall inside the state's 0.8 length. Aim has no transition out of its own, so
        // the figure stays in it until a Throw trigger or a new Aim trigger comes.
        platform::AnimatorState& aim = c->AddState("Aim", 0.8f, false);
        aim.clip.events.push_back({0.1f, "StartAim"});
        aim.clip.events.push_back({0.7f, "AimReady"});
        // Throw returns to Idle by itself once it has played out, with no trigger needed.
        c->AddState("Throw", 0.5f, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
        auto& layer = c->layers.front();
        // Self transition is on, so a new Aim trigger during an aim starts the draw again and its
        // events come again.
        layer.anyStateTransitions.push_back({.destinationState = "Aim",
                                             .conditions = {{platform::AnimatorConditionMode::If, "Aim"}},
                                             .canTransitionToSelf = true});
        // Here self transition is off: a second Throw trigger does not restart a throw that is
        // already playing.
        layer.anyStateTransitions.push_back({.destinationState = "Throw",
                                             .conditions = {{platform::AnimatorConditionMode::If, "Throw"}},
                                             .canTransitionToSelf = false});
        return c;
    }();
    // The static holds just a weak reference, so the local pointer has to keep the controller
    // alive until it is returned.
    cached = controller;
    return controller;
}

void BuildFigure(platform::GameObject& root, const NationLook& look, int level) {
    root.layer = BossGameplay_Manager::LAYER_CHAR;
    auto* figure = root.AddComponent<BossGameplay_Player>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(FigureController());
    root.AddComponent<BossGameplay_AnimationEvents>();
    figure->_playerAnimator = animator;
    // Taken as a unit box, the body spans -1 to 0.6 in height, so the figure's origin is one unit
    // above its feet.
    Box(root, "Body", {0, -0.2f, 0}, {0.8f, 1.6f, 0.6f}, look.color);
    figure->_headTransform = &Box(root, "Head", {0, 0.9f, 0}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.8f, 0.7f, 1}).transform();
    // The bow is an unscaled holder. The stretched shape is a separate child, which keeps the
    // arrow point's offset under the bow in true units.
    platform::GameObject& bow = root.world().CreateObject("Bow", &root.transform());
    bow.transform().SetLocalPosition({0.35f, 0.3f, 0.4f});
    figure->_longbowTransform = &bow.transform();
    platform::GameObject& rest = root.world().CreateObject("ArrowPoint", &bow.transform());
    rest.transform().SetLocalPosition({0, 0, 0.3f});
    // The arrow point is a child of the bow and so follows it as it turns. The same transform is
    // also the default start point, which leaves a way back if the current one is changed.
    figure->_arrowStartPosition = &rest.transform();
    figure->defaultStartPoint = &rest.transform();
    figure->unitWeapon = &Box(root, "Weapon", {0.45f, 0, 0.2f}, {0.15f, 1.2f, 0.15f}, {0.4f, 0.3f, 0.2f, 1});
    figure->bowModel = &Box(bow, "BowModel", {}, {0.1f, 1.4f, 0.1f}, {0.5f, 0.35f, 0.2f, 1});
    // The figure starts with its weapon showing and its bow hidden.
    figure->bowModel->SetActive(false);
    figure->_level = level;
    // A Barbarian throws Axe at level 4 and Hammer from level 5. The heroes are built at level 1,
    // and their two entries are equal, so the level makes no difference to them.
    figure->_arrowType = level >= 5 ? look.big : look.small;
    // Stronger archers hit harder; a volley's projectiles are capped, not its damage.
    figure->_bossDamage = 1;
    // A hit on the head counts double.
    figure->_bossHeadDamage = 2;
    figure->_shootForce = 50;
    figure->_arrowDownForce = 0.5f;
}

// One projectile: a kinematic body with its trigger off, held inactive in its pool.
template <class TArrow>
void BuildProjectile(platform::GameObject& root, platform::Vector3 size, platform::Color color) {
    // TArrow must have the _rigidbody, _trigger and _meshParentTransform fields that are filled in
    // below.
    root.layer = BossGameplay_Manager::LAYER_ARROW;
    auto* body = root.AddComponent<platform::Rigidbody>();
    body->SetMass(0.1f);
    body->SetUseGravity(false);
    // Kinematic and without gravity, the body stays where it is put until code moves it or changes
    // these settings.
    body->SetIsKinematic(true);
    auto* box = root.AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    // A disabled trigger reports no touches, so the projectile hits nothing until the trigger is
    // switched on.
    box->SetEnabled(false);
    auto* arrow = root.AddComponent<TArrow>();
    arrow->_rigidbody = body;
    arrow->_trigger = box;
    platform::GameObject& mesh = root.world().CreateObject("Model", &root.transform());
    mesh.layer = BossGameplay_Manager::LAYER_ARROW;
    // The size goes on the model child and not on the root; a scaled root would apply it to the
    // collider a second time.
    mesh.transform().SetLocalScale(size);
    mesh.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint("BossProjectile", color));
    arrow->_meshParentTransform = &mesh.transform();
    // Decided at compile time, so the other projectile types need no _torusTrigger field. The ring
    // is half as wide again in x: an axe of 0.5 gets a ring of 0.75. The object then carries two
    // BoxColliders, so reach them through the stored pointers and not by a lookup of the type.
    if constexpr (std::is_same_v<TArrow, BossGameplay_Arrow_TorusAxe>) {
        auto* ring = root.AddComponent<platform::BoxCollider>();
        ring->SetSize({size.x * 1.5f, size.y, size.z});
        ring->SetIsTrigger(true);
        ring->SetEnabled(false);
        arrow->_torusTrigger = ring;
    }
    root.SetActive(false);
}

// The position in this list is the index that BossEffectTemplate takes, so reordering it changes
// which effect a caller gets.
constexpr std::array<const char*, 11> kEffects{"BossFxGround",     "BossFxWater",      "BossFxTower",
                                               "BossFxBoss",       "BossFxBossHead",   "BossFxDragonHead",
                                               "BossFxArcherDust", "BossFxTowerBreak", "BossFxBossFall",
                                               "BossFxThunder",    "BossFxDragonBall"};
// Runs parallel to kEffects: entry 3, a dark red, belongs to BossFxBoss. Add, remove or move
// entries in both arrays together.
constexpr std::array<platform::Color, 11> kEffectColors{{{0.6f, 0.5f, 0.35f, 1}, {0.4f, 0.6f, 0.9f, 1},
                                                          {0.7f, 0.7f, 0.7f, 1}, {0.8f, 0.1f, 0.1f, 1},
                                                          {0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.4f, 0.1f, 1},
                                                          {0.7f, 0.6f, 0.5f, 1}, {0.6f, 0.55f, 0.5f, 1},
                                                          {0.5f, 0.45f, 0.4f, 1}, {0.9f, 0.9f, 1, 1},
                                                          {1, 0.5f, 0.1f, 1}}};

// The tower archer's moves: its aim raises the bow and says when it is drawn.
std::shared_ptr<const platform::AnimatorController> TowerArcherController() {
    // Same weak cache as for the figures: shared while in use, built again after the last holder
    // lets go.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    using T = platform::AnimatorControllerParameterType;
    c->AddState("Idle", 1, true);
    platform::AnimatorState& aim = c->AddState("Aim", 0.5f, false);
    aim.clip.events = {{0.1f, "StartAim"}, {0.4f, "AimReady"}};
    // Drawn, it holds the pose: its events come once a shot.
    aim.transitions.push_back({.destinationState = "Drawn", .hasExitTime = true});
    // Drawn is entered when Aim runs out, and it loops without events, so AimReady is not sent
    // again while the archer waits to shoot.
    c->AddState("Drawn", 1, true);
    c->AddState("Victory", 1, true);
    // No trigger or transition made here leads to Die, unlike the states in the loop below.
    c->AddState("Die", 1, false);
    auto& layer = c->layers.front();
    // Each string is both the trigger and the state it leads to, so the two must keep the same
    // name. An Aim trigger during Aim is ignored, but from Drawn it starts a new draw with its
    // events.
    for (const char* trigger : {"Idle", "Aim", "Victory"}) {
        c->AddParameter(trigger, T::Trigger);
        layer.anyStateTransitions.push_back({.destinationState = trigger,
                                             .conditions = {{platform::AnimatorConditionMode::If, trigger}},
                                             .canTransitionToSelf = false});
    }
    cached = c;
    return c;
}

// A small archer in the towers' blue: body, head and bow; its aim point sits
// ahead of its chest, its shot's force grows with the boss's distance.
void BuildTowerArcher(platform::GameObject& root) {
    platform::World& world = root.world();
    auto* archer = root.AddComponent<BossGameplay_Archer>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(TowerArcherController());
    archer->_playerAnimator = animator;
    archer->_hipsRig = root.AddComponent<platform::Rig>();
    // At weight zero the rig does not bend the pose; the aim shows once the weight is raised.
    archer->_hipsRig->weight = 0;
    const auto part = [&](const char* name, platform::Vector3 at, platform::Vector3 size, platform::Color color) -> platform::GameObject& {
        platform::GameObject& o = world.CreateObject(name, &root.transform());
        o.transform().SetLocalPosition(at);
        o.transform().SetLocalScale(size);
        o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint(std::string("Tower Bowman ") + name, color));
        return o;
    };
    // As a unit box the body spans 0 to 1.2 in height, so this archer's origin is at its feet,
    // unlike the figures on the board.
    platform::GameObject& body = part("Body", {0, 0.6f, 0}, {0.6f, 1.2f, 0.4f}, {0.2f, 0.4f, 0.85f, 1});
    // This is the body's renderer alone; a change made through it leaves the head and the bow as
    // they are.
    archer->_archerRenderer = body.GetComponent<platform::MeshRenderer>();
    part("Head", {0, 1.45f, 0}, {0.4f, 0.4f, 0.4f}, {0.9f, 0.75f, 0.6f, 1});
    platform::GameObject& bow = part("Longbow", {0.35f, 0.9f, 0.3f}, {0.08f, 1, 0.08f}, {0.45f, 0.3f, 0.15f, 1});
    archer->_longbowTransform = &bow.transform();
    auto* draw = bow.AddComponent<platform::Animation>();
    platform::AnimationClip clip;
    // The name has to match the clip chosen below, or the bow would have nothing to play. Its
    // length equals that of the Aim state, so bow and archer finish together if started together.
    clip.name = "Draw";
    clip.length = 0.5f;
    draw->AddClip(clip);
    draw->clip = "Draw";
    draw->playAutomatically = false;
    archer->_longbowAnimation = draw;
    // Makes bare markers directly under the root. Under the bow, which is scaled to 0.08 in x and
    // z, their offsets would shrink with it.
    const auto point = [&](const char* name, platform::Vector3 at) -> platform::Transform& {
        platform::GameObject& o = world.CreateObject(name, &root.transform());
        o.transform().SetLocalPosition(at);
        return o.transform();
    };
    archer->_arrowStartPosition = &point("ArrowStart", {0.35f, 0.9f, 0.4f});
    archer->_rigedBoneTransform = &point("Chest", {0, 1, 0});
    archer->_aimTargetTransform = &point("AimTarget", {0, 1, 2});
    // Launch factors by distance, for a shot raised ten units over the boss
    // that comes down on it (its fall pulls at 15 units a second squared).
    archer->_shootForce = 15;
    archer->_arrowDownForce = 1.5f;
    // Each key is distance, factor and two slopes: at 20 the factor is 1.4, at 80 it is 4.3. The
    // zero slopes flatten the curve at each key, so halfway between 10 and 20 it gives the plain
    // average, 1.175.
    archer->_shootForceDistCurve = platform::AnimationCurve(
        {{10, 0.95f, 0, 0}, {20, 1.4f, 0, 0}, {35, 2.0f, 0, 0}, {50, 2.8f, 0, 0}, {80, 4.3f, 0, 0}, {120, 6, 0, 0}});
    // Rises from 1 to 1.15 at 0.3, then drops to 0.05 at the end.
    archer->_diePathCurve = platform::AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.15f, 0, 0}, {1, 0.05f, 0, 0}});
}

}  // namespace

// Viking at level 3 gives "Boss Archer Viking 3". The level is not checked, and a level outside 1
// to kBossFigureLevels gives a name that is not registered here.
std::string BossFigureTemplate(EUnitNation nation, int level) {
    for (const auto& n : kNations)
        if (n.nation == nation) return std::string("Boss Archer ") + n.name + " " + std::to_string(level);
    // A nation missing from the table falls back to the plain archer of the same level.
    return "Boss Archer NoNation " + std::to_string(level);
}

// The index must be from 0 to 10 and is not checked; a negative one turns into a huge position in
// the cast.
std::string BossEffectTemplate(int index) { return kEffects[static_cast<std::size_t>(index)]; }

void RegisterBossTemplates(platform::World& world) {
    // Look and level are captured by value because the builders are kept after the loop has moved
    // on.
    for (const auto& look : kNations)
        for (int level = 1; level <= kBossFigureLevels; ++level)
            world.templates().Register(BossFigureTemplate(look.nation, level),
                                       [look, level](platform::GameObject& root) { BuildFigure(root, look, level); });
    // The heroes throw what they carry beside the board, in their own colours.
    for (const NationLook& hero : kHeroes)
        world.templates().Register(hero.name, [hero](platform::GameObject& root) { BuildFigure(root, hero, 1); });
    const platform::Color wood{0.55f, 0.4f, 0.25f, 1};
    // Both arrow kinds share one class and one colour and differ in size alone, so the size is
    // what tells them apart on screen.
    world.templates().Register(kBossArrowTemplate, [wood](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.08f, 0.08f, 1.0f}, wood);
    });
    world.templates().Register(kBossBigArrowTemplate, [wood](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.14f, 0.14f, 1.6f}, wood);
    });
    world.templates().Register(kBossSpearTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.1f, 0.1f, 1.6f}, {0.6f, 0.6f, 0.65f, 1});
    });
    world.templates().Register(kBossBigSpearTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.16f, 0.16f, 2.2f}, {0.6f, 0.6f, 0.65f, 1});
    });
    world.templates().Register(kBossForkTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.3f, 0.1f, 1.4f}, {0.5f, 0.5f, 0.55f, 1});
    });
    world.templates().Register(kBossAxeTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow_TorusAxe>(r, {0.5f, 0.5f, 0.2f}, {0.55f, 0.55f, 0.6f, 1});
    });
    world.templates().Register(kBossHammerTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow_Axe>(r, {0.45f, 0.45f, 0.3f}, {0.45f, 0.4f, 0.35f, 1});
    });
    world.templates().Register(kBossMagicOrbTemplate, [](platform::GameObject& r) {
        BuildProjectile<BossGameplay_Arrow>(r, {0.35f, 0.35f, 0.35f}, {0.5f, 0.3f, 0.9f, 1});
    });
    world.templates().Register(kBossTowerArcherTemplate, [](platform::GameObject& root) { BuildTowerArcher(root); });
    world.templates().Register(kBossDragonBallTemplate, [](platform::GameObject& root) {
        root.layer = BossGameplay_Manager::LAYER_DRAGON_BALL;
        // The scale also applies to the collider, so the radius of 0.5 below becomes 0.9 in the
        // world.
        root.transform().SetLocalScale({1.8f, 1.8f, 1.8f});
        auto* body = root.AddComponent<platform::Rigidbody>();
        body->SetMass(1);
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        auto* sphere = root.AddComponent<platform::SphereCollider>();
        sphere->SetRadius(0.5f);
        // Unlike the pooled projectiles, the ball keeps its trigger on and its object active as
        // built.
        sphere->SetIsTrigger(true);
        root.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint("BossDragonBall", {1, 0.45f, 0.05f, 1}));
        auto* ball = root.AddComponent<BossGameplay_Boss_DragonBall>();
        ball->_rigidbody = body;
        ball->_collider = sphere;
        // Its launch alone carries it most of the way: slow enough after it to be shot down.
        ball->_flyingSpeed = 4;
    });
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        // Copied out so that the builder holds its own colour and does not depend on the loop
        // index.
        const platform::Color color = kEffectColors[i];
        world.templates().Register(kEffects[i], [color](platform::GameObject& root) {
            auto* ps = root.AddComponent<platform::ParticleSystem>();
            ps->main.duration = 0.6f;
            ps->main.loop = false;
            ps->main.startLifetime = 0.5f;
            ps->main.startSpeed = 3;
            ps->main.startSize = 0.4f;
            ps->main.startColor = color;
            ps->main.maxParticles = 24;
            // The object is switched off when the effect ends and not destroyed, so it can be
            // activated and played again.
            ps->main.stopAction = platform::ParticleSystemStopAction::Disable;
            ps->emission.rateOverTime = 0;
            // With no steady rate, everything comes from one burst of 12 at the start, below the
            // cap of 24. The particles live 0.5, so they are gone before the 0.6 duration is over.
            ps->emission.bursts = {{0, 12, 1, 0.01f}};
        });
    }
}

}  // namespace content
