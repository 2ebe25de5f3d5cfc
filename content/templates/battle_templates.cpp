/*
 * Turns empty objects into fighting units, projectiles and bombs, and sets which layers may
 * collide. RegisterBattleTemplates reads the stats table, walks the game data and stores a builder
 * for each unit prefab; when a template is instantiated, the builder joins a level row and a
 * nation row and BuildUnit assembles the figure. BuildArcherUnit goes the same way with a weapon
 * and animation chosen by the caller. These units share a cached controller, while
 * NewUnitController and QueenController give out fresh ones that may be changed. The collision
 * layers are global settings, apart from the templates.
 */
#include "content/templates/battle_templates.h"

#include <memory>
#include <vector>

#include "battle/projectiles/arrow.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/hit_flash.h"
#include "battle/units/man_animation.h"
#include "content/palette.h"
#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "weapons/bomb/bomb_explosion.h"
#include "battle/units/colors_data.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrow;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::ArrowmanData;
using Keldrath_Game::Gameplay::WeaponsType;

// The authored stats table: by level, and what a nation changes.
struct UnitStats {
    struct Level {
        int level = 1;
        float health = 3;
        int arrowsCount = 1;
        int bombsCount = 1;
        int power = 10;
        template <class V>
        void Visit(V& v) {
            v("level", level);
            v("health", health);
            v("arrowsCount", arrowsCount);
            v("bombsCount", bombsCount);
            v("power", power);
        }
    };
    struct Nation {
        int nation = 0;
        int weapon = 0;
        int animation = 0;
        float healthScale = 1;
        template <class V>
        void Visit(V& v) {
            v("nation", nation);
            v("weapon", weapon);
            v("animation", animation);
            v("healthScale", healthScale);
        }
    };
    std::vector<Level> levels;
    std::vector<Nation> nations;
    template <class V>
    void Visit(V& v) {
        v("levels", levels);
        v("nations", nations);
    }

    // Takes the last row in table order whose level is not above the one asked, so rows must rise
    // by level. With rows 1, 3 and 5, level 4 gives row 3 and level 9 gives row 5; with the order
    // 1, 5, 3, level 9 would give row 3. If no row fits, the result is the struct's defaults,
    // level 1 with 3 health.
    [[nodiscard]] Level ForLevel(int level) const {
        Level best;
        for (const Level& l : levels)
            if (l.level <= level) best = l;
        return best;
    }
    // The first match wins. A nation without a row gets weapon 0, animation 0 and unscaled health.
    [[nodiscard]] Nation ForNation(int nation) const {
        for (const Nation& n : nations)
            if (n.nation == nation) return n;
        return {};
    }
};

// The layered controller every unit shares: layers 0 to 7 with the states
// the unit scripts play.
std::shared_ptr<platform::AnimatorController> BuildUnitController() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "Unit";
    c->AddParameter("WeaponID", platform::AnimatorControllerParameterType::Int);
    c->AddParameter("Tutorial", platform::AnimatorControllerParameterType::Bool);
    c->AddParameter("Idle", platform::AnimatorControllerParameterType::Int);
    c->AddParameter("BackShoot", platform::AnimatorControllerParameterType::Bool);
    c->AddParameter("NeutralIdle", platform::AnimatorControllerParameterType::Int);
    c->AddParameter("NeutralTrigger", platform::AnimatorControllerParameterType::Trigger);
    const char* layerNames[] = {"Base", "Aim", "Pick", "Shield", "Hit", "Dance", "Pull", "Neutral"};
    // Only the base layer starts with weight; the others add nothing to the pose until theirs is
    // raised.
    for (int i = 0; i < 8; ++i) c->AddLayer(layerNames[i], i == 0 ? 1.0f : 0.0f);
    c->AddState("Idle", 1.0f, true, 0);
    // Jumping is the only state in this function with a way out of its own. After Hit, Land or a
    // stand-up, whoever played it has to play what follows.
    c->AddState("Hit", 0.4f, false, 0);
    // A bought archer jumps onto its cell, then stands.
    c->AddState("Jumping", 0.6f, false, 0).transitions.push_back({.destinationState = "Idle", .conditions = {}, .hasExitTime = true});
    c->AddState("BackIdle", 1.0f, true, 0);
    c->AddState("StandUpSpine", 2.0f, false, 0);
    c->AddState("StandUpPuzo", 2.0f, false, 0);
    c->AddState("Aim", 1.0f, true, 1);
    c->AddState("BackShoot", 1.0f, true, 1);
    c->AddState("Hold", 1.0f, true, 2);
    c->AddState("Land", 0.8f, false, 2);
    // Held over the board.
    c->AddState("Falling", 1.0f, true, 2);
    c->AddState("ShieldUp", 1.0f, true, 3);
    c->AddState("Empty", 1.0f, true, 4);
    // State names repeat across layers, as Hit does here and on layer 0, so a state is told by
    // name and layer together.
    c->AddState("Hit", 0.4f, false, 4);
    c->AddState("BackShoot", 1.0f, true, 4);
    c->AddState("Dance", 1.0f, true, 5);
    c->AddState("Pull", 1.0f, true, 6);
    c->AddState("BombThrow", 1.0f, true, 6);
    c->AddState("NeutralIdle", 1.0f, true, 7);
    // A reinforcement walks to its place on the same layer.
    c->AddState("Walk", 1.0f, true, 7);
    return c;
}

