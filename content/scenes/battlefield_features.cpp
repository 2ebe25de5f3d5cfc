/*
 * Adds to a level's field what its layout asks for: the enemy's tower, a laser tower, a gate,
 * balloons and key points. `RaiseEnemyOntoTower` has to run before `AddBattlefieldFeatures`,
 * because the key points take the height of the enemy's row at that moment and would otherwise
 * hang where the row used to stand. What has to wait for the level's start listens to
 * `LevelOpening`: the bonus to its first frame, the gate to its opening.
 */
#include "content/scenes/battlefield_features.h"

#include <algorithm>
#include <string>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/objects/attaking_tower.h"
#include "battle/objects/baloon.h"
#include "battle/objects/baloon_move.h"
#include "battle/objects/castle.h"
#include "battle/objects/destroyable.h"
#include "battle/objects/key_generator.h"
#include "battle/units/arrowman.h"
#include "battle/units/enemy_end_bonus.h"
#include "battle/units/horse_animator.h"
#include "content/scenes/level_opening.h"
#include "content/scenes/level_scene.h"
#include "content/templates/battle_templates.h"
#include "content/templates/battlefield_templates.h"
#include "framework/config/game_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"

namespace content {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Enemy_Bastion;
using Keldrath_Game::Gameplay::Player_Bastion;

// The enemy's tower: layers of parts as wide as the row of archers.
constexpr float kPartWidth = 1.5f;
constexpr float kPartHeight = 2;

// Null when the side has no row of archers; each caller tests for that and then adds nothing.
platform::Transform* Persons(Keldrath_Game::Gameplay::Bastion& side) { return side.persons.get(); }

// Hangs on the player's bastion at a local offset, and the beam and its hit point hang on the
// tower, so all of them move with the bastion.
void AddLaserTower(platform::Scene& scene, Player_Bastion& player) {
    platform::GameObject& tower = scene.CreateObject("LaserTower", &player.transform());
    tower.transform().SetLocalPosition({-4, 14, 0});
    auto* zapper = tower.AddComponent<Keldrath_Game::Tower::AttakingTower>();
    platform::GameObject& laser = scene.CreateObject("Laser", &tower.transform());
    zapper->laser = &laser;
    zapper->hit = &scene.CreateObject("LaserHit", &tower.transform()).transform();
    zapper->force = {6, 8, 0};
}

// The gate has no parent: it is placed once from the enemy bastion's position and does not follow
// it afterwards. It is only built here; `Init` waits for the opening event.
void AddCastle(platform::Scene& scene, Enemy_Bastion& enemy, LevelOpening& opening) {
    platform::GameObject& gate = scene.CreateObject("Castle");
    gate.transform().SetPosition(enemy.transform().position() + platform::Vector3{10, 4, 0});
    auto* castle = gate.AddComponent<Keldrath_Game::Castle>();
    castle->point = &scene.CreateObject("Gate", &gate.transform()).transform();
    castle->door = &scene.CreateObject("Door", &gate.transform()).transform();
    castle->moveDugration = 2.5f;
    const platform::Ref<Keldrath_Game::Castle> ref(castle);
    opening.OnOpening.Add([ref] {
        if (ref) ref->Init();
    });
}

// A balloon and its goal point are both children of the row, so their positions are read in the
// same frame and rise with a row that stands on a tower. The third balloon (i = 2) has its place
// at x = 5, starts 12 above it, and gets that place as its goal.
void AddBalloons(platform::Scene& scene, Enemy_Bastion& enemy, int count, const std::string& rider) {
    platform::Transform* persons = Persons(enemy);
    if (!persons) return;
    for (int i = 0; i < count; ++i) {
        platform::GameObject& root = scene.CreateObject("Balloon " + std::to_string(i + 1), persons);
        // The first over the row, the basket above the archers' heads, the
        // others beyond it, brought down from high up at the level's start. A
        // balloon far behind the row pulls the row's middle, where volleys are
        // aimed, past the archers on the ground.
        const platform::Vector3 place{2.5f * static_cast<float>(i), kBasketDepth + 1.5f, 0};
        root.transform().SetLocalPosition(place + platform::Vector3{0, 12, 0});
        BuildBalloon(root, rider);
        auto* move = root.AddComponent<Keldrath_Game::BaloonMove>();
        platform::GameObject& point = scene.CreateObject("BalloonPoint", persons);
        point.transform().SetLocalPosition(place);
        move->point = &point.transform();
        move->time = 2;
    }
}

// The points are set by world position from the row as it stands now, on two lanes 1.2 to either
// side of its middle line.
void AddKeyPoints(platform::Scene& scene, Enemy_Bastion& enemy) {
    platform::Transform* persons = Persons(enemy);
    if (!persons) return;
    platform::GameObject& keys = scene.CreateObject("Keys");
    auto* generator = keys.AddComponent<Keldrath_Game::KeyGenerator>();
    // In front of the row at the archers' height, on lanes of their own.
    for (float z : {-1.2f, 1.2f}) {
        platform::GameObject& point = scene.CreateObject("KeyPoint", &keys.transform());
        point.transform().SetPosition(persons->position() + platform::Vector3{-3, kUnitOriginHeight + 0.8f, z});
        generator->points.emplace_back(&point.transform());
    }
}

}  // namespace

// The tower is centred under the row: with five archers the centre is 1.5 * 4 / 2 - 1.5 = 1.5, the
// middle of a row that runs from -1.5 to 4.5.
void RaiseEnemyOntoTower(platform::Scene& scene, Enemy_Bastion& enemy, const LevelLayout& layout) {
    if (!layout.features.enemyTower) return;
    platform::Transform* persons = Persons(enemy);
    if (!persons) return;
    platform::GameObject& root = scene.CreateObject("EnemyTower", &enemy.transform());
    // Under the row: the archers stand 1.5 apart from 1.5 behind the row's start.
    const float centre = kPartWidth * static_cast<float>(layout.enemyArchers - 1) / 2 - kPartWidth;
    // The tower's foot takes the row's height before the row is lifted by the building's height;
    // the other way round the tower would hang in the air.
    root.transform().SetLocalPosition({centre, persons->localPosition().y, 0});
    // A layer count of zero or less still gives one layer, so the row is not left on an empty
    // building.
    const BuildingShape shape{std::max(1, layout.features.towerLayers), layout.enemyArchers, 1, {kPartWidth, kPartHeight, 3}, true};
    BuildBuilding(root, shape);
    platform::Vector3 p = persons->localPosition();
    p.y += BuildingHeight(shape);
    persons->SetLocalPosition(p);
}

void AddBattlefieldFeatures(platform::Scene& scene, Player_Bastion& player, Enemy_Bastion& enemy,
                            const LevelLayout& layout) {
    // Made whatever the features are, since the bonus below listens to it on each level.
    auto* opening = scene.CreateObject("LevelOpening").AddComponent<LevelOpening>();
    // The replay bonus goes on before the enemy's archers are collected.
    auto* bonus = enemy.gameObject().AddComponent<Keldrath_Game::EnemyEndBonus>();
    const platform::Ref<Keldrath_Game::EnemyEndBonus> bonusRef(bonus);
    opening->OnFirstFrame.Add([bonusRef] {
        if (bonusRef) bonusRef->BonusAdd();
    });
    const BattlefieldFeatures& f = layout.features;
    if (f.laserTower) AddLaserTower(scene, player);
    if (f.castle) AddCastle(scene, enemy, *opening);
    if (f.balloons > 0) AddBalloons(scene, enemy, f.balloons, layout.balloonRider);
    if (f.keyPoints) AddKeyPoints(scene, enemy);
}

}  // namespace content
