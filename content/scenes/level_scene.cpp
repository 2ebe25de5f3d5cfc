#include "content/scenes/level_scene.h"

#include "content/paint.h"
#include "content/palette.h"
#include "lobby/heroes/podium_visuals.h"
#include "lobby/quests/quests_manager.h"
#include "platform/math/bounds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "battle/bastion/arrowmans_group.h"
#include "battle/effects/camera_shake.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/projectiles/selected_bullet.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_time_out.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/bastion/trajectory.h"
#include "battle/merge/cost_list.h"
#include "battle/objects/castle.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman.h"
#include "content/scenes/bastion_skins.h"
#include "content/scenes/hero_offer.h"
#include "content/scenes/boss_scene.h"
#include "content/scenes/battlefield_features.h"
#include "content/scenes/dev_panel.h"
#include "content/scenes/level_scripts.h"
#include "level_ui/tutorials/level4_tutorial.h"
#include "level_ui/tutorials/merger_tutorial.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "content/scenes/level_ballistics.h"
#include "platform/physics/physics.h"
#include "platform/core/object_template.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "content/scenes/scene_parts.h"
#include "content/templates/battle_templates.h"
#include "content/templates/special_units.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/initer.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "content/templates/board_look.h"
#include "weapons/smooth_look_at.h"
#include "weapons/super_weapon_manager.h"
#include "weapons/effects/reviver.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrowman;

constexpr float kCellSize = 1.5f;
// Top of a side's floor in the side's space.
constexpr float kFloorTop = 4;
constexpr const char* kFreshBoardArcher = "Archer NoNation 1";
// The first level is fought by the fresh board alone.
constexpr int kFreshBoardArchers = 3;
// A player who wins buys two to four archers a level in the first region: the price
// climbs by 5 a purchase, well below the region's rewards (120 to 390).
constexpr std::array<std::int32_t, 40> kArcherPrices{
    20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85,
    90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155,
    160, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215};
using Keldrath_Game::Gameplay::BastionMans;
using Template::CameraFollow;

// The kinematic block a side's archers stand on, from the ground up to their
// feet, so low arrows hit the bastion rather than fly under it.
void AddFloor(platform::Scene& scene, platform::Transform& parent, float width) {
    platform::GameObject& floor = scene.CreateObject("Floor", &parent);
    floor.transform().SetLocalPosition({0, 2, 0});
    floor.layer = platform::LayerMask::NameToLayer("Ground");
    floor.AddComponent<platform::BoxCollider>()->SetSize({width, 4, 6});
    floor.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
}

// A side: the bastion with its archer list, bullet choice and floor, and the
// base group of archers standing in a row, each from its unit template.
template <class TBastion>
TBastion& AddSide(platform::Scene& scene, const std::string& name, float x, int archers, float facing,
                  const std::vector<std::string>& units, const char* unitLayer, const char* arrowLayer) {
    platform::GameObject& root = scene.CreateObject(name);
    root.transform().SetPosition({x, 0, 0});
    auto* bastion = root.AddComponent<TBastion>();
    auto* mans = root.AddComponent<BastionMans>();
    root.AddComponent<Keldrath_Game::BulletSelector>();
    bastion->mans = mans;
    mans->arrowLayer = platform::LayerMask::NameToLayer(arrowLayer);
    mans->useCamera = true;
    // The archers stand in one row: a spread lane stays near it.
    mans->maxSide = 1.2f;
    AddFloor(scene, root.transform(), 1.5f * static_cast<float>(archers) + 4);

    platform::GameObject& persons = scene.CreateObject("Persons", &root.transform());
    persons.transform().SetLocalPosition({0, 4, 0});
    auto* group = persons.AddComponent<::Gameplay::ArrowmansGroup>();
    mans->baseGroup = group;
    bastion->persons = &persons.transform();
    const int layer = platform::LayerMask::NameToLayer(unitLayer);
    for (int i = 0; i < archers; ++i) {
        const std::string& prefab = units[static_cast<std::size_t>(i) % units.size()];
        const platform::ObjectTemplate* tmpl = scene.world().templates().Find(prefab);
        platform::GameObject* archer = nullptr;
        if (tmpl) {
            archer = &scene.world().Instantiate(*tmpl, &persons.transform());
        } else {
            archer = &scene.CreateObject(prefab, &persons.transform());
            archer->AddComponent<Arrowman>();
        }
        archer->name = "Archer " + std::to_string(i + 1);
        const float along = facing * 1.5f * static_cast<float>(i) - facing * 1.5f;
        archer->transform().SetLocalPosition({along, kUnitOriginHeight, 0});
        SetLayerRecursively(*archer, layer);
    }
    return *bastion;
}

