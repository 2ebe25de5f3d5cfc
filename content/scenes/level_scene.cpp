#include "content/scenes/level_scene.h"

#include "battle/bastion/arrowmans_group.h"
#include "battle/effects/camera_shake.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/projectiles/selected_bullet.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_time_out.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman.h"
#include "content/scenes/dev_panel.h"
#include "content/scenes/level_scripts.h"
#include "content/scenes/scene_parts.h"
#include "content/templates/battle_templates.h"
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
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/smooth_look_at.h"
#include "weapons/super_weapon_manager.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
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
        if (type == W::Axe || type == W::BigAxe || type == W::Hammer) name = kAxeTemplate;
        if (type == W::Spear || type == W::BigSpear || type == W::SpearmanSpear || type == W::Fork) name = kSpearTemplate;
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

std::vector<CameraFollow::ModeData> CameraModes() {
    // In mode order: Merge, Player, Arrow, EnemyArrow, PlayerGlobalView, MergeView.
    return {
        {"Merge", {-10, 12, -8}, {35, 0, 0}, {}, {}, {}, 1, 1},
        {"Player", {-8, 10, -8}, {20, 10, 0}, {}, {}, {}, 1, 1},
        {"Arrow", {0, 10, -8}, {15, 0, 0}, {0, 3, 0}, {}, {6, 0, 0}, 1, 1},
        {"EnemyArrow", {4, 10, -8}, {20, -10, 0}, {-4, 4, 0}, {}, {}, 1, 1},
        {"PlayerGlobalView", {0, 14, -8}, {25, 0, 0}, {}, {}, {}, 0.5f, 0.5f},
        {"MergeView", {-10, 14, -8}, {45, 0, 0}, {}, {}, {}, 1, 1},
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

}  // namespace

void BuildLevelScene(platform::Scene& scene, const LevelLayout& layout) {
    scene_parts::AddPersistentServices(scene);
    auto gameData = Template::Scriptable::GameDataObject::GetData();

    platform::GameObject& driver = scene.CreateObject("GameManager");
    auto* gm = driver.AddComponent<Template::Managers::GameManager>();
    gm->GameDataAsset = gameData;
    driver.AddComponent<Keldrath_Game::Bomb::BombAdder>();

    platform::GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    gm->directionalLight = sun.AddComponent<platform::Light>();

    SetupBattleLayers();
    platform::GameObject& ground = scene.CreateObject("Ground");
    ground.layer = platform::LayerMask::NameToLayer("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<platform::BoxCollider>()->SetSize({400, 1, 60});
    auto* pool = AddPools(scene, scene.world());

    const float half = layout.bastionDistance / 2;
    auto& player = AddSide<Keldrath_Game::Gameplay::Player_Bastion>(
        scene, "PlayerBastion", -half, layout.playerArchers, -1, Army(layout.playerLevel, layout.playerArchers),
        "Player", "ArrowsPlayer");
    auto& enemy = AddSide<Keldrath_Game::Gameplay::Enemy_Bastion>(
        scene, "EnemyBastion", half, layout.enemyArchers, 1, Army(layout.enemyLevel, layout.enemyArchers), "Enemie",
        "ArrowsEnemy");
    AddMagicChests(scene, half, layout.enemyArchers, layout.magicChests);
    // Only the side whose turn it is plays; the player begins.
    enemy.SetEnabled(false);

    auto* level = scene.CreateObject("LevelManager").AddComponent<Template::Managers::LevelManager>();
    level->player = &player;
    level->enemy = &enemy;
    level->gameObject().AddComponent<Keldrath_Game::Gameplay::BattleTimeOut>();

    platform::GameObject& board = scene.CreateObject("MergeBoard");
    board.AddComponent<Keldrath_Game::Merger>();
    auto* saveLoad = board.AddComponent<Keldrath_Game::SaveLoad>();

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
    if (layout.script) {
        LevelParts parts{scene, *gm, *level, player, enemy, *initer};
        layout.script(parts);
    }

    gm->fader = &scene_parts::AddFader();
    // Developer builds only: a normal run creates no developer component.
    if (gameData->devBuild) AddDevPanel(scene);
}

}  // namespace content
