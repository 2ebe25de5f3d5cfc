/*
 * Registers the templates from which the super weapons' effects are built. Each is a function that
 * receives a root object, adds the effect's component, sets its tuning values and creates its
 * child parts. Some effects also need a second template, such as a sheep, a poison hit or an ice
 * block; that one is registered next to the effect, which refers to it by name.
 * RegisterWeaponTemplates is the way in, and it also calls the registrars of the battlefield
 * effects and the weapon page.
 */
#include "content/templates/weapon_templates.h"

#include <string>

#include "battle/units/weapons_type.h"
#include "content/templates/battle_templates.h"
#include "content/templates/battlefield_weapon_templates.h"
#include "content/templates/weapon_page.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/bomb/bomb_activator.h"
#include "battle/units/arrowman.h"
#include "platform/audio/audio_source.h"
#include "weapons/bomb/bomb_explosion.h"
#include "weapons/effects/reviver.h"
#include "weapons/effects/weapon_bolt.h"
#include "weapons/effects/weapon_eathquake.h"
#include "weapons/effects/weapon_heal.h"
#include "weapons/effects/weapon_sheeps.h"
#include "weapons/effects/weapon_shield.h"
#include "weapons/effects/weapon_skull.h"
#include "weapons/effects/weapon_snow_storm.h"
#include "weapons/shield/weapon_shield_arrows.h"