// The unit templates a side starts with, strongest first.
std::vector<std::string> Army(int level, int count) {
    std::vector<std::string> out;
    const auto data = Template::Scriptable::GameDataObject::GetData();
    for (int i = 0; i < count; ++i) {
        const int unitLevel = std::max(1, level - i / 2);
        const UnitTemplate* unit = data->GetUnit(unitLevel, EUnitNation::NoNation, true);
        out.push_back(unit ? unit->prefab : "Archer");
    }
    return out;
}

// The projectile templates by bullet kind (0 standard, 1 bomb) and weapon type.
Keldrath_Game::Gameplay::ArrowsPool* AddPools(platform::Scene& scene, platform::World& world) {
    platform::GameObject& pools = scene.CreateObject("ArrowsPool");
    auto* table = pools.AddComponent<Keldrath_Game::SelectedBullet>();
    auto tmpl = [&world](const char* name) { return world.templates().Find(name); };
    Keldrath_Game::SelectedBullet::BulletTypes standard;
    Keldrath_Game::SelectedBullet::BulletTypes bombs;
    for (int t = 0; t < Keldrath_Game::Gameplay::kWeaponsTypeCount; ++t) {
        using W = Keldrath_Game::Gameplay::WeaponsType;
        const auto type = static_cast<W>(t);
        const char* name = kArrowTemplate;
        // Axes spin and can bounce off walls; the big axe flies as a plain blade.
        if (type == W::Axe) name = kThrownAxeTemplate;
        if (type == W::BigAxe) name = kAxeTemplate;
        if (type == W::Spear || type == W::BigSpear || type == W::SpearmanSpear || type == W::Fork) name = kSpearTemplate;
        // The kinds no nation throws belong to the special units.
        if (type == W::Fireball) name = kFireballTemplate;
        if (type == W::Cannonball) name = kCannonballTemplate;
        if (type == W::Stone) name = kStoneTemplate;
        if (type == W::MLRSArrow) name = kRocketTemplate;
        if (type == W::ExposionOrb) name = kOrbTemplate;
        if (type == W::Hammer) name = kHammerTemplate;
        if (type == W::ShamanOrb) name = kBeeArrowTemplate;
        standard.bulletTypes.push_back({tmpl(name), 0.15f, 12, false});
        bombs.bulletTypes.push_back({tmpl(type == kSuperBombProjectileType ? kSuperBombTemplate : kBombTemplate), 0.3f,
                                     type == kBombProjectileType || type == kSuperBombProjectileType ? 4 : 1, false});
    }
    table->bullets = {standard, bombs};
    auto* pool = pools.AddComponent<Keldrath_Game::Gameplay::ArrowsPool>();
    pool->bullets = table;
    pools.AddComponent<Keldrath_Game::Gameplay::ArrowsRemovePool>();
    return pool;
}

