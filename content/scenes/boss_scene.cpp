/*
 * Sets up a whole boss level in one pass: collision rules, the field, the boss chosen by the
 * level's name, three towers, the cameras, the manager and the fight's canvas. The bosses are put
 * together from coloured boxes by `Bone`, which also enters each body and renderer in the boss's
 * lists, and each gets an animator controller written out in code. `BuildBossFight` ties the parts
 * to one `BossGameplay_Manager`, which stays inactive until its fields are filled. The canvas's
 * listeners reach the level's own screens through `UIManager::Instance`, looked up when they run
 * and tested for null.
 */
#include "battle/bastion/player_bastion.h"
#include "boss/boss_gameplay_aim_button.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_boss_animation_events.h"
#include "boss/boss_gameplay_boss_bone.h"
#include "boss/boss_gameplay_boss_dragon.h"
#include "boss/boss_gameplay_boss_france.h"
#include "boss/boss_gameplay_boss_jenie.h"
#include "boss/boss_gameplay_boss_laser_man.h"
#include "boss/boss_gameplay_laser.h"
#include "boss/boss_gameplay_thunderstorm.h"
#include "boss/boss_gameplay_france_right_hand_events.h"
#include "battle/units/dragon_animations.h"
#include "boss/boss_gameplay_level_settings.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_tower.h"
#include "boss/boss_gameplay_tower_jenie.h"
#include "boss/boss_gameplay_ui_manager.h"
#include "boss/boss_level_manager.h"
#include "content/paint.h"
#include "content/scenes/boss_scene.h"
#include "content/templates/boss_templates.h"
#include "content/templates/level_canvas.h"
#include "framework/level_end/ui_manager.h"
#include "level_ui/level_end/ui_roulette_chance.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/look_at_ik.h"
#include "platform/ui/text_anchor.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "content/ui_look.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include <memory>
#include <type_traits>
#include <string>