// Gives callers the same controller while at least one unit holds it. The cache is weak: when the
// last holder lets go the controller is freed, and the next call builds another. It is handed out
// as const because a change would reach all units using it.
std::shared_ptr<const platform::AnimatorController> UnitController() {
    static std::weak_ptr<const platform::AnimatorController> cached;
    if (auto c = cached.lock()) return c;
    // A strong pointer has to hold the new controller here, since storing it in the weak cache
    // alone would free it at once.
    std::shared_ptr<const platform::AnimatorController> result = BuildUnitController();
    cached = result;
    return result;
}

// Makes a new material on each call; it is shared just by the renderers that are given the
// returned pointer.
std::shared_ptr<platform::Material> SharedMaterial(const std::string& name, platform::Color color) {
    auto m = std::make_shared<platform::Material>("Standard", name);
    m->SetColor(color);
    return m;
}

platform::Rigidbody& KinematicPart(platform::GameObject& part) {
    auto* rb = part.AddComponent<platform::Rigidbody>();
    rb->SetMass(5);
    // A kinematic part ignores forces and goes where its transform is put; the mass of 5 counts
    // once this is switched off.
    rb->SetIsKinematic(true);
    return *rb;
}

// The root's origin is kUnitOriginHeight above the feet, so the parts below subtract it to be
// measured from the ground the unit stands on.
void BuildUnit(platform::GameObject& root, const UnitStats::Level& stats, const UnitStats::Nation& nation,
               EUnitNation unitNation) {
    auto* data = root.AddComponent<ArrowmanData>();
    data->health = stats.health * nation.healthScale;
    // The level of the row that was found, which can be lower than the level asked.
    data->level = stats.level;
    data->arrowsCount = stats.arrowsCount;
    data->bombsCount = stats.bombsCount;
    data->power = stats.power;
    data->nation = unitNation;
    data->standardWeapon = static_cast<WeaponsType>(nation.weapon);
    auto* man = root.AddComponent<Arrowman>();
    man->data = data;
    man->animations = static_cast<Arrowman::AnimationType>(nation.animation);
    man->floorRadius = 0.9f;
    man->arrowOffcet = {0, -kUnitOriginHeight, 0};
    auto* ragdoll = root.AddComponent<RagdollHelper>();
    auto* colors = root.AddComponent<ColorsData>();
    auto* flash = root.AddComponent<Keldrath_Game::Gameplay::HitFlash>();
    flash->playerColor = Palette::playerSide;
    flash->enemyColor = Palette::enemySide;

    platform::GameObject& model = root.world().CreateObject("Model", &root.transform());
    model.transform().SetLocalPosition({0, -kUnitOriginHeight, 0});
    auto* animator = model.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(UnitController());
    man->animator = animator;
    auto* renderer = model.AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(SharedMaterial("Unit", {0.8f, 0.7f, 0.6f, 1}));
    // The figure from its feet to the top of its head.
    renderer->localBounds = platform::Bounds({0, 1.1f, 0}, {0.7f, 2.2f, 0.7f});
    auto* anim = model.AddComponent<Keldrath_Game::ManAnimation>();
    anim->animator = animator;
    anim->arrowMan = man;
    auto* weapon = model.AddComponent<Keldrath_Game::ManWeapon>();
    weapon->man = man;
    weapon->animator = anim;
    platform::GameObject& bow = root.world().CreateObject("Weapon", &model.transform());
    platform::GameObject& bomb = root.world().CreateObject("Bomb", &model.transform());
    bomb.SetActive(false);
    // The number and the names have to match BuildUnitController, which puts Pull and BombThrow on
    // layer 6. The bow is visible at first and the bomb is hidden.
    weapon->weapons = {{&bow, 6, "Pull"}, {&bomb, 6, "BombThrow"}};
    // The unit's machines start from its initialisation.
    const platform::Ref<Keldrath_Game::ManAnimation> animRef(anim);
    const platform::Ref<Keldrath_Game::ManWeapon> weaponRef(weapon);
    // Animation first, then the weapon, which holds a pointer to it.
    man->OnInit.Add([animRef, weaponRef] {
        if (animRef) animRef->Init();
        if (weaponRef) weaponRef->Init();
    });

    platform::GameObject& body = root.world().CreateObject("Body", &root.transform());
    auto* capsule = body.AddComponent<platform::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // The body object stays at the root's origin and its collider is shifted instead: it runs from
    // the feet to 1.8. The head below spans 1.95 - 0.25 = 1.7 to 2.2, so the two overlap by 0.1
    // and leave no gap.
    capsule->SetCenter({0, 0.9f - kUnitOriginHeight, 0});
    ragdoll->parts.emplace_back(&KinematicPart(body), body.transform().localPosition(),
                                body.transform().localRotation());

    platform::GameObject& head = root.world().CreateObject("Head", &root.transform());
    head.tag = "Head";
    head.transform().SetLocalPosition({0, 1.95f - kUnitOriginHeight, 0});
    head.AddComponent<platform::SphereCollider>()->SetRadius(0.25f);
    // The part's pose is recorded at this moment, so its position has to be set before.
    ragdoll->parts.emplace_back(&KinematicPart(head), head.transform().localPosition(),
                                head.transform().localRotation());
    // Called last, with the whole hierarchy in place; a renderer added afterwards would not have
    // been there for it.
    colors->PrepareData();
}

}  // namespace