// The merge board on the player's bastion. The bastion's archer root is the
// board root: it holds the board save, the archers and the grid (cell space,
// scaled by the cell size) with its marker and its ground for the pointer
// rays. The hero point stands beside it, so the hero is neither saved nor
// cleared with the board.
Keldrath_Game::SaveLoad* AddMergeBoard(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player) {
    using Keldrath_Game::Merger;
    platform::GameObject& bastion = player.gameObject();
    platform::Transform& root = *player.persons;
    // Archers stand at the root's height, their origin above the floor's top.
    // The first row of cells is where a side's row of archers stands.
    root.SetLocalPosition({-kCellSize, kFloorTop + kUnitOriginHeight, 0});
    // Archers already standing in a row keep their feet on the floor.
    for (int i = 0; i < root.childCount(); ++i) {
        platform::Transform& child = root.GetChild(i);
        if (!child.gameObject().GetComponent<Arrowman>()) continue;
        const platform::Vector3 p = child.localPosition();
        child.SetLocalPosition({p.x, p.y - kUnitOriginHeight, p.z});
    }
    // The floor reaches under every cell of the largest stage and the hero point.
    if (platform::Transform* floor = bastion.transform().Find("Floor")) {
        floor->SetLocalPosition({3, kFloorTop - 0.5f, 2});
        if (auto* box = floor->gameObject().GetComponent<platform::BoxCollider>()) box->SetSize({14, 1, 9});
    }
    auto* board = bastion.AddComponent<Merger>();
    board->unitLayer = platform::LayerMask::NameToLayer("Player");
    board->cellSize = kCellSize;
    board->yOffcet = 90;
    board->persons = nullptr;
    auto* prices = bastion.AddComponent<Keldrath_Game::CostList>();
    prices->cost = {kArcherPrices.begin(), kArcherPrices.end()};
    board->costList = prices;
    auto* hint = bastion.AddComponent<MergerTutorial>();
    board->mergeTutorial = hint;
    // The hint's highlights stand apart from the board root, which the board's load rebuilds.
    for (std::size_t i = 0; i < hint->particles.size(); ++i) {
        platform::GameObject& glow = scene.CreateObject("MergeHint " + std::to_string(i + 1));
        glow.AddComponent<platform::ParticleSystem>();
        glow.SetActive(false);
        hint->particles[i] = &glow;
    }
    auto* save = root.gameObject().AddComponent<Keldrath_Game::SaveLoad>();
    save->merger = board;

    platform::GameObject& grid = scene.CreateObject("Grid", &root);
    grid.transform().SetLocalScale({kCellSize, kCellSize, kCellSize});
    board->persons = &grid.transform();
    // The drop rays land on the board's ground: a trigger on the player's
    // arrow layer, so no arrow or falling body meets it.
    platform::GameObject& ground = scene.CreateObject("BoardGround", &grid.transform());
    ground.layer = platform::LayerMask::NameToLayer("ArrowsPlayer");
    ground.transform().SetLocalPosition({1.5f, -0.05f, 1});
    auto* groundBox = ground.AddComponent<platform::BoxCollider>();
    groundBox->SetSize({14, 0.1f, 10});
    groundBox->SetIsTrigger(true);
    platform::GameObject& marker = scene.CreateObject("CellSelect", &grid.transform());
    marker.transform().SetLocalPosition({0, 0.01f, 0});
    board->cellSelect = marker.AddComponent<platform::MeshRenderer>();
    // The grid stands at the archers' origin, a unit's origin height above the
    // floor; the podium's slab lies on the floor, 0.1 thick.
    DressMergeBoard(*board, (0.1f - kUnitOriginHeight) / kCellSize);
    // Open storage: a wide surface so a held archer follows the pointer anywhere.
    platform::GameObject& plane = scene.CreateObject("MergingPlane", &grid.transform());
    plane.layer = platform::LayerMask::NameToLayer("ArrowsPlayer");
    plane.transform().SetLocalPosition({1.5f, 0, 1});
    auto* planeBox = plane.AddComponent<platform::BoxCollider>();
    planeBox->SetSize({40, 0.05f, 40});
    planeBox->SetIsTrigger(true);
    plane.SetActive(false);
    board->mergingPlane = &plane;
    // The flash of a bought or merged archer: one short burst that ends by itself.
    platform::GameObject& fx = scene.CreateObject("CreateParticles", &root);
    board->particles = fx.AddComponent<platform::ParticleSystem>();
    board->particles->main.loop = false;
    board->particles->main.playOnAwake = false;
    board->particles->main.duration = 0.3f;
    board->particles->main.startLifetime = 0.4f;
    board->particles->main.startSize = 0.25f;
    board->particles->main.startColor = content::Palette::icon;
    board->particles->emission.rateOverTime = 0;
    board->particles->emission.bursts = {{0, 12}};

    // Three stages, each a podium and its cell ranges.
    static constexpr struct {
        float x0, x1, z0, z1;
    } kPits[] = {{0, 2, 0, 1}, {0, 3, 0, 1}, {0, 3, 0, 2}};
    for (std::size_t i = 0; i < std::size(kPits); ++i) {
        platform::GameObject& podium = scene.CreateObject("Pit " + std::to_string(i + 1), &root);
        Keldrath_Game::MergetPit pit;
        pit.activeObject = &podium;
        pit.XSize = {kPits[i].x0, kPits[i].x1};
        pit.ZSize = {kPits[i].z0, kPits[i].z1};
        pit.cameraOffcet = {0, 0, 0};
        board->pits.push_back(pit);
    }

    platform::GameObject& heroPoint = scene.CreateObject("SuperHeroPoint", &bastion.transform());
    heroPoint.transform().SetLocalPosition({-3, kFloorTop + kUnitOriginHeight, 0});
    board->superheropoint = &heroPoint.transform();
    // The hero's podium under its point: plain, or gold while a hero stands there.
    auto* podium = heroPoint.AddComponent<PodiumVisuals>();
    const auto slab = [&](const char* name, platform::Color colour) -> platform::GameObject& {
        platform::GameObject& o = scene.CreateObject(name, &heroPoint.transform());
        o.transform().SetLocalPosition({0, 0.05f - kUnitOriginHeight, 0});
        auto* r = o.AddComponent<platform::MeshRenderer>();
        r->mesh = "Cube";
        r->localBounds = platform::Bounds({}, {1.2f, 0.1f, 1.2f});
        r->SetSharedMaterial(content::Paint(name, colour));
        return o;
    };
    podium->podiumDefault = &slab("HeroPodium", {0.55f, 0.55f, 0.6f, 1});
    podium->podiumHero = &slab("HeroPodiumLit", {1, 0.82f, 0.3f, 1});

    // A fresh save's board: level-1 archers on the first cells of the first row.
    if (const auto* tmpl = scene.world().templates().Find(kFreshBoardArcher))
        for (int x = 0; x < kFreshBoardArchers; ++x) {
            platform::GameObject& archer = scene.world().Instantiate(*tmpl, &root);
            archer.transform().SetLocalPosition({static_cast<float>(x) * kCellSize, 0, 0});
            SetLayerRecursively(archer, board->unitLayer);
        }
    return save;
}