namespace content {

namespace {

using namespace Keldrath_Game::SuperWeapons;

// An effect's particle part: a child that waits to be played.
platform::ParticleSystem* EffectPart(platform::GameObject& root, const std::string& name) {
    platform::GameObject& part = root.world().CreateObject(name, &root.transform());
    auto* particles = part.AddComponent<platform::ParticleSystem>();
    // Parts start silent and play once for a second, so an effect can time them itself. Parts that
    // should run from the start, such as rain, snow and wind, have loop and playOnAwake switched
    // back on by the caller.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 1;
    return particles;
}

void RegisterRevive(platform::World& world) {
    world.templates().Register(kReviveEffectTemplate, [](platform::GameObject& root) {
        auto* reviver = root.AddComponent<Reviver>();
        // The number of parts comes from the Reviver's own reviveCount, so there is one per revive
        // and a new count needs no change here. Names count from 1: i = 0 gives "Revive 1".
        for (int i = 0; i < reviver->reviveCount; ++i)
            reviver->particles.emplace_back(EffectPart(root, "Revive " + std::to_string(i + 1)));
        platform::GameObject& notice = root.world().CreateObject("NothingToRevive", &root.transform());
        // The notice starts hidden; the reviver gets it as its canvas and can switch it on when
        // needed.
        notice.SetActive(false);
        reviver->canvas = &notice;
    });
}

void RegisterLightning(platform::World& world) {
    world.templates().Register(kLightningEffectTemplate, [](platform::GameObject& root) {
        auto* bolt = root.AddComponent<WeaponBolt>();
        // This value also sets how many bolt parts the loop below creates: 2 gives "Bolt 1" and
        // "Bolt 2". It has to be set before the loop runs.
        bolt->minMansCount = 2;
        bolt->boltsCoodown = 0.4f;
        bolt->chance = 0.25f;
        for (int i = 0; i < bolt->minMansCount; ++i)
            bolt->bolts.emplace_back(EffectPart(root, "Bolt " + std::to_string(i + 1)));
        platform::ParticleSystem* rain = EffectPart(root, "Rain");
        // Undoes the one-shot settings from EffectPart, so the rain falls for as long as the
        // effect lasts. It goes into rains, apart from the bolts that are played one by one.
        rain->main.loop = true;
        rain->main.playOnAwake = true;
        bolt->rains.emplace_back(rain);
    });
}

void RegisterEarthquake(platform::World& world) {
    world.templates().Register(kEarthquakeEffectTemplate, [](platform::GameObject& root) {
        auto* quake = root.AddComponent<WeaponEathquake>();
        quake->shaker.duration = 1.5f;
        quake->shaker.strength = 1;
        quake->shaker.shakeLayer = 2;
        // The damage comes from a BombExplosion on a child object, which the quake keeps a pointer
        // to. The child belongs to the effect's root, so the two go away together.
        platform::GameObject& blast = root.world().CreateObject("Blast", &root.transform());
        auto* bomb = blast.AddComponent<Keldrath_Game::Bomb::BombExplosion>();
        bomb->damageOnlyEnemy = true;
        bomb->damageOnEnemy.damageRadius = 8;
        bomb->damageOnEnemy.maxDamage = 6;
        bomb->damageOnEnemy.destructionRadius = 8;
        // Copies the settings, so it must come after the three values above are set. From here on
        // the two are separate: a later change to one does not reach the other.
        bomb->damageOnPlayer = bomb->damageOnEnemy;
        quake->bomb = bomb;
    });
}

void RegisterHeal(platform::World& world) {
    world.templates().Register(kHealEffectTemplate, [](platform::GameObject& root) {
        auto* heal = root.AddComponent<WeaponHeal>();
        // Eight inactive objects, "Heal 1" to "Heal 8", kept as transforms so the effect can move
        // them to where they are needed. Unlike the parts from EffectPart, they are hidden by
        // being switched off and carry no particle system of their own.
        for (int i = 0; i < 8; ++i) {
            platform::GameObject& effect = root.world().CreateObject("Heal " + std::to_string(i + 1), &root.transform());
            effect.SetActive(false);
            heal->particles.emplace_back(&effect.transform());
        }
    });
}

// Makes a new material on each call. The templates call it while building an object, so each
// sheep, skull, ice block or dome has its own, and recolouring one leaves the others alone.
std::shared_ptr<platform::Material> EffectMaterial(const std::string& name, platform::Color color) {
    auto m = std::make_shared<platform::Material>("Standard", name);
    m->SetColor(color);
    return m;
}

// One sheep: five idle states and the pace of its chewing, and its puff.
std::shared_ptr<const platform::AnimatorController> SheepController() {
    // A weak pointer shares one controller among the sheep without keeping it alive: while
    // something still holds it, later sheep get the same one, and after the last holder lets go
    // the next call builds it afresh.
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Sheep";
    c->AddParameter("Speed", platform::AnimatorControllerParameterType::Float);
    c->AddLayer("Base", 1);
    // The pace value differs from state to state: 1.0 + 0.2 * 1 = 1.2 for "Idle 1", up to 2.0 for
    // "Idle 5". The state names count from 1, so code that picks one by number must do the same.
    for (int i = 1; i <= 5; ++i) c->AddState("Idle " + std::to_string(i), 1.0f + 0.2f * static_cast<float>(i), true, 0);
    // Stored once the parameter, layer and states are in place; from here on it is shared as
    // const, so a change for one sheep can't alter the rest.
    cached = c;
    return c;
}

void RegisterSheep(platform::World& world) {
    world.templates().Register(kSheepTemplate, [](platform::GameObject& root) {
        root.AddComponent<platform::Animator>()->SetRuntimeAnimatorController(SheepController());
        root.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(EffectMaterial("Sheep", {0.95f, 0.95f, 0.9f, 1}));
        // No field keeps the puff, so it has to be reached through the sheep's children; its name
        // matters to code that looks it up that way.
        EffectPart(root, "Puff");
    });
    world.templates().Register(kSheepEffectTemplate, [](platform::GameObject& root) {
        auto* sheeps = root.AddComponent<WeaponSheeps>();
        // The effect holds the sheep template by name, so the sheep can be changed above without
        // touching the effect.
        sheeps->sheepPrefab = kSheepTemplate;
        sheeps->turnsCount = 2;
    });
}

void RegisterPoisonSkull(platform::World& world) {
    world.templates().Register(kPoisonHitTemplate, [](platform::GameObject& root) {
        // Here the particle system sits on the root itself, not on a child as with EffectPart,
        // because the whole template is one burst. The settings are the same: silent until played,
        // then a single second.
        auto* hit = root.AddComponent<platform::ParticleSystem>();
        hit->main.playOnAwake = false;
        hit->main.loop = false;
        hit->main.duration = 1;
    });
    world.templates().Register(kPoisonSkullEffectTemplate, [](platform::GameObject& root) {
        auto* skull = root.AddComponent<WeaponSkull>();
        skull->particles = kPoisonHitTemplate;
        skull->unitColor = {0.45f, 0.85f, 0.2f, 1};
        skull->offcet = {0, 2, 0};
        root.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(EffectMaterial("Skull", {0.3f, 0.8f, 0.3f, 1}));
        // The skull rises, casts the poison, and sinks away.
        platform::AnimationClip rise;
        rise.name = "SkullRise";
        rise.length = 3;
        // Times are in seconds from the clip's start: "Active" comes at 1 and "Desactive" at 2.5,
        // which leaves 1.5 seconds between them and half a second before the clip ends at 3. The
        // strings are message names, so their spelling must match whatever handles them.
        rise.events = {{1, "Active"}, {2.5f, "Desactive"}};
        auto* clip = root.AddComponent<platform::Animation>();
        clip->AddClip(rise);
        // Makes the clip just added the component's default one; the name must be the one it was
        // added under.
        clip->clip = rise.name;
    });
}

void RegisterSnowStorm(platform::World& world) {
    world.templates().Register(kIceBlockTemplate, [](platform::GameObject& root) {
        // The leading colons pick the global SuperWeapons namespace, not the
        // Keldrath_Game::SuperWeapons that the using directive opens.
        auto* ice = root.AddComponent<::SuperWeapons::FreezeUnit>();
        ice->iceMaterial = EffectMaterial("Ice", {0.7f, 0.9f, 1, 0.8f});
        // Both parts keep the silent one-shot settings, so the ice block has to play each of them
        // at the right moment.
        ice->particlesParts = EffectPart(root, "Shards");
        ice->particlesExplode = EffectPart(root, "Burst");
    });
    world.templates().Register(kSnowStormEffectTemplate, [](platform::GameObject& root) {
        auto* storm = root.AddComponent<WeaponSnowStorm>();
        storm->iceBlock = kIceBlockTemplate;
        storm->minMansCount = 2;
        storm->chance = 0.3f;
        storm->turns = 2;
        storm->endWait = 1.5f;
        platform::ParticleSystem* snow = EffectPart(root, "Snow");
        snow->main.loop = true;
        snow->main.playOnAwake = true;
        // The snow is kept twice, as a transform of its own and in the particle list, while the
        // wind is in the list alone. Code that stops the storm's particles can go through the
        // list; the transform is for placing the snow.
        storm->snow = &snow->transform();
        storm->particleSystems.emplace_back(snow);
        platform::ParticleSystem* wind = EffectPart(root, "Wind");
        wind->main.loop = true;
        wind->main.playOnAwake = true;
        storm->particleSystems.emplace_back(wind);
    });
}

void RegisterShield(platform::World& world) {
    world.templates().Register(kShieldEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<WeaponShield>()->enemyTurns = 2;
        // The dome covers the bastion's archers; stuck projectiles hang
        // straight under it.
        platform::GameObject& dome = root.world().CreateObject("Dome", &root.transform());
        // Set on the dome and not on the effect's root, so collision masks that name the Shield
        // layer pick out the sphere itself.
        dome.layer = platform::LayerMask::NameToLayer("Shield");
        dome.transform().SetLocalPosition({2, 3, 1});
        dome.AddComponent<platform::SphereCollider>()->SetRadius(kShieldRadius);
        auto* look = dome.AddComponent<platform::MeshRenderer>();
        look->SetSharedMaterial(EffectMaterial("Shield", {0.4f, 0.7f, 1, 0.35f}));
        // The renderer is given no mesh to take bounds from, so they are set by hand to the cube
        // around the collider's sphere: a radius of 5 would give sides of 10. Both come from
        // kShieldRadius, which keeps the visible extent and the collider in step.
        look->localBounds = platform::Bounds({}, platform::Vector3::One() * (2 * kShieldRadius));
        // These two sit on the dome, next to the collider and renderer, while the turn count is
        // held by the WeaponShield on the root.
        dome.AddComponent<Keldrath_Game::SuperWeapons::WeaponShieldArrows>();
        dome.AddComponent<::SuperWeapons::WeaponShieldDepthEnabler>();
    });
}

}  // namespace

void RegisterWeaponTemplates(platform::World& world) {
    using Keldrath_Game::Gameplay::WeaponsType;
    // The bomb and the super bomb use the same activator and differ just in the bombType they are
    // given.
    world.templates().Register(kBombEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<SuperWeapons::BombActivator>()->bombType = kBombProjectileType;
    });
    world.templates().Register(kSuperBombEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<SuperWeapons::BombActivator>()->bombType = kSuperBombProjectileType;
    });
    RegisterRevive(world);
    RegisterLightning(world);
    RegisterEarthquake(world);
    RegisterHeal(world);
    RegisterSheep(world);
    RegisterPoisonSkull(world);
    RegisterSnowStorm(world);
    RegisterShield(world);
    RegisterMeteorEffect(world);
    RegisterFallingStarEffect(world);
    RegisterFireStormEffect(world);
    RegisterUfoEffect(world);
    RegisterBlackHoleEffect(world);
    // Adds the lobby's page, sheet and card templates too, so one call to this function covers
    // both the effects and the page.
    RegisterWeaponPage(world);
}

}  // namespace content
