#include "content/scenes/level_scene.h"

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_time_out.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman.h"
#include "content/scenes/scene_parts.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/initer.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "weapons/bomb/bomb_adder.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::BastionMans;
using Template::CameraFollow;

// A side: the bastion with its archer list and the base group of archers
// standing in a row.
template <class TBastion>
TBastion& AddSide(platform::Scene& scene, const std::string& name, float x, int archers, float facing) {
    platform::GameObject& root = scene.CreateObject(name);
    root.transform().SetPosition({x, 0, 0});
    auto* bastion = root.AddComponent<TBastion>();
    auto* mans = root.AddComponent<BastionMans>();
    bastion->mans = mans;

    platform::GameObject& persons = scene.CreateObject("Persons", &root.transform());
    persons.transform().SetLocalPosition({0, 4, 0});
    auto* group = persons.AddComponent<::Gameplay::ArrowmansGroup>();
    mans->baseGroup = group;
    bastion->persons = &persons.transform();
    for (int i = 0; i < archers; ++i) {
        platform::GameObject& archer = scene.CreateObject("Archer " + std::to_string(i + 1), &persons.transform());
        archer.transform().SetLocalPosition({facing * -1.5f * static_cast<float>(i), 0, 0});
        archer.AddComponent<Arrowman>();
    }
    return *bastion;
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

    const float half = layout.bastionDistance / 2;
    auto& player =
        AddSide<Keldrath_Game::Gameplay::Player_Bastion>(scene, "PlayerBastion", -half, layout.playerArchers, -1);
    auto& enemy = AddSide<Keldrath_Game::Gameplay::Enemy_Bastion>(scene, "EnemyBastion", half, layout.enemyArchers, 1);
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
    lens.tag = "MainCamera";
    auto* camera = lens.AddComponent<platform::Camera>();
    camera->fieldOfView = follow->startFOV;
    platform::GameObject& particles = scene.CreateObject("Particles", &rig.transform());
    follow->localOffcet = &lens.transform();
    follow->particles = &particles;
    follow->camera = camera;
    follow->cameras = CameraModes();
    rig.transform().SetPosition(follow->cameras.front().pos);

    auto* initer = scene.CreateObject("Initer").AddComponent<Initer>();
    initer->startables = {player.GetMans(), enemy.GetMans(), saveLoad, follow};

    gm->fader = &scene_parts::AddFader();
}

}  // namespace content