std::vector<CameraFollow::ModeData> CameraModes() {
    // In mode order: Merge, Player, Arrow, EnemyArrow, PlayerGlobalView, MergeView.
    return {
        // Close over the board, so its cells and archers read on a phone.
        {"Merge", {-12.25f, 9.5f, -4.5f}, {42, 0, 0}, {}, {}, {}, 1, 1},
        // Behind the player's bastion, looking down the field: the board's
        // archers in front and the enemy's bastion in the distance, in view
        // in an upright window too.
        {"Player", {-20, 11, -7}, {18, 62, 0}, {}, {}, {}, 1, 1},
        {"Arrow", {0, 10, -8}, {15, 0, 0}, {0, 3, 0}, {}, {6, 0, 0}, 1, 1},
        {"EnemyArrow", {4, 10, -8}, {20, -10, 0}, {-4, 4, 0}, {}, {}, 1, 1},
        {"PlayerGlobalView", {0, 14, -8}, {25, 0, 0}, {}, {}, {}, 0.5f, 0.5f},
        {"MergeView", {-12.5f, 14, -8}, {45, 0, 0}, {}, {}, {}, 1, 1},
    };
}

// The catalogue in the order the weapon page and the unlock queue show it;
// the hidden super bomb of the shop comes last.
constexpr const char* kWeaponAssets[] = {
    "weapons/Bomb",      "weapons/Lightning", "weapons/Meteor",    "weapons/Sheep",       "weapons/Shield",
    "weapons/SnowStorm", "weapons/Heal",      "weapons/FireStorm", "weapons/PoisonSkull", "weapons/Earthquake",
    "weapons/FallingStar", "weapons/Revive",  "weapons/Ufo",       "weapons/BlackHole",   "weapons/SuperBomb",
};

