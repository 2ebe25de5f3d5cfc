#include "content/scenes/level_fight.h"

#include <algorithm>

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/bastion/trajectory.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/difficulty/last_life_system_manager.h"
#include "battle/merge/merger.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "content/scenes/level_ballistics.h"
#include "framework/flow/initer.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

namespace content {

namespace {

using Keldrath_Game::Trajectory;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;

// Where an arrow leaves an archer and where it must come down on one, above
// the archer's origin (the unit templates' launch point and body middle).
// Half the width of an archer's body along x.
constexpr float kBodyHalfWidth = 0.35f;

Trajectory& AddArc(platform::Scene& scene, Bastion& side, const char* name, const char* dotsName) {
    platform::GameObject& root = scene.CreateObject(name, &side.transform());
    auto* arc = root.AddComponent<Trajectory>();
    arc->dotsParent = &scene.CreateObject(dotsName, &root.transform());
    arc->dotPrefab = scene.world().templates().Find(kAimDotTemplate);
    arc->dotsNumber = 24;
    arc->dotSpacing = 0.12f;
    arc->dotMaxScale = 0.35f;
    arc->dotMinScale = 0.1f;
    return *arc;
}

struct Row {
    float minX = 0, maxX = 0, y = 0, midX = 0;
    int count = 0;
};

// The row of a side's archers as authored under its persons.
Row ArcherRow(Bastion& side) {
    Row row;
    bool first = true;
    float sum = 0;
    int n = 0;
    platform::Transform* persons = side.persons.get();
    if (!persons) return row;
    for (Arrowman* man : persons->gameObject().GetComponentsInChildren<Arrowman>(true)) {
        const platform::Vector3 p = man->transform().position();
        row.minX = first ? p.x : std::min(row.minX, p.x);
        row.maxX = first ? p.x : std::max(row.maxX, p.x);
        row.y = p.y;
        first = false;
        sum += p.x;
        ++n;
    }
    row.midX = n > 0 ? sum / static_cast<float>(n) : 0.0f;
    row.count = n;
    return row;
}

}  // namespace

void RegisterAimDot(platform::Scene& scene) {
    auto& templates = scene.world().templates();
    if (templates.Find(kAimDotTemplate)) return;
    templates.Register(kAimDotTemplate, [](platform::GameObject& root) { root.AddComponent<platform::MeshRenderer>(); });
}

Trajectory& AddGuideArc(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player) {
    RegisterAimDot(scene);
    return AddArc(scene, player, "GuideTrajectory", kGuideDotsName);
}

void AddFight(platform::Scene& scene, Keldrath_Game::Gameplay::Player_Bastion& player,
              Keldrath_Game::Gameplay::Enemy_Bastion& enemy, const FightLayout& layout, Initer& initer) {
    RegisterAimDot(scene);
    // The arcs preview under the 2D gravity what the arrows fly under the 3D one.
    const platform::Vector3 g = platform::Physics::gravity();
    platform::Physics::SetGravity2D({g.x, g.y});

    Trajectory& aim = AddArc(scene, player, "Trajectory", "Dots");
    Trajectory& last = AddArc(scene, player, "LastTrajectory", "LastDots");
    Trajectory& enemyArc = AddArc(scene, enemy, "Trajectory", "EnemyDots");
    player.trajectory = &aim;
    player.lastTrajectory = &last;
    enemy.trajectory = &enemyArc;
    player.XOrt = layout.xOrt;
    player.YOrt = layout.yOrt;
    player.forceSence = layout.forceSence;
    // The arc starts where the arrows leave the archers.
    player.trajectoryOffcet = {0, kLaunchHeight, 0};
    player.startOffset = player.trajectoryOffcet;

    const Row shooters = ArcherRow(enemy);
    const Row targets = ArcherRow(player);
    ballistics::AimLayout aimLayout;
    aimLayout.shooterX = shooters.midX;
    aimLayout.shooterHalfSpread = std::max(shooters.maxX - shooters.midX, shooters.midX - shooters.minX);
    // One spacing of the player's row.
    if (targets.count > 1) aimLayout.minBand = (targets.maxX - targets.minX) / static_cast<float>(targets.count - 1);
    aimLayout.shooterY = shooters.y + kLaunchHeight;
    aimLayout.targetMinX = targets.minX - kBodyHalfWidth;
    aimLayout.targetMaxX = targets.maxX + kBodyHalfWidth;
    aimLayout.targetY = targets.y + kHitHeight;
    aimLayout.g = -g.y;
    const ballistics::EnemyAim enemyAim = ballistics::EnemyAimFor(aimLayout);
    static_cast<Keldrath_Game::Gameplay::EnemyOptions&>(enemy.options) = enemyAim.hit;
    enemy.options.hitChange = layout.hitChange;
    enemy.options.missingCount = layout.missingCount;
    enemy.missings = enemyAim.miss;
    // The player's archers stand in one line across the field: a spread lane
    // of the enemy's arrows stays within a body of it.
    if (BastionMans* m = enemy.GetMans()) m->maxSide = kBodyHalfWidth;
    enemy.nature = layout.neutral ? Keldrath_Game::Gameplay::Enemy_Bastion::EnemyNature::Neutral
                                  : Keldrath_Game::Gameplay::Enemy_Bastion::EnemyNature::Aggressive;

    // The army the difficulty and last-life models measure is the board's;
    // the player's starting archers count as standing on it.
    Keldrath_Game::Merger* board = nullptr;
    for (platform::GameObject* o : scene.GetRootGameObjects())
        if (!board) board = o->GetComponent<Keldrath_Game::Merger>();
    if (board)
        if (platform::Transform* persons = player.persons.get())
            for (auto* data : persons->gameObject().GetComponentsInChildren<Keldrath_Game::Gameplay::ArrowmanData>(true)) {
                const bool listed = std::any_of(board->unitPoses.begin(), board->unitPoses.end(),
                                                [data](const auto& u) { return u.get() == data; });
                if (!listed) board->SetPos(data);
            }

    platform::GameObject& models = scene.CreateObject("FightModels");
    models.AddComponent<Gameplay::DynamicDifficultyManager>();
    models.AddComponent<Gameplay::LastLifeSystemManager>();

    for (InitObject* o : std::initializer_list<InitObject*>{&aim, &last, &enemyArc, &player, &enemy})
        initer.startablescustom.emplace_back(o);
}

}  // namespace content
