/*
 * Registers five battlefield effects as templates in a world, each with a builder that fills a
 * given root with its weapon component and the parts that component works on. The meteor and star
 * effects share one path: AddRocks makes the inactive rocks and lists them in the weapon, then the
 * builder walks that list to give each rock its blast and extras. The storm gets a trigger column
 * and a kinematic core, the UFO a glowing beam, and the black hole runs on its component's own
 * defaults.
 */
#include "content/templates/battlefield_weapon_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/destroyable.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/bomb/bomb_explosion.h"
#include "weapons/effects/weapon_black_hole.h"
#include "weapons/effects/weapon_meteors.h"
#include "weapons/effects/weapon_star.h"
#include "weapons/effects/weapon_storm.h"
#include "weapons/effects/weapon_ufo.h"

namespace content {

namespace {

using namespace Keldrath_Game::SuperWeapons;
using Keldrath_Game::Bomb::BombExplosion;

// Rocks per effect, for the meteors and the stars alike.
constexpr int kMeteors = 4;

platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    return parent.world().CreateObject(name, &parent.transform());
}

// Makes a new material on each call, so tinting one rock or beam leaves the others as they are.
// Base and emission get the same colour.
std::shared_ptr<platform::Material> Glow(const std::string& name, platform::Color color) {
    auto m = std::make_shared<platform::Material>("Standard", name);
    m->SetColor(color);
    m->SetColor(WeaponUFO::kEmissionColor, color);
    return m;
}

// The blast of one falling rock: it hurts the enemy's side only.
BombExplosion& Blast(platform::GameObject& rock, float radius, float damage) {
    auto* blast = rock.AddComponent<BombExplosion>();
    blast->damageOnlyEnemy = true;
    blast->damageOnEnemy.damageRadius = radius;
    blast->damageOnEnemy.maxDamage = damage;
    // Things break one unit further out than units are hurt: a damage radius of 2.5 gives a
    // destruction radius of 3.5.
    blast->damageOnEnemy.destructionRadius = radius + 1;
    // Copies the finished enemy settings, so it has to stay below the lines that fill them in.
    blast->damageOnPlayer = blast->damageOnEnemy;
    return *blast;
}

// Rocks high up behind the enemy's back, falling in one after another.
void AddRocks(WeaponMeteors& weapon, const std::string& name) {
    for (int i = 0; i < kMeteors; ++i) {
        platform::GameObject& rock = Child(weapon.gameObject(), name + " " + std::to_string(i + 1));
        // Each rock starts 4 units further back than the one before: x runs -25, -29, -33, -37,
        // all at height 45.
        rock.transform().SetLocalPosition({-25.0f - 4.0f * static_cast<float>(i), 45, 0});
        rock.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Glow(name, {1, 0.5f, 0.2f, 1}));
        // The rocks are switched off as built and stay so until something activates them.
        rock.SetActive(false);
        weapon.meteors.emplace_back(&rock.transform());
    }
    weapon.range = {-1, 1};
    weapon.meteorsSpeed = {1, 1.4f};
    weapon.shake = {2, 0.4f, 0.8f, 12, 90, false, true};
    weapon.offcet = {-4, 2, 0};
}

}  // namespace