Keldrath_Game::SuperWeapons::SuperWeaponManager& AddSuperWeapons(platform::Scene& scene) {
    using Keldrath_Game::Scriptable::SuperWeaponObject;
    auto* manager = scene.CreateObject("SuperWeapons").AddComponent<Keldrath_Game::SuperWeapons::SuperWeaponManager>();
    for (const char* name : kWeaponAssets)
        if (auto weapon = SuperWeaponObject::Load(name)) manager->weaponsList.push_back(weapon);
    manager->superBomb = SuperWeaponObject::Load("weapons/SuperBomb");
    scene.CreateObject("MagicManager").AddComponent<MagicManager>();
    scene.CreateObject("ReviveData").AddComponent<Keldrath_Game::SuperWeapons::ReviveDataCollector>();
    return *manager;
}

// Chests standing behind the enemy's row, on its floor. They are extra
// targets of the enemy's side but the level does not wait for them.
void AddMagicChests(platform::Scene& scene, float enemyX, int archers, int count) {
    if (count <= 0) return;
    platform::GameObject& holder = scene.CreateObject("MagicChests");
    auto* manager = holder.AddComponent<Keldrath_Game::MagicChestManager>();
    const int layer = platform::LayerMask::NameToLayer("Enemie");
    for (int i = 0; i < count; ++i) {
        platform::GameObject& chest = scene.CreateObject("MagicChest " + std::to_string(i + 1), &holder.transform());
        chest.layer = layer;
        const float behind = 1.5f * static_cast<float>(archers) + 1.2f * static_cast<float>(i);
        chest.transform().SetPosition({enemyX + behind, 4.5f, 0});
        chest.AddComponent<platform::BoxCollider>()->SetSize({1, 1, 1});
        chest.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        chest.AddComponent<Arrowman>()->autoInit = false;
        auto* magic = chest.AddComponent<MagicChestLib::MagicChest>();
        magic->cardsCount = 1 + i;
        magic->openDelay = 1;
        manager->magicChests.emplace_back(magic);
    }
}

float Gravity() { return -platform::Physics::gravity().y; }

// Each group's force from the guide's origin (the launch point of the
// player's volleys) that comes down on its archer where it stands now.
void AimGroups(Level4Tutorial& lesson) {
    Keldrath_Game::Gameplay::Player_Bastion* side = lesson.bastion.get();
    if (!side) return;
    const platform::Vector3 from = side->GetTrajectoryOffcet();
    Level4Tutorial::Group* groups[] = {&lesson.data1, &lesson.data2, &lesson.data3};
    platform::Vector2* forces[] = {&lesson.data1Force, &lesson.data2Force, &lesson.data3Force};
    for (std::size_t i = 0; i < 3; ++i) {
        if (groups[i]->empty() || !groups[i]->front()) continue;
        const platform::Vector3 at = groups[i]->front()->transform().position();
        const float range = at.x - from.x;
        const float drop = from.y - (at.y + kHitHeight);
        *forces[i] = ballistics::VelocityFor(range, ballistics::LevelShotSpeed(range, Gravity()), drop, Gravity());
    }
}