void BuildProjectile(platform::GameObject& root, platform::Vector3 size, float damage, float mass,
                     platform::Color color) {
    auto* rb = root.AddComponent<platform::Rigidbody>();
    rb->SetMass(mass);
    rb->SetCollisionDetectionMode(platform::CollisionDetectionMode::ContinuousDynamic);
    auto* box = root.AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* arrow = root.AddComponent<Arrow>();
    arrow->rb = rb;
    arrow->collider = box;
    arrow->damage = damage;
    arrow->enemyMat = SharedMaterial("EnemyProjectile", {0.8f, 0.2f, 0.2f, 1});
    arrow->playerShake = {1, 0.15f, 0.3f, 10, 90, false, true};
    arrow->enemyShake = {0, 0.1f, 0.1f, 10, 90, false, true};
    platform::GameObject& model = root.world().CreateObject("Model", &root.transform());
    auto* renderer = model.AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(SharedMaterial("Projectile", color));
    arrow->renderer = renderer;
    auto* trail = root.AddComponent<platform::TrailRenderer>();
    trail->time = 0.3f;
    arrow->trail = trail;
}

namespace {
// A bomb: it explodes where it comes to rest (not when it falls off the
// world). Bomb volleys only hurt the enemy's side.
void BuildBomb(platform::GameObject& root, float size, float damageRadius, float maxDamage, platform::Color color) {
    BuildProjectile(root, {size, size, size}, 3, 1, color);
    auto* arrow = root.GetComponent<Arrow>();
    auto* blast = root.AddComponent<Keldrath_Game::Bomb::BombExplosion>();
    blast->arrow = arrow;
    blast->damageOnEnemy.damageRadius = damageRadius;
    blast->damageOnEnemy.maxDamage = maxDamage;
    blast->damageOnEnemy.destructionRadius = damageRadius + 1;
    // A copy by value, so it has to come after the enemy's figures are filled in. For a damage
    // radius of 2, both sides get a destruction radius of 3.
    blast->damageOnPlayer = blast->damageOnEnemy;
    const platform::Ref<Keldrath_Game::Bomb::BombExplosion> ref(blast);
    arrow->OnEnd.Add([ref](Arrow* ended) {
        if (ref && ended && ended->transform().position().y > -10) ref->Explosion();
    });
}

}  // namespace

// Reaches the objects that exist at the time of the call; children added later keep their own
// layer, so call it on a finished hierarchy.
void SetLayerRecursively(platform::GameObject& object, int layer) {
    object.ForEachInHierarchy([layer](platform::GameObject& o) { o.layer = layer; });
}