namespace content {

namespace {

using M = BossGameplay_Manager;

// Where the fight stands: the board at the origin, the field along +z.
constexpr platform::Vector3 kBossStart{2, 0, 80};
// The towers stand in a row at z = 30, 18 apart. The middle one, at x = 2, is straight ahead of a
// walker that starts at `kBossStart`, 50 farther out.
constexpr float kTowerRow = 30;
constexpr float kTowerXs[] = {-16, 2, 20};
// Panels dark enough under white text (contrast well above 4.5).
constexpr platform::Color kPanel{0.08f, 0.09f, 0.14f, 0.88f};
constexpr platform::Color kButton{0.12f, 0.36f, 0.2f, 1};
constexpr platform::Color kText{1, 1, 1, 1};

// The scale sits on the object itself, so whatever is hung on a box later is moved and stretched
// by it too. Offsets given to children of a head are therefore multiples of the head's size, not
// world units.
platform::GameObject& Box(platform::Scene& scene, const std::string& name, platform::Transform* parent,
                          platform::Vector3 at, platform::Vector3 scale, platform::Color color) {
    platform::GameObject& o = scene.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    o.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Paint("Boss " + name, color));
    return o;
}

// An empty object that marks a place and a direction. Without a parent the values are world ones;
// with a parent they are local, and a scaled parent scales the position.
platform::Transform& Point(platform::Scene& scene, const std::string& name, platform::Vector3 at,
                           platform::Vector3 euler, platform::Transform* parent = nullptr) {
    platform::GameObject& o = scene.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    return o.transform();
}

// The pain states both walking bosses play and the twelve triggers they answer, each from any state.
void AddPainsAndTriggers(platform::AnimatorController& c) {
    using T = platform::AnimatorControllerParameterType;
    // A pain lasts 0.8 and raises `HitFinished` at 0.75, just before the exit transition returns
    // to `Idle`. The event has to stay inside the state: a boss that waits for it would otherwise
    // hang in its pain.
    for (const char* pain : {"HeadHit", "LeftHandHit", "RightHandHit", "LeftLegHit", "RightLegHit"}) {
        platform::AnimatorState& s = c.AddState(pain, 0.8f, false);
        s.clip.events.push_back({0.75f, "HitFinished"});
        s.transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    }
    auto& layer = c.layers.front();
    for (const char* trigger : {"Idle", "Walk", "TurnRight", "TurnLeft", "Attack", "AttackV2", "AttackLeg", "HeadHit",
                                "LeftHandHit", "RightHandHit", "LeftLegHit", "RightLegHit"}) {
        // Trigger and destination state share one name, so each name in the list needs a state.
        // The five pains come from the loop above; the other seven have to be added by the calling
        // controller. `canTransitionToSelf` is off so that a repeated trigger does not restart the
        // state already playing.
        c.AddParameter(trigger, T::Trigger);
        layer.anyStateTransitions.push_back({.destinationState = trigger,
                                             .conditions = {{platform::AnimatorConditionMode::If, trigger}},
                                             .canTransitionToSelf = false});
    }
}

// The boss's moves: its walk and turns come from root motion; its attacks and
// pains end with the events its decisions wait for.
// `laser`: the laser man's beam attack as well, its beam lit half a second in.
std::shared_ptr<const platform::AnimatorController> BossController(bool laser = false) {
    // The weak pointers let bosses share one controller without keeping it alive: once the last
    // owner lets go, `lock()` gives null and the next call builds a new one. The laser man has a
    // cache of his own because his controller has one state more; with a single cache the first
    // boss built would decide for both kinds.
    static std::weak_ptr<const platform::AnimatorController> cachedPlain, cachedLaser;
    auto& cached = laser ? cachedLaser : cachedPlain;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    using T = platform::AnimatorControllerParameterType;
    // `WalkSpeed` and `AttackSpeed` are named again below as the speed parameters of the walk and
    // attack states, so a new name has to be changed in both places.
    for (const char* f : {"WalkSpeed", "AttackSpeed", "LeftLegHitVariant", "RightLegHitVariant"}) c->AddParameter(f, T::Float);
    c->AddState("Idle", 1, true);
    // No transition leads into the roar, as it is not among the triggers: it starts only when
    // something plays it by this exact name, space included, and then falls back to `Idle`.
    c->AddState("Boss Roaring", 2, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    platform::AnimatorState& walk = c->AddState("Walk", 1, true);
    // The walk moves the boss along its own +z. This works only with `applyRootMotion` on, which
    // `AddBoss` sets; without it the legs would go and the boss would stand still.
    walk.rootVelocity = {0, 0, 3};
    walk.speedParameter = "WalkSpeed";
    walk.clip.events.push_back({0.5f, "StepDown"});
    // The two turns differ only in the sign of the yaw, so the same angle takes equally long
    // either way.
    c->AddState("TurnRight", 1, true).rootAngularVelocity = {0, 60, 0};
    c->AddState("TurnLeft", 1, true).rootAngularVelocity = {0, -60, 0};
    for (const char* attack : {"Attack", "AttackV2", "AttackLeg"}) {
        // At normal speed an attack lasts 2: the blow comes at 1.0, `AttackEnd` at 1.9, then the
        // exit to `Idle`. `AttackEnd` lies inside the state so that it is raised before the exit.
        // The three attacks share this timing and differ here by name alone.
        platform::AnimatorState& s = c->AddState(attack, 2, false);
        s.speedParameter = "AttackSpeed";
        s.clip.events.push_back({1.0f, "Attack"});
        s.clip.events.push_back({1.9f, "AttackEnd"});
        s.transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    }
    AddPainsAndTriggers(*c);
    if (laser) {
        // Looped and without an exit transition, unlike the other attacks, so the beam goes on
        // until another trigger takes over. Its own trigger is added here because the shared list
        // does not hold it.
        c->AddState("LaserAttack", 1, true).clip.events.push_back({0.5f, "LaserAttackBegin"});
        c->AddParameter("LaserAttack", T::Trigger);
        c->layers.front().anyStateTransitions.push_back({.destinationState = "LaserAttack",
                                             .conditions = {{platform::AnimatorConditionMode::If, "LaserAttack"}},
                                             .canTransitionToSelf = false});
    }
    // Stored only once it is complete. From here on it is shared, and it is handed out as const so
    // that no boss changes it for the others.
    cached = c;
    return c;
}

// Makes one body part: a box on the ragdoll layer with a collider, a body and a
// `BossGameplay_BossBone`. The body is kinematic, so the part stays fixed to the model and follows
// its moves until something releases it. Returns the collider, which the callers store as the
// head, a hand or a leg where the boss needs to know the part.
platform::Collider& Bone(platform::Scene& scene, BossGameplay_Boss& boss, platform::Transform& model,
                         const std::string& name, platform::Vector3 at, platform::Vector3 scale, platform::Color color) {
    platform::GameObject& part = Box(scene, name, &model, at, scale, color);
    part.layer = M::LAYER_RAGDOLL;
    auto* box = part.AddComponent<platform::BoxCollider>();
    auto* body = part.AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(20);
    part.AddComponent<BossGameplay_BossBone>();
    boss._ragdollRigidbodies.emplace_back(body);
    if (auto* r = part.GetComponent<platform::MeshRenderer>()) boss._meshRenderer.emplace_back(r);
    return *box;
}

// A walking boss's looks: its name, its skin and its trunk.
struct WalkerLook {
    const char* name;
    platform::Color skin, trunk;
    platform::Vector3 start = kBossStart;
};
// Neither look gives a start, so both take `kBossStart` from the member's default. The last
// region's two bosses fight together and so name places of their own.
constexpr WalkerLook kGiant{"Boss Giant", {0.42f, 0.5f, 0.3f, 1}, {0.5f, 0.3f, 0.25f, 1}};
constexpr WalkerLook kGenie{"Boss Genie", {0.25f, 0.45f, 0.85f, 1}, {0.55f, 0.2f, 0.6f, 1}};
// Its health bar, a world canvas over it, carried by `parent`.
void AddHealthBar(platform::Scene& scene, BossGameplay_Boss& boss, platform::Transform& parent, float height) {
    platform::GameObject& bar = scene.CreateObject("BossHealthBar", &parent);
    auto& barRect = *bar.AddComponent<platform::RectTransform>();
    // Laid out in canvas units and then shrunk: 400 by 44 at a scale of 0.02 makes a bar 8 wide
    // and 0.88 high in the world.
    barRect.SetSizeDelta({400, 44});
    bar.transform().SetLocalPosition({0, height, 0});
    bar.transform().SetLocalScale({0.02f, 0.02f, 0.02f});
    bar.AddComponent<platform::Canvas>()->renderMode = platform::Canvas::RenderMode::WorldSpace;
    boss._hpCanvasGroup = bar.AddComponent<platform::CanvasGroup>();
    // Each fill is 392 by 36 on a back of 400 by 44, which leaves a dark edge of 4 all round. The
    // image type is `Filled`, so the bar is shortened by its fill amount and not by its size.
    auto fill = [&](const char* name, platform::Color color) {
        platform::RectTransform& r = platform::ui::CreateRect(name, barRect, {}, {392, 36});
        auto* image = r.gameObject().AddComponent<platform::Image>();
        image->color = color;
        image->type = platform::Image::Type::Filled;
        image->fillMethod = platform::Image::FillMethod::Horizontal;
        return image;
    };
    platform::RectTransform& back = platform::ui::CreateRect("Back", barRect, {}, {400, 44});
    back.gameObject().AddComponent<platform::Image>()->color = {0.05f, 0.05f, 0.05f, 0.9f};
    // White is made first and lies under the red, so it shows only where the red's fill is the
    // shorter of the two.
    boss._hpWhiteImage = fill("White", {1, 1, 1, 1});
    boss._hpRedImage = fill("Red", {0.85f, 0.1f, 0.1f, 1});
}

// The last region's two: the laser man on the right, a giant on the left.
constexpr WalkerLook kLaserMan{"Boss Laser Man", {0.6f, 0.62f, 0.68f, 1}, {0.3f, 0.32f, 0.4f, 1}, {16, 0, 82}};
constexpr WalkerLook kDesertGiant{"Boss Giant", {0.62f, 0.5f, 0.3f, 1}, {0.45f, 0.3f, 0.2f, 1}, {-14, 0, 86}};

// Builds the body that the giants, the genie and the laser man share; `TBoss` picks the component
// class and with it the behaviour. The numbers set here are common starting values. Callers change
// them on the returned boss, as `AddGenie` does when it replaces the 85 health points with 70.
template <class TBoss = BossGameplay_Boss>
TBoss& AddBoss(platform::Scene& scene, platform::Transform& root, const WalkerLook& look = kGiant) {
    platform::GameObject& object = scene.CreateObject(look.name, &root);
    object.transform().SetPosition(look.start);
    // Turned half round to face the towers and the board. This mirrors the sides as the camera
    // sees them: the left leg at local x = -1.3 stands at world x = 3.3 for a boss that starts at
    // x = 2.
    object.transform().SetEulerAngles({0, 180, 0});
    auto* boss = object.AddComponent<TBoss>();
    boss->_healthPoints = 85;
    boss->_walkSpeed = 1;
    boss->_distanceToTower = 6;
    boss->_painImmune = true;
    boss->_painImmuneDuration = 4;
    boss->_deadBossColor = {0.5f, 0.5f, 0.5f, 1};
    platform::GameObject& model = scene.CreateObject("BossModel", &object.transform());
    auto* animator = model.AddComponent<platform::Animator>();
    // The test is for exactly this class: a class derived from the laser man would get the plain
    // controller, without the beam attack.
    animator->SetRuntimeAnimatorController(BossController(std::is_same_v<TBoss, BossGameplay_Boss_LaserMan>));
    animator->applyRootMotion = true;
    // The receiver of the animation events sits on the animator's own object and holds a pointer
    // to the boss, which is on the parent object.
    model.AddComponent<BossGameplay_BossAnimationEvents>()->_bossGameplayBoss = boss;
    boss->_animator = animator;
    boss->_charTransform = &model.transform();
    const platform::Color skin = look.skin;
    // The parts stack up from the ground: legs from 0 to 5, the spine from 5 to 10, the head
    // centred at 11 and reaching 12.1. The health bar's 14 leaves room above that, so a taller
    // head needs a higher bar.
    boss->_leftLegCollider = &Bone(scene, *boss, model.transform(), "LeftLeg", {-1.3f, 2.5f, 0}, {1.5f, 5, 1.5f}, skin);
    boss->_rightLegCollider = &Bone(scene, *boss, model.transform(), "RightLeg", {1.3f, 2.5f, 0}, {1.5f, 5, 1.5f}, skin);
    Bone(scene, *boss, model.transform(), "Spine", {0, 7.5f, 0}, {4, 5, 2.5f}, look.trunk);
    // Found by name among the model's children, so it has to follow the `Bone` call that makes the
    // part, and the two names have to agree. The head is found the same way below.
    boss->_middleSpineTransform = model.transform().Find("Spine");
    boss->_leftHandCollider = &Bone(scene, *boss, model.transform(), "LeftHand", {-2.9f, 7.3f, 0}, {1.2f, 4.6f, 1.2f}, skin);
    boss->_rightHandCollider = &Bone(scene, *boss, model.transform(), "RightHand", {2.9f, 7.3f, 0}, {1.2f, 4.6f, 1.2f}, skin);
    boss->_headCollider = &Bone(scene, *boss, model.transform(), "Head", {0, 11, 0}, {2.2f, 2.2f, 2.2f}, skin);
    boss->_headTransform = model.transform().Find("Head");

    // The health bar over its head, a world canvas turned to the camera.
    AddHealthBar(scene, *boss, object.transform(), 14);
    return *boss;
}

// The dragon's moves: it hovers, opens its head to breathe and jerks back
// when hit; its flight is its own, not the animation's.
std::shared_ptr<const platform::AnimatorController> DragonController() {
    // Cached as in `BossController`: shared while a dragon holds it and built again after that.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    using T = platform::AnimatorControllerParameterType;
    c->AddState("Idle", 1, true);
    c->AddState("Boss Roaring", 2, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    // No exit transition, so the head stays open when the clip is over until the `Idle` or
    // `HeadHit` trigger moves it on. The pain below does return by itself.
    c->AddState("OpenHead", 1.5f, false);
    c->AddState("HeadHit", 0.8f, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    auto& layer = c->layers.front();
    for (const char* trigger : {"Idle", "OpenHead", "HeadHit"}) {
        c->AddParameter(trigger, T::Trigger);
        layer.anyStateTransitions.push_back({.destinationState = trigger,
                                             .conditions = {{platform::AnimatorConditionMode::If, trigger}},
                                             .canTransitionToSelf = false});
    }
    cached = c;
    return c;
}

// The dragon of "Level Boss 2": a body, two wings and a tail that waves,
// flying a loop high over the far field, its head turned to the towers.
BossGameplay_Boss_Dragon& AddDragon(platform::Scene& scene, platform::Transform& root) {
    platform::GameObject& object = scene.CreateObject("Boss Dragon", &root);
    // Only the facing is set. There is no start position as the walkers have; the places the
    // dragon flies through are the path points below.
    object.transform().SetEulerAngles({0, 180, 0});
    auto* boss = object.AddComponent<BossGameplay_Boss_Dragon>();
    boss->_healthPoints = 85;
    boss->_flyingSpeed = 2.5f;
    boss->_headRotationSpeed = 120;
    boss->_attackInterval = 6;
    // Templates are looked up by name at build time, so the boss templates have to be registered
    // in the world before the fight is built.
    boss->_dragonBall = scene.world().templates().Find(kBossDragonBallTemplate);
    // A flat loop across the far field, where the aim view sees all of it.
    boss->_pathPoints = {{-14, 15, 72}, {0, 17, 76}, {16, 15, 72}, {18, 13, 64}, {2, 12, 60}, {-16, 13, 64}};
    platform::GameObject& model = scene.CreateObject("BossModel", &object.transform());
    auto* animator = model.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(DragonController());
    model.AddComponent<BossGameplay_BossAnimationEvents>()->_bossGameplayBoss = boss;
    boss->_animator = animator;
    boss->_charTransform = &model.transform();
    const platform::Color scales{0.55f, 0.16f, 0.12f, 1};
    const platform::Color belly{0.8f, 0.55f, 0.25f, 1};
    // One box serves as `_headCollider` and as the single entry of `_headColliders`. Its centre is
    // 4.6 ahead of the body's, whose box ends at 3, so the head stands clear in front and can be
    // hit by itself.
    platform::Collider& head = Bone(scene, *boss, model.transform(), "Head", {0, 1.2f, 4.6f}, {2.2f, 2, 3}, scales);
    boss->_headColliders = {&head};
    boss->_headCollider = &head;
    boss->_headTransform = model.transform().Find("Head");
    Bone(scene, *boss, model.transform(), "Spine", {0, 0, 0}, {3.2f, 2.6f, 6}, belly);
    boss->_middleSpineTransform = model.transform().Find("Spine");
    Bone(scene, *boss, model.transform(), "LeftWing", {-4.6f, 0.6f, 0.5f}, {6, 0.4f, 3.4f}, scales);
    Bone(scene, *boss, model.transform(), "RightWing", {4.6f, 0.6f, 0.5f}, {6, 0.4f, 3.4f}, scales);
    auto* tail = model.AddComponent<Dragon::DragonAnimations>();
    for (int i = 0; i < 4; ++i) {
        // The segments taper and touch: the sizes run 2, 1.65, 1.3 and 0.95, and the centres 4.2,
        // 6.4, 8.6 and 10.8 behind the body. The step of 2.2 equals each segment's length, so the
        // two numbers have to change together.
        const float size = 2 - 0.35f * static_cast<float>(i);
        Bone(scene, *boss, model.transform(), "Tail " + std::to_string(i + 1), {0, 0, -4.2f - 2.2f * static_cast<float>(i)},
             {size, size, 2.2f}, scales);
        // Entered from the body outward, so the order in `bones` is the order along the tail.
        tail->bones.emplace_back(model.transform().Find("Tail " + std::to_string(i + 1)));
    }
    tail->speed = 3;
    tail->frequancy = 3;
    tail->maxY = 0.6f;
    boss->_dragonAnimations = tail;
    // The ball leaves the head's back, toward the tower it looks away from.
    // (The head's box scales what hangs on it.)
    boss->_spawnBallPoint = &Point(scene, "BallSpawn", {0, 0, -0.7f}, {}, boss->_headTransform.get());
    // The head's box is 3 deep, so -0.55 puts the flame 1.65 behind its centre, just outside the
    // back face at 1.5. The ball's point at -0.7 lies farther out, at 2.1.
    platform::GameObject& flame = scene.CreateObject("Flame", boss->_headTransform.get());
    flame.transform().SetLocalPosition({0, 0, -0.55f});
    auto* fire = flame.AddComponent<platform::ParticleSystem>();
    // One burst that code has to start, since it neither loops nor plays on awake. In 0.7 at a
    // rate of 40 it gives about 28 particles, inside the limit of 30; a longer burst needs a
    // higher limit.
    fire->main.duration = 0.7f;
    fire->main.loop = false;
    fire->main.playOnAwake = false;
    fire->main.startLifetime = 0.4f;
    fire->main.startSpeed = 6;
    fire->main.startSize = 0.6f;
    fire->main.startColor = {1, 0.6f, 0.1f, 1};
    fire->main.maxParticles = 30;
    fire->emission.rateOverTime = 40;
    boss->_flameParticle = fire;
    AddHealthBar(scene, *boss, object.transform(), 4.5f);
    return *boss;
}

// The rider's moves: the horse carries it, so none of them moves it; its
// strike's events come from its right hand, its pains end with "HitFinished".
std::shared_ptr<const platform::AnimatorController> RiderController() {
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    using T = platform::AnimatorControllerParameterType;
    for (const char* f : {"WalkSpeed", "AttackSpeed", "LeftLegHitVariant", "RightLegHitVariant"}) c->AddParameter(f, T::Float);
    c->AddState("Idle", 1, true);
    c->AddState("Boss Roaring", 2, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    // The walk and the turns have to exist because `AddPainsAndTriggers` points triggers at them,
    // but unlike the walkers' they carry no root motion. A velocity here would slide the rider off
    // the horse if root motion were turned on.
    c->AddState("Walk", 1, true);
    c->AddState("TurnRight", 1, true);
    c->AddState("TurnLeft", 1, true);
    // These states raise no events of their own: `Attack` and `AttackEnd` come from the hand's
    // `Strike` clip, which has the same length of 2. Events here as well would announce each blow
    // twice.
    for (const char* attack : {"Attack", "AttackV2", "AttackLeg"})
        c->AddState(attack, 2, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    AddPainsAndTriggers(*c);
    cached = c;
    return c;
}

// The horse's moves: its walk carries the rider; it turns by the rider's code.
std::shared_ptr<const platform::AnimatorController> HorseController() {
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    using T = platform::AnimatorControllerParameterType;
    c->AddState("Idle", 1, true);
    c->AddState("Walk", 1, true).rootVelocity = {0, 0, 2.6f};
    c->AddState("Turn", 1, true);
    c->AddState("Attack", 1.2f, false).transitions.push_back({.destinationState = "Idle", .hasExitTime = true});
    // There is no exit, so the horse stays in its last pose; of these states only `Attack` returns
    // to `Idle` by itself.
    c->AddState("Death", 1, false);
    auto& layer = c->layers.front();
    for (const char* trigger : {"Idle", "Walk", "Turn", "Attack", "Death"}) {
        c->AddParameter(trigger, T::Trigger);
        layer.anyStateTransitions.push_back({.destinationState = trigger,
                                             .conditions = {{platform::AnimatorConditionMode::If, trigger}},
                                             .canTransitionToSelf = false});
    }
    cached = c;
    return c;
}

// The horse rider of "Level Boss 3": a knight on a horse, with a lance arm.
BossGameplay_Boss_France& AddHorseRider(platform::Scene& scene, platform::Transform& root) {
    platform::GameObject& object = scene.CreateObject("Boss Horse Rider", &root);
    object.transform().SetPosition(kBossStart);
    object.transform().SetEulerAngles({0, 180, 0});
    auto* boss = object.AddComponent<BossGameplay_Boss_France>();
    boss->_healthPoints = 60;
    boss->_distanceToTower = 8;
    boss->_attackStateHorseIdleDist = 6.5f;
    boss->_horseTurnSpeed = 60;
    boss->_painImmune = true;
    boss->_painImmuneDuration = 4;
    // Three levels: the boss object, the horse under it, and the rider's model under the horse.
    // Root motion is switched on for the horse's animator alone, so the horse moves away from the
    // outer object and takes the rider along. What has to travel with them, such as the health
    // bar, hangs on the horse.
    platform::GameObject& horse = scene.CreateObject("Horse", &object.transform());
    auto* horseAnimator = horse.AddComponent<platform::Animator>();
    horseAnimator->SetRuntimeAnimatorController(HorseController());
    horseAnimator->applyRootMotion = true;
    boss->_horseAnimator = horseAnimator;
    boss->_horseTransform = &horse.transform();
    const platform::Color coat{0.35f, 0.22f, 0.12f, 1};
    Bone(scene, *boss, horse.transform(), "HorseBody", {0, 3.2f, 0}, {2.2f, 2.2f, 5.4f}, coat);
    Bone(scene, *boss, horse.transform(), "HorseHead", {0, 5, 3.4f}, {1.2f, 2.6f, 1.6f}, coat);
    // The horse's legs fill the fields that hold a walker's own legs, one box for each side's
    // pair.
    boss->_leftLegCollider = &Bone(scene, *boss, horse.transform(), "HorseLeftLegs", {-0.8f, 1.1f, 0}, {0.6f, 2.2f, 4.6f}, coat);
    boss->_rightLegCollider = &Bone(scene, *boss, horse.transform(), "HorseRightLegs", {0.8f, 1.1f, 0}, {0.6f, 2.2f, 4.6f}, coat);
    platform::GameObject& model = scene.CreateObject("BossModel", &horse.transform());
    // The horse's body is centred at 3.2 and 2.2 high, so its back is at 4.3, where the rider's
    // model begins. A taller horse needs a higher rider.
    model.transform().SetLocalPosition({0, 4.3f, -0.4f});
    auto* animator = model.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(RiderController());
    model.AddComponent<BossGameplay_BossAnimationEvents>()->_bossGameplayBoss = boss;
    boss->_animator = animator;
    boss->_charTransform = &model.transform();
    const platform::Color steel{0.55f, 0.58f, 0.66f, 1};
    const platform::Color cloth{0.2f, 0.25f, 0.6f, 1};
    Bone(scene, *boss, model.transform(), "Spine", {0, 2.2f, 0}, {2.2f, 3, 1.5f}, cloth);
    boss->_middleSpineTransform = model.transform().Find("Spine");
    boss->_headCollider = &Bone(scene, *boss, model.transform(), "Head", {0, 4.5f, 0}, {1.4f, 1.4f, 1.4f}, steel);
    boss->_headTransform = model.transform().Find("Head");
    boss->_leftHandCollider = &Bone(scene, *boss, model.transform(), "LeftHand", {-1.5f, 2.4f, 0}, {0.7f, 2.6f, 0.7f}, steel);
    // The right hand is also the lance: 4.2 long and centred 0.6 ahead, it reaches 2.7 in front of
    // the rider.
    boss->_rightHandCollider = &Bone(scene, *boss, model.transform(), "RightHand", {1.5f, 2.4f, 0.6f}, {0.7f, 0.7f, 4.2f}, steel);
    // The strike is the right hand's: its events wreck the tower.
    platform::GameObject& hand = boss->_rightHandCollider->gameObject();
    auto* strike = hand.AddComponent<platform::Animation>();
    platform::AnimationClip clip;
    clip.name = "Strike";
    clip.length = 2;
    // The same times as in the walkers' attack states, the blow at 1.0 and the end at 1.9, both
    // inside the clip's length of 2.
    clip.events = {{1.0f, "Attack"}, {1.9f, "AttackEnd"}};
    strike->AddClip(clip);
    strike->clip = "Strike";
    // The strike waits for the boss to play it; started by itself, it would raise an attack as
    // soon as the rider appeared.
    strike->playAutomatically = false;
    boss->_attackRightHandAnimation = strike;
    // Sits on the hand beside the `Animation` whose events it takes, and passes them to the boss.
    hand.AddComponent<BossGameplay_FranceRightHandEvents>()->_receiver = boss;
    auto* look = model.AddComponent<platform::LookAtIK>();
    // At weight 0 the look-at has no effect, so the pose is the animation's own until the weight
    // is raised.
    look->weight = 0;
    boss->_lookAtIK = look;
    // Without a parent this is a world place: (2, 4, 70), ten in front of the rider's start on the
    // side of the towers. It does not follow the rider, so a new direction means moving the point.
    boss->_lookAtTargetTransform = &Point(scene, "LookAtTarget", kBossStart + platform::Vector3{0, 4, -10}, {});
    look->target = boss->_lookAtTargetTransform;
    AddHealthBar(scene, *boss, horse.transform(), 11);
    return *boss;
}

// The genie of "Level Boss 4": a blue giant whose blow carries a wind from
// its mouth toward the tower it takes away.
BossGameplay_Boss_Jenie& AddGenie(platform::Scene& scene, platform::Transform& root) {
    // The pivot below needs the head's transform, so the common body has to be complete before the
    // wind is added.
    auto& genie = AddBoss<BossGameplay_Boss_Jenie>(scene, root, kGenie);
    genie._healthPoints = 70;
    platform::Transform& pivot = Point(scene, "WindPivot", {0, 0, 0}, {}, genie.GetHeadTransform());
    platform::GameObject& wind = scene.CreateObject("Wind", &pivot);
    // The head's scale of 2.2 applies: 0.6 becomes 1.32, just in front of the face at 1.1.
    wind.transform().SetLocalPosition({0, 0, 0.6f});
    auto* ps = wind.AddComponent<platform::ParticleSystem>();
    // Loops but does not start by itself, so the wind blows from a call to play until a call to
    // stop. At a rate of 50 and a lifetime of 0.8 about 40 particles live at once, under the limit
    // of 60.
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 14;
    ps->main.startSize = 0.9f;
    ps->main.startColor = {0.85f, 0.92f, 1, 0.8f};
    ps->main.maxParticles = 60;
    ps->emission.rateOverTime = 50;
    genie._windParticles = ps;
    return genie;
}

// The laser man of "Level Boss 5": a grey giant with a beam from its eye.
BossGameplay_Boss_LaserMan& AddLaserMan(platform::Scene& scene, platform::Transform& root) {
    auto& man = AddBoss<BossGameplay_Boss_LaserMan>(scene, root, kLaserMan);
    man._healthPoints = 45;
    // The eye is a child of the head, whose scale of 2.2 makes this offset 0.22 up and 1.21 ahead,
    // just outside the face. As the head turns, the beam's origin turns with it.
    man._laserOriginPosition = &Point(scene, "LaserEye", {0, 0.1f, 0.55f}, {}, man.GetHeadTransform());
    // The beam hangs on the boss's object and not on the head, so the head's scale does not reach
    // it or the hit effect below.
    platform::GameObject& beamObject = scene.CreateObject("LaserBeam", &man.transform());
    auto* line = beamObject.AddComponent<platform::LineRenderer>();
    line->startWidth = 0.35f;
    // Two points make one straight line: the beam's start and its end.
    line->SetPositionCount(2);
    // A copy of the painted material, so that a change made to the beam's material stays with this
    // beam and does not touch the one `Paint` returned.
    line->SetSharedMaterial(std::make_shared<platform::Material>(*Paint("Boss LaserBeam", {1, 0.15f, 0.1f, 1})));
    auto* beam = beamObject.AddComponent<BossGameplay_Laser>();
    platform::GameObject& burn = scene.CreateObject("LaserHit", &beamObject.transform());
    auto* sparks = burn.AddComponent<platform::ParticleSystem>();
    // The sparks wait to be played. With a rate of 40 and a lifetime of 0.4 about 16 are alive at
    // once, well inside the limit of 30.
    sparks->main.playOnAwake = false;
    sparks->main.startLifetime = 0.4f;
    sparks->main.startSpeed = 4;
    sparks->main.startSize = 0.5f;
    sparks->main.startColor = {1, 0.7f, 0.2f, 1};
    sparks->main.maxParticles = 30;
    sparks->emission.rateOverTime = 40;
    beam->HitEffect = &burn.transform();
    man._bossGameplayLaser = beam;
    platform::GameObject& model = man.CharTransform()->gameObject();
    auto* look = model.AddComponent<platform::LookAtIK>();
    // Off at first, like the horse rider's: the head follows the target only once the weight is
    // raised.
    look->weight = 0;
    man._lookAtIK = look;
    man._lookAtTargetTransform = &Point(scene, "LaserLookAt", man._startPosition, {});
    look->target = man._lookAtTargetTransform;
    return man;
}

// `charLayer`: the tower's body lies on the characters' layer, where a fire
// ball finds it (the projectiles pass it and meet its parts).
// `blown`: a genie tower, of many small parts that leave one by one.
void AddTower(platform::Scene& scene, platform::Transform& root, int index, float x, bool charLayer, bool blown) {
    platform::GameObject& object = scene.CreateObject("Tower " + std::to_string(index + 1), &root);
    // Only the root gets this layer, as it carries the one large collider. The parts below are
    // objects of their own with their own layer.
    if (charLayer) object.layer = M::LAYER_CHAR;
    object.transform().SetPosition({x, 0, kTowerRow});
    BossGameplay_Tower* tower = blown ? object.AddComponent<BossGameplay_Tower_Jenie>() : object.AddComponent<BossGameplay_Tower>();
    // Low enough that the volleys fly over it.
    const platform::Color stone{0.55f, 0.52f, 0.48f, 1};
    // The whole tower is one box of 4 by 3.5 by 4 that stands on the ground, its centre at half
    // its height. The collider below repeats these numbers, so the two have to change together.
    tower->_towerModel = &Box(scene, "TowerModel", &object.transform(), {0, 1.75f, 0}, {4, 3.5f, 4}, stone);
    auto* body = object.AddComponent<platform::BoxCollider>();
    body->SetSize({4, 3.5f, 4});
    body->SetCenter({0, 1.75f, 0});
    tower->_charCollider = body;
    // Index 1 is the middle tower, the one `kTowerXs` puts in front of the boss's start. It alone
    // is marked for the leg attack.
    tower->_legAttack = index == 1;
    // Two archers on the side towers, three on the middle one, along its top.
    platform::GameObject& places = scene.CreateObject("ArcherPlaces", &object.transform());
    tower->_archersCount = index == 1 ? 3 : 2;
    for (int i = 0; i < tower->_archersCount; ++i) {
        // Centres the places on the tower: three archers get -1, 0 and 1, two get -0.5 and 0.5.
        // Times 1.2 that is x = -1.2, 0, 1.2 or -0.6, 0.6. The height of 3.5 is the tower's top,
        // and z = 0.8 moves them to the edge that faces the boss.
        const float along = static_cast<float>(i) - 0.5f * static_cast<float>(tower->_archersCount - 1);
        Point(scene, "ArcherPlace " + std::to_string(i + 1), {along * 1.2f, 3.5f, 0.8f}, {}, &places.transform());
    }
    tower->_archersPositionsParent = &places.transform();
    tower->_archerTemplate = scene.world().templates().Find(kBossTowerArcherTemplate);
    // Each shot a small help beside the volleys.
    tower->_archersDamage = 0.1f;
    platform::GameObject& parts = scene.CreateObject("TowerParts", &object.transform());
    tower->_partsParent = &parts.transform();
    // Eight blocks; a genie tower's 120 bricks, four by five in six rows.
    const int count = blown ? 120 : 8;
    // The index is split into column, depth and row. Brick 27 has column 27 % 4 = 3, depth (27 /
    // 4) % 5 = 1 and row 27 / 20 = 1, so it lies at (1.5, 0.88, -0.8). Block 5 lies at (1, 2.65,
    // -1). Either way the parts fill the outline of the whole model, so a new count needs new
    // divisors.
    for (int i = 0; i < count; ++i) {
        const platform::Vector3 at =
            blown ? platform::Vector3{-1.5f + static_cast<float>(i % 4), 0.3f + 0.58f * static_cast<float>(i / 20),
                                      -1.6f + 0.8f * static_cast<float>((i / 4) % 5)}
                  : platform::Vector3{(i % 2) * 2.0f - 1, 0.9f + ((i / 4) % 2) * 1.75f, ((i / 2) % 2) * 2.0f - 1};
        const platform::Vector3 size = blown ? platform::Vector3{1, 0.58f, 0.8f} : platform::Vector3{2, 1.75f, 2};
        platform::GameObject& part = Box(scene, "Part " + std::to_string(i + 1), &parts.transform(), at, size, stone);
        part.layer = M::LAYER_TOWERPARTS;
        // The parts are invisible but their colliders are on: until the tower breaks, the whole
        // model is what one sees, and the parts are what a projectile meets.
        part.GetComponent<platform::MeshRenderer>()->SetEnabled(false);
        part.AddComponent<platform::BoxCollider>();
        auto* rb = part.AddComponent<platform::Rigidbody>();
        // Kinematic, so the stack holds still in place; a part falls or flies only after this is
        // turned off.
        rb->SetIsKinematic(true);
    }
}

// White text centred in a rectangle, for the fight's canvas only. The white is made for the dark
// colours of `Panel` and the buttons, so a light panel would need another text colour.
platform::Text& Label(platform::RectTransform& parent, const std::string& name, const std::string& text,
                      platform::Vector2 at, platform::Vector2 size, float fontSize = 48) {
    platform::RectTransform& r = platform::ui::CreateRect(name, parent, at, size);
    auto* label = r.gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = kText;
    label->alignment = platform::TextAnchor::MiddleCenter;
    return *label;
}

platform::RectTransform& Panel(platform::RectTransform& parent, const std::string& name, platform::Vector2 at,
                               platform::Vector2 size, platform::Color color = kPanel) {
    platform::RectTransform& r = platform::ui::CreateRect(name, parent, at, size);
    r.gameObject().AddComponent<platform::Image>()->color = color;
    return r;
}

platform::Button& CaptionButton(platform::RectTransform& parent, const std::string& name, const std::string& caption,
                                platform::Vector2 at, platform::Vector2 size) {
    // The panel's image is what a press hits. The caption takes no raycasts, so the press lands on
    // the button itself.
    platform::RectTransform& r = Panel(parent, name, at, size, kButton);
    auto* button = r.gameObject().AddComponent<platform::Button>();
    Label(r, "Caption", caption, {}, size, 56).raycastTarget = false;
    return *button;
}

// Builds the controls, the hint, the counter and the two end screens, and stores a pointer to each
// in the UI manager. All of them but the FIGHT button start switched off, so that the manager can
// show them as the fight goes on. Canvas and manager know each other: this function stores the
// manager in the UI, and `BuildBossFight` stores the returned UI in the manager.
BossGameplay_UIManager& BuildCanvas(platform::Scene& scene, BossGameplay_Manager& manager) {
    platform::GameObject& root = scene.CreateObject("BossCanvas");
    auto& rect = *root.AddComponent<platform::RectTransform>();
    // Scaled as the level's canvas is, so that the fight's controls stay in a landscape window too.
    look::FitWindow(*root.AddComponent<platform::CanvasScaler>());
    // An order of 20 draws this canvas over those with a lower one.
    root.AddComponent<platform::Canvas>()->sortingOrder = 20;
    root.AddComponent<platform::GraphicRaycaster>();
    auto* ui = root.AddComponent<BossGameplay_UIManager>();
    ui->_bossGameplayManager = &manager;
    platform::ui::Stretch(rect);

    platform::RectTransform& buttons = platform::ui::CreateRect("BossButtons", rect, {0, -600}, {600, 200});
    platform::Button& fight = CaptionButton(buttons, "FightButton", "FIGHT", {}, {480, 160});
    platform::Ref<BossGameplay_UIManager> ref(ui);
    // The listener goes through a `Ref`, so a press after the canvas is gone is ignored.
    fight.onClick.AddListener([ref] {
        if (ref) ref->StartBattleButtonPressed();
    });
    ui->buttons = &buttons.gameObject();
    // One start at a time: once the fight's own start shows, the level's merge
    // start under it goes, or it would stand over the fight once FIGHT is pressed.
    ui->OnDemoEnd.Add(ui, [] {
        // The level's screens are looked up when the event comes and not while building, so they
        // may be made later than this canvas. Without them, or without a start button on them,
        // nothing happens.
        auto* screens = Template::Managers::UIManager::Instance.get();
        if (platform::Transform* start = screens ? screens->transform().Find(kStartButtonName) : nullptr)
            start->gameObject().SetActive(false);
    });

    platform::RectTransform& hint = Panel(rect, "AimHint", {0, -380}, {760, 90});
    Label(hint, "Text", "Hold AIM and drag onto the boss", {}, {740, 80}, 44);
    hint.gameObject().SetActive(false);
    ui->_tutorial = &hint.gameObject();

    platform::Button& aim = CaptionButton(rect, "AimButton", "AIM", {0, -620}, {300, 220});
    // Aiming is a hold and a drag, so the button has no click listener; `BossGameplay_AimButton`
    // on the same object does the work and reports to the UI manager.
    aim.gameObject().AddComponent<BossGameplay_AimButton>()->screens = ui;
    aim.gameObject().SetActive(false);
    ui->_aimButton = &aim.gameObject();

    platform::RectTransform& cross = platform::ui::CreateRect("Crosshair", rect, {}, {120, 120});
    // Its centre dot: where the volley goes.
    auto* dot = cross.gameObject().AddComponent<platform::Image>();
    dot->color = {1, 0.95f, 0.2f, 0.35f};
    // None of the crosshair's images takes raycasts: it shows in the middle of the screen while a
    // finger drags, and would otherwise catch that touch.
    dot->raycastTarget = false;
    for (auto [name, size] : {std::pair{"Horizontal", platform::Vector2{120, 10}}, {"Vertical", {10, 120}}}) {
        platform::RectTransform& line = platform::ui::CreateRect(name, cross, {}, size);
        auto* image = line.gameObject().AddComponent<platform::Image>();
        image->color = {1, 0.95f, 0.2f, 1};
        image->raycastTarget = false;
    }
    cross.gameObject().SetActive(false);
    ui->_crosshair = &cross.gameObject();

    // Just under the level's power read-out: lower, the health bar over a far
    // boss's head would cross it in the chase view.
    platform::RectTransform& counter = Panel(rect, "TowerCounter", {0, 560}, {720, 130});
    platform::RectTransform& bar = Panel(counter, "Bar", {0, -25}, {560, 30}, {0.25f, 0.25f, 0.3f, 1});
    platform::RectTransform& fill = platform::ui::CreateRect("Fill", bar, {}, {560, 30});
    auto* fillImage = fill.gameObject().AddComponent<platform::Image>();
    fillImage->color = {0.85f, 0.2f, 0.15f, 1};
    fillImage->type = platform::Image::Type::Filled;
    fillImage->fillMethod = platform::Image::FillMethod::Horizontal;
    // The fill has the bar's full size and starts at amount 0, so the bar is empty at first;
    // progress changes the amount, not the width.
    fillImage->SetFillAmount(0);
    ui->_fillImage = fillImage;
    ui->_skullRectTransform = &Panel(counter, "Skull", {-300, -25}, {50, 50}, {0.9f, 0.9f, 0.9f, 1});
    ui->_helmRectTransform = &Panel(counter, "Helm", {300, -25}, {50, 50}, {0.75f, 0.6f, 0.2f, 1});
    // The opening text agrees with the three towers that `BuildBossFight` makes, so another number
    // of towers needs another text here.
    ui->_archersCountText = &Label(counter, "TowersLeft", "3/3", {0, 30}, {400, 60}, 48);
    counter.gameObject().SetActive(false);
    ui->_counter = &counter.gameObject();

    platform::RectTransform& win = Panel(rect, "BossWinScreen", {}, {900, 1150});
    Label(win, "Title", "VICTORY", {0, 470}, {800, 120}, 96);
    Label(win, "Note", "The boss has fallen", {0, 370}, {800, 80}, 44);
    platform::Button& next = CaptionButton(win, "NextButton", "NEXT", {0, -470}, {420, 150});
    platform::Ref<platform::Button> nextRef(&next);
    // The level's screens do their sums first and only then move on, since the second call leaves
    // this level. The button is passed along through a `Ref` to itself, captured because the
    // listener outlives this function's local names.
    next.onClick.AddListener([nextRef] {
        auto* screens = Template::Managers::UIManager::Instance.get();
        if (!screens) return;
        screens->OnNextButtonCalculations();
        screens->BossLevelNext(nextRef.get());
    });
    // The level's reward is paid as the screen shows; the dial may multiply it.
    next.gameObject().SetActive(false);
    platform::RectTransform& roulette = platform::ui::CreateRect("Roulette", win, {0, 0}, {600, 600});
    roulette.gameObject().SetActive(false);
    // Gets both the roulette and the next button, which are hidden here. Nothing on the win screen
    // leads on until one of them is shown, so this component is what keeps the player from being
    // stuck on it.
    auto* chance = win.gameObject().AddComponent<Keldrath_Game::UI::UIRouletteChance>();
    chance->roulett = &roulette.gameObject();
    chance->next = &next.gameObject();
    BuildRoulette(roulette, next.gameObject());
    win.gameObject().SetActive(false);
    ui->_winObject = &win.gameObject();

    platform::RectTransform& lose = Panel(rect, "BossLoseScreen", {}, {900, 900});
    Label(lose, "Title", "DEFEAT", {0, 300}, {800, 120}, 96);
    platform::RectTransform& coins = platform::ui::CreateRect("CoinsShow", lose, {0, 80}, {600, 90});
    Label(coins, "Caption", "Coins", {-150, 0}, {260, 80}, 44);
    ui->coinsText = &Label(coins, "LossCoins", "0", {150, 0}, {260, 80}, 56);
    // The caption and the amount share one parent, so the coins row is shown or hidden as a whole.
    // Until it is shown the amount reads 0.
    coins.gameObject().SetActive(false);
    ui->coinsShow = &coins.gameObject();
    platform::Button& restart = CaptionButton(lose, "RestartButton", "RESTART", {0, -280}, {460, 150});
    // Captures nothing, so it holds no pointer that could go stale; without the level's screens
    // the press does nothing.
    restart.onClick.AddListener([] {
        if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->Restart();
    });
    lose.gameObject().SetActive(false);
    ui->_loseObject = &lose.gameObject();
    return *ui;
}

}  // namespace

// Any level name that matches none of the cases gets the plain giant, so a new boss level needs a
// case here as well as its name. The boss and the towers are made before the manager wakes,
// because it looks for them at that moment.
void BuildBossFight(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player, const std::string& level) {
    using platform::Physics;
    // The fight's projectiles meet the field, the towers and the boss, not one
    // another, the figures or the board.
    for (int other : {M::LAYER_ARROW, M::LAYER_CHAR, 6, 8, 9, 10, 11, 12, 14}) Physics::IgnoreLayerCollision(M::LAYER_ARROW, other);
    // The boss's parts pass through whatever is on the characters' layer, the bodies of the later
    // regions' towers included.
    Physics::IgnoreLayerCollision(M::LAYER_RAGDOLL, M::LAYER_CHAR);

    scene.CreateObject("BossLevelManager").AddComponent<BossLevelManager>();
    platform::GameObject& field = scene.CreateObject("BossField");
    field.layer = M::LAYER_GROUND;
    // The ground is 1 thick and centred at -0.5, so its top is at height 0, where towers and
    // walkers stand. In depth it runs from z = 10 to z = 230, which takes in the tower row at 30
    // and all the bosses' starts.
    field.transform().SetPosition({0, -0.5f, 120});
    field.AddComponent<platform::BoxCollider>()->SetSize({400, 1, 220});
    // The visible sheet is 0.02 thick at a local height of 0.49, so its top meets the collider's
    // top at 0. The field keeps a scale of 1 and gives its collider a size instead, so this child
    // is not stretched.
    Box(scene, "FieldLook", &field.transform(), {0, 0.49f, 0}, {400, 0.02f, 220}, {0.35f, 0.5f, 0.3f, 1});

    // The fight's root is named after the level and carries its settings; the boss and the towers
    // are its children and can be removed or found through it.
    platform::GameObject& content = scene.CreateObject(level);
    auto* settings = content.AddComponent<BossGameplay_LevelSettings>();
    const bool dragon = level == kDragonLevel;
    if (dragon) {
        AddDragon(scene, content.transform());
    } else if (level == kHorseRiderLevel) {
        AddHorseRider(scene, content.transform());
    } else if (level == kGenieLevel) {
        AddGenie(scene, content.transform());
    } else if (level == kLaserManLevel) {
        // Two of different kinds, the nearest of them first in the bosses' list.
        AddBoss(scene, content.transform(), kDesertGiant)._healthPoints = 45;
        AddLaserMan(scene, content.transform());
        // A storm over the desert.
        scene.CreateObject("Thunderstorm", &content.transform()).AddComponent<BossGameplay_Thunderstorm>();
    } else {
        AddBoss(scene, content.transform());
    }
    // The later regions' towers stand on the characters' layer.
    const bool charLayer = level != "Level Boss 1";
    // All three towers of a level are of one kind: with the genie they are the ones of many
    // bricks, otherwise those of eight blocks.
    for (int i = 0; i < 3; ++i) AddTower(scene, content.transform(), i, kTowerXs[i], charLayer, level == kGenieLevel);

    // The boss camera: the scene's main camera, at the board view to begin with.
    platform::Transform& boardView = Point(scene, "MergeCameraPoint", {0.5f, 12, -8}, {35, 0, 0});
    platform::Transform& collectionView = Point(scene, "CollectionCameraPoint", {0.5f, 14, -8}, {45, 0, 0});
    platform::GameObject& lens = scene.CreateObject("Main Camera");
    lens.tag = "MainCamera";
    // The camera copies the board view's place and turn and is not made its child, so it can move
    // away while the point stays as the place to come back to.
    lens.transform().SetPositionAndRotation(boardView.position(), boardView.rotation());
    lens.AddComponent<platform::Camera>()->fieldOfView = 60;
    platform::GameObject& dragLens = scene.CreateObject("DragInputCamera");
    auto* dragCamera = dragLens.AddComponent<platform::Camera>();
    // Disabled, so it draws nothing over the main camera's picture; the manager gets the camera
    // and its transform all the same.
    dragCamera->SetEnabled(false);

    platform::GameObject& hub = scene.CreateObject("BossGameplay_Manager");
    // Switched off before the manager is added, so that its awake does not run on empty fields.
    // Each field the manager needs at its start has to be set between here and the last line of
    // this function.
    hub.SetActive(false);
    auto* manager = hub.AddComponent<BossGameplay_Manager>();
    manager->_levelSettings = settings;
    manager->_playerBastion = &player;
    manager->_mergeCameraTransform = &boardView;
    manager->_collectionCameraTransform = &collectionView;
    manager->_dragInputCamera = dragCamera;
    manager->_dragInputCameraTransform = &dragLens.transform();
    // One aim point per figure level: behind and over the figure, looking a little down.
    for (int level = 1; level <= kBossFigureLevels; ++level)
        manager->_aimCameraTransform.emplace_back(
            &Point(scene, "AimCameraPoint " + std::to_string(level), {0.6f, 12.4f, -5.5f}, {6, 0, 0}));
    // An empty parent for the projectiles, kept apart from the level's root so that they do not
    // hang under the boss or a tower.
    manager->_arrowPool = &scene.CreateObject("BossArrowPool").transform();
    auto& templates = scene.world().templates();
    // One template for each kind of projectile, found by name. A template registered after this
    // point is not picked up, as the lookups are made once.
    manager->_arrowTemplate = templates.Find(kBossArrowTemplate);
    manager->_bigArrowTemplate = templates.Find(kBossBigArrowTemplate);
    manager->_spearTemplate = templates.Find(kBossSpearTemplate);
    manager->_bigSpearTemplate = templates.Find(kBossBigSpearTemplate);
    manager->_forkTemplate = templates.Find(kBossForkTemplate);
    manager->_axeTemplate = templates.Find(kBossAxeTemplate);
    manager->_hammerTemplate = templates.Find(kBossHammerTemplate);
    manager->_magicOrbTemplate = templates.Find(kBossMagicOrbTemplate);
    manager->_touchSensitivity = 36;
    manager->_aimCameraFOV = 40;
    manager->_followArrowPositionSpeed = 3;
    manager->_followArrowRotationSpeed = 3;
    manager->_followSmoothDuration = 0.6f;
    // The order is a contract between three lists: these fields, the counts in `kMadeOnStart` and
    // the indices that `BossEffectTemplate` takes. Index 5, for example, is the hit on the
    // dragon's head, with 16 made at the start. A new effect has to be added at the same index in
    // each, and the loop's 11 raised.
    BossGameplay_ParticlesPoolSystem::FXAndWeight* effects[] = {
        &manager->_onArrowHitGroundFX, &manager->_onArrowHitWaterFX,   &manager->_onArrowHitTowerFX,
        &manager->_onArrowHitBossFX,   &manager->_onArrowHitBossHeadFX, &manager->_onArrowHitBossDragonHeadFX,
        &manager->_onArcherFallDustFX, &manager->_onTowerDestroyFX,    &manager->_onBossFallFX,
        &manager->_thunderFX,          &manager->_onDragonBallDestroyed};
    // A landing's effect outlasts a slowed volley: each landing kind has room for a whole volley's
    // projectiles, so that the pool does not grow in the middle of one.
    constexpr int kMadeOnStart[] = {32, 8, 32, 32, 32, 16, 4, 4, 4, 4, 4};
    for (int i = 0; i < 11; ++i) *effects[i] = {templates.Find(BossEffectTemplate(i)), kMadeOnStart[i]};
    // The light belongs to the scene and not to the fight, so there may be none; the field is then
    // left as it was.
    if (auto* sun = scene.world().FindObjectOfType<platform::Light>()) manager->_directionalLight = sun;
    // The canvas has to be built before the hub is switched on, so that the manager finds its UI
    // when it wakes.
    manager->_bossGameplayUIManager = &BuildCanvas(scene, *manager);
    // Awake once the rest of the fight stands: it finds the bosses and towers then.
    hub.SetActive(true);
}

}  // namespace content