// Each rock breaks into loose pieces where it lands; its blast goes with the break.
void RegisterMeteorEffect(platform::World& world) {
    world.templates().Register(kMeteorEffectTemplate, [](platform::GameObject& root) {
        auto* weapon = root.AddComponent<WeaponMeteors>();
        AddRocks(*weapon, "Meteor");
        // Relies on AddRocks having filled the list; before that call the loop would find no
        // rocks.
        for (const auto& ref : weapon->meteors) {
            platform::GameObject& rock = ref->gameObject();
            std::vector<Keldrath_Game::DestroyableLayers> layers(2);
            for (int p = 0; p < 4; ++p) {
                platform::GameObject& piece = Child(rock, "Piece " + std::to_string(p));
                // The four pieces form a small square: p % 2 picks the x side and p / 2 the z
                // side, so piece 3 sits at (0.15, 0, 0.15).
                piece.transform().SetLocalPosition({0.3f * static_cast<float>(p % 2) - 0.15f, 0, 0.3f * static_cast<float>(p / 2) - 0.15f});
                auto* rb = piece.AddComponent<platform::Rigidbody>();
                // Kinematic pieces travel with the rock as its children instead of dropping away
                // during the fall.
                rb->SetIsKinematic(true);
                // Pieces 0 and 1 make up the first layer to break, 2 and 3 the second.
                layers[static_cast<std::size_t>(p / 2)].rigidbodies.emplace_back(rb);
            }
            auto* shatter = rock.AddComponent<Keldrath_Game::Destroyable>();
            shatter->SetLayers(std::move(layers));
            BombExplosion& blast = Blast(rock, 2.5f, 60);
            const platform::Ref<BombExplosion> blastRef(&blast);
            // The blast goes off with the last layer, not the first. The handler holds a checked
            // reference, so it does nothing if the blast component is already gone.
            shatter->OnLastDestroyed.Add([blastRef] {
                if (blastRef) blastRef->Explosion();
            });
        }
    });
}

void RegisterFallingStarEffect(platform::World& world) {
    world.templates().Register(kFallingStarEffectTemplate, [](platform::GameObject& root) {
        auto* weapon = root.AddComponent<WeaponStar>();
        AddRocks(*weapon, "Star");
        for (const auto& ref : weapon->meteors) {
            platform::GameObject& star = ref->gameObject();
            // A star gets no loose pieces and no Destroyable, so unlike a meteor its blast is not
            // tied to a break here.
            Blast(star, 3, 70);
            auto* glow = Child(star, "Glow").AddComponent<platform::Light>();
            glow->type = platform::LightType::Point;
            glow->intensity = 3;
        }
        auto* splash = Child(root, "WaterSplash").AddComponent<platform::ParticleSystem>();
        // The splash neither loops nor starts by itself: it waits for a Play call and then runs
        // once.
        splash->main.loop = false;
        splash->main.playOnAwake = false;
        weapon->waterSplash = splash;
        weapon->sky = &Child(root, "Sky").transform();
        weapon->fogData.color = {0.05f, 0.06f, 0.18f, 1};
        weapon->fogData.min = 5;
        weapon->fogData.max = 90;
    });
}

// A tall column that sweeps the enemy's row; its core carries what it takes.
void RegisterFireStormEffect(platform::World& world) {
    world.templates().Register(kFireStormEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        auto* trigger = root.AddComponent<platform::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({5, 30, 6});
        // With a height of 30 and its centre at 12, the trigger reaches from 3 below the root to
        // 27 above it.
        trigger->SetCenter({0, 12, 0});
        auto* weapon = root.AddComponent<WeaponStorm>();
        platform::GameObject& core = Child(root, "Rotator");
        core.transform().SetLocalPosition({0, 8, 0});
        // The core has a kinematic body of its own, so it can turn without being moved by whatever
        // it touches.
        core.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        weapon->rotator = &core.transform();
        weapon->rotateSpeed = 270;
        // The storm passes the row's middle within its own width.
        weapon->range = {-1.5f, 1.5f};
        weapon->offcet = {-6, 4, 0};
    });
}

void RegisterUfoEffect(platform::World& world) {
    world.templates().Register(kUfoEffectTemplate, [](platform::GameObject& root) {
        auto* weapon = root.AddComponent<WeaponUFO>();
        auto* beam = Child(root, "Beam").AddComponent<platform::MeshRenderer>();
        beam->SetSharedMaterial(Glow("UfoBeam", {0.4f, 1, 0.6f, 1}));
        weapon->light = beam;
    });
}

void RegisterBlackHoleEffect(platform::World& world) {
    world.templates().Register(kBlackHoleEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<WeaponBlackHole>();
    });
}

}  // namespace content