// The group lesson: each enemy archer a group, nearest first, with a force
// that comes down on it. The forces are taken again as the battle starts and
// once riders coming out of a gate stand at their places.
void AddGroupGuide(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player,
                   Keldrath_Game::Gameplay::Enemy_Bastion& enemy, Initer& initer,
                   Template::Managers::LevelManager& level) {
    auto* lesson = scene.CreateObject("Level4Tutorial").AddComponent<Level4Tutorial>();
    lesson->bastion = &player;
    lesson->trajectory = &AddGuideArc(scene, player);
    lesson->gray = {0.6f, 0.6f, 0.6f, 1};
    std::vector<Arrowman*> archers;
    if (platform::Transform* persons = enemy.persons.get())
        archers = persons->gameObject().GetComponentsInChildren<Arrowman>(true);
    std::sort(archers.begin(), archers.end(),
              [](Arrowman* a, Arrowman* b) { return a->transform().position().x < b->transform().position().x; });
    Level4Tutorial::Group* groups[] = {&lesson->data1, &lesson->data2, &lesson->data3};
    for (std::size_t i = 0; i < archers.size() && i < 3; ++i) groups[i]->emplace_back(archers[i]);
    AimGroups(*lesson);
    const platform::Ref<Level4Tutorial> ref(lesson);
    const auto aim = [ref] {
        if (ref) AimGroups(*ref);
    };
    level.StartBattle.Add(aim);
    for (auto* gate : scene.world().FindObjectsOfType<Keldrath_Game::Castle>(true)) gate->OnEnd.Add(aim);
    initer.startables.emplace_back(lesson);
}

// A boss level: the player's bastion with its merge board at the origin, the
// fight's content along +z.
void BuildBossLevel(platform::Scene& scene, Template::Managers::GameManager& gm, const LevelLayout& layout) {
    auto& player = AddSide<Keldrath_Game::Gameplay::Player_Bastion>(
        scene, "PlayerBastion", 0, layout.playerArchers, -1, Army(layout.playerLevel, layout.playerArchers), "Player",
        "ArrowsPlayer");
    auto* saveLoad = AddMergeBoard(scene, player);
    auto* initer = scene.CreateObject("Initer").AddComponent<Initer>();
    initer->startables = {player.GetMans(), saveLoad, &AddSuperWeapons(scene)};
    // No skin tower: it would stand in the aim view's way.
    if (auto* board = player.gameObject().GetComponent<Keldrath_Game::Merger>()) initer->startables.emplace_back(board);
    BuildBossFight(scene, player, layout.bossLevel);
    // The hero beside the board becomes a figure of the fight; a boss level offers none.
    (void)AddHeroes(scene.CreateObject("Heroes"));
    gm.fader = &scene_parts::AddFader();
    if (Template::Scriptable::GameDataObject::GetData()->devBuild) AddDevPanel(scene);
}

}  // namespace