void SetupBattleLayers() {
    using platform::LayerMask;
    using platform::Physics;
    const int rested = LayerMask::NameToLayer("Arrow");
    const int playerArrows = LayerMask::NameToLayer("ArrowsPlayer");
    const int enemyArrows = LayerMask::NameToLayer("ArrowsEnemy");
    const int allArrows = LayerMask::NameToLayer("AllArrows");
    const int player = LayerMask::NameToLayer("Player");
    const int enemy = LayerMask::NameToLayer("Enemie");
    // Resting arrows are in the inner list but not in the outer, so flying ones pass them while
    // two resting ones can still collide.
    for (int arrows : {playerArrows, enemyArrows, allArrows}) {
        for (int other : {rested, playerArrows, enemyArrows, allArrows}) Physics::IgnoreLayerCollision(arrows, other);
    }
    // A side's arrows pass through its own units. AllArrows gets no such exemption here and can
    // meet both sides.
    Physics::IgnoreLayerCollision(playerArrows, player);
    Physics::IgnoreLayerCollision(enemyArrows, enemy);
    // Thrown building parts fall through the volleys: a projectile does not
    // end on debris, and resting ones are not knocked about by it.
    const int destroys = LayerMask::NameToLayer("Destroys");
    for (int arrows : {rested, playerArrows, enemyArrows, allArrows}) Physics::IgnoreLayerCollision(destroys, arrows);
    // The shield's dome meets the enemy's projectiles and nothing else.
    const int shield = LayerMask::NameToLayer("Shield");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        if (layer != enemyArrows) Physics::IgnoreLayerCollision(shield, layer);
}

std::shared_ptr<platform::AnimatorController> NewUnitController() { return BuildUnitController(); }

std::shared_ptr<platform::AnimatorController> QueenController() {
    auto c = BuildUnitController();
    c->AddParameter("State", platform::AnimatorControllerParameterType::Int);
    // Her hurt reaction has layer 2 to itself: nothing by default, "Hit" when hurt.
    c->AddState("Empty", 1.0f, true, 2);
    c->AddState("Hit", 0.4f, false, 2).transitions.push_back({.destinationState = "Empty", .conditions = {}, .hasExitTime = true});
    // The shared build already put Hold, Land and Falling on this layer, so the state it rests in
    // has to be named.
    c->layers[2].defaultState = "Empty";
    return c;
}

void BuildArcherUnit(platform::GameObject& root, int level, WeaponsType weapon, int animation) {
    // Read on the first call and kept for the rest of the run, separate from the copy that
    // RegisterBattleTemplates reads.
    static UnitStats stats = [] {
        UnitStats s;
        ConfigAssets::Read("UnitStats", s);
        return s;
    }();
    // Filled by hand in place of a table row, so health stays unscaled.
    UnitStats::Nation nation;
    nation.weapon = static_cast<int>(weapon);
    nation.animation = animation;
    BuildUnit(root, stats.ForLevel(level), nation, EUnitNation::NoNation);
}

void RegisterBattleTemplates(platform::World& world) {
    // The unit builders below hold this pointer, so the table lives as long as they stay
    // registered.
    auto stats = std::make_shared<UnitStats>();
    ConfigAssets::Read("UnitStats", *stats);
    const auto data = Template::Scriptable::GameDataObject::GetData();
    for (const auto& holder : data->units) {
        for (const auto& unit : holder.units) {
            const EUnitNation nation = holder.nation;
            const int level = unit.level;
            // Nation and level are copied, since the builder runs after the loop has moved on. The
            // rows are looked up again on each instantiation.
            world.templates().Register(unit.prefab, [stats, nation, level](platform::GameObject& root) {
                BuildUnit(root, stats->ForLevel(level), stats->ForNation(static_cast<int>(nation)), nation);
            });
        }
    }
    world.templates().Register(kArrowTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {0.9f, 0.08f, 0.08f}, 1, 0.1f, {0.9f, 0.9f, 0.8f, 1});
    });
    world.templates().Register(kAxeTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {0.5f, 0.3f, 0.1f}, 1.5f, 0.3f, {0.6f, 0.6f, 0.6f, 1});
    });
    world.templates().Register(kSpearTemplate, [](platform::GameObject& root) {
        BuildProjectile(root, {1.4f, 0.08f, 0.08f}, 1.25f, 0.2f, {0.7f, 0.5f, 0.3f, 1});
    });
    world.templates().Register(kBombTemplate, [](platform::GameObject& root) {
        BuildBomb(root, 0.5f, 2, 3, {0.2f, 0.2f, 0.2f, 1});
    });
    // Both bombs carry the same projectile damage of 3, set in BuildBomb; this one differs in its
    // size, in a blast radius of 3 with destruction radius 4, and in a maximum blast damage of 5.
    world.templates().Register(kSuperBombTemplate, [](platform::GameObject& root) {
        BuildBomb(root, 0.7f, 3, 5, {0.6f, 0.1f, 0.1f, 1});
    });
}

}  // namespace content