void BuildLevelScene(platform::Scene& scene, const LevelLayout& layout) {
    scene_parts::AddPersistentServices(scene);
    auto gameData = Template::Scriptable::GameDataObject::GetData();

    platform::GameObject& driver = scene.CreateObject("GameManager");
    auto* gm = driver.AddComponent<Template::Managers::GameManager>();
    gm->GameDataAsset = gameData;
    driver.AddComponent<Keldrath_Game::Bomb::BombAdder>();

    platform::GameObject& sun = scene.CreateObject("Directional Light");
    // From behind the player's side and the merge view, so the faces the
    // cameras see are lit.
    sun.transform().SetEulerAngles({50, 60, 0});
    gm->directionalLight = sun.AddComponent<platform::Light>();

    SetupBattleLayers();
    platform::GameObject& ground = scene.CreateObject("Ground");
    ground.layer = platform::LayerMask::NameToLayer("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>()->SetSize({400, 1, 60});
    if (layout.bossFight) {
        BuildBossLevel(scene, *gm, layout);
        return;
    }
    auto* pool = AddPools(scene, scene.world());

    const float half = layout.bastionDistance / 2;
    // The player's archers are the merge board's: a fresh save's board, or the saved one.
    auto& player = AddSide<Keldrath_Game::Gameplay::Player_Bastion>(
        scene, "PlayerBastion", -half, layout.playerArchers, -1, Army(layout.playerLevel, layout.playerArchers),
        "Player", "ArrowsPlayer");
    auto& enemy = AddSide<Keldrath_Game::Gameplay::Enemy_Bastion>(
        scene, "EnemyBastion", half, layout.enemyArchers, 1,
        layout.enemyUnits.empty() ? Army(layout.enemyLevel, layout.enemyArchers) : layout.enemyUnits, "Enemie",
        "ArrowsEnemy");
    RaiseEnemyOntoTower(scene, enemy, layout);
    AddMagicChests(scene, half, layout.enemyArchers, layout.magicChests);
    // Only the side whose turn it is plays; the player begins.
    enemy.SetEnabled(false);

    auto* level = scene.CreateObject("LevelManager").AddComponent<Template::Managers::LevelManager>();
    level->player = &player;
    level->enemy = &enemy;
    level->gameObject().AddComponent<Keldrath_Game::Gameplay::BattleTimeOut>();

    auto* saveLoad = AddMergeBoard(scene, player);

    platform::GameObject& rig = scene.CreateObject("CameraRig");
    auto* follow = rig.AddComponent<CameraFollow>();
    platform::GameObject& lens = scene.CreateObject("LocalOffcet", &rig.transform());
    // The shake moves the view inside the camera's own offset.
    platform::GameObject& view = scene.CreateObject("CameraShake", &lens.transform());
    view.AddComponent<Keldrath_Game::CameraShake>();
    view.tag = "MainCamera";
    auto* camera = view.AddComponent<platform::Camera>();
    camera->fieldOfView = follow->startFOV;
    platform::GameObject& particles = scene.CreateObject("Particles", &rig.transform());
    follow->localOffcet = &lens.transform();
    // The weapons' demos turn the lens toward their target.
    auto* look = lens.AddComponent<Keldrath_Game::SmoothLookAt>();
    look->speed = 3;
    look->SetEnabled(false);
    follow->particles = &particles;
    follow->camera = camera;
    follow->cameras = CameraModes();
    rig.transform().SetPosition(follow->cameras.front().pos);

    auto* initer = scene.CreateObject("Initer").AddComponent<Initer>();
    initer->startables = {player.GetMans(), enemy.GetMans(), saveLoad, follow,
                          pool, &AddSuperWeapons(scene), look};
    AddFight(scene, player, enemy, layout.fight, *initer);
    if (auto* board = player.gameObject().GetComponent<Keldrath_Game::Merger>()) initer->startables.emplace_back(board);
    AddBastionSkins(scene, player, *initer);
    AddBattlefieldFeatures(scene, player, enemy, layout);
    Heroes::HeroesManager& heroes = AddHeroes(scene.CreateObject("Heroes"));
    if (layout.script) {
        LevelParts parts{scene, *gm, *level, player, enemy, *initer, heroes};
        layout.script(parts);
    }
    // Every level may offer a hero: after a hard level's intro, and on the
    // level after a loan.
    AddHeroOffers(scene, *initer);
    // The lobby's hub waits for the level's quests before it sets up its screens.
    scene.CreateObject("Quests").AddComponent<QuestsSystem::QuestsManager>();

    if (layout.aimGuide) {
        auto* guide = player.gameObject().AddComponent<Keldrath_Game::TutorTrajectory>();
        guide->trajectory = &AddGuideArc(scene, player);
    }
    if (layout.groupGuide) AddGroupGuide(scene, player, enemy, *initer, *level);

    gm->fader = &scene_parts::AddFader();
    // Developer builds only: a normal run creates no developer component.
    if (gameData->devBuild) AddDevPanel(scene);
}

}  // namespace content
