/*
 * Spawns enemy reinforcements from templates, triggered in two ways: Reinforce goes by the enemy's
 * turn count, ReinforceKills by the deaths of listed archers. Both register the templates' weapons
 * with the arrow pool in Awake, find the enemy in Start and then act on a CheckReinforce message;
 * turn-0 options start from the game stage event instead. A due option goes through SpawnForEnemy,
 * and its archers are then added to the enemy's side and initialised. isEnded keeps later checks
 * from starting an option twice.
 */
#include "battle/reinforce/reinforce.h"

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/cutscene/demo_fixer.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/reinforce/reinforce_data.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/reinforce/reinforce_sound.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"

namespace Reinforce::Legacy {

namespace {

using Archers = std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>>;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::Enemy_Bastion;
using Template::Managers::GameManager;

// Null when the enemy side is missing or is another kind of bastion; the checks and spawns then do
// nothing.
Enemy_Bastion* LevelEnemy() { return dynamic_cast<Enemy_Bastion*>(Bastion::EnemySide()); }

int EnemyTurns() {
    auto* level = GameManager::CurrentLevel.get();
    return level ? level->enemyTurns : 0;
}

// An empty ref counts as dead, so a destroyed archer does not hold back its option.
bool IsDead(const platform::Ref<Keldrath_Game::Gameplay::Arrowman>& man) { return !man || man->IsDead(); }

}  // namespace

void AppendTemplateArchers(const platform::ObjectTemplate* tmpl, Archers& out) {
    if (!tmpl) return;
    if (auto* data = tmpl->GetComponent<ReinforceData>()) out.insert(out.end(), data->arrowmans.begin(), data->arrowmans.end());
}

void RegisterArrowTypes(const platform::ObjectTemplate* tmpl) {
    auto* pool = Keldrath_Game::Gameplay::ArrowsPool::Instance.get();
    // The pool must exist by the time the callers' Awake runs; without it nothing is registered.
    if (!pool) return;
    Archers archers;
    AppendTemplateArchers(tmpl, archers);
    for (const auto& man : archers)
        if (auto* data = man ? man->GetComponent<Keldrath_Game::Gameplay::ArrowmanData>() : nullptr)
            pool->AddCurrentArrowTypeToPool(data->standardWeapon);
}

ReinforceData* SpawnForEnemy(const platform::ObjectTemplate& tmpl, platform::Transform& anchor, Enemy_Bastion& enemy,
                             float speed) {
    // Under the enemy's persons, so that each archer finds the enemy's side
    // among its parents; posed as the template's own pose under the anchor.
    const platform::Transform& authored = tmpl.Prototype().transform();
    // With an unrotated anchor of scale 1 at (10, 0, 0), a template at local (2, 0, 1) lands at
    // (12, 0, 1).
    const platform::Vector3 position = anchor.TransformPoint(authored.localPosition());
    const platform::Quaternion rotation = anchor.rotation() * authored.localRotation();
    platform::Transform* persons = enemy.persons.get();
    platform::GameObject& root = anchor.gameObject().world().Instantiate(
        tmpl, position, rotation, persons ? persons : &enemy.transform());
    auto* data = root.GetComponent<ReinforceData>();
    if (data)
        if (auto* animator = data->demoAnimator.get()) animator->speed = speed;
    return data;
}

// ---- Reinforce ----

void Reinforce::Awake() {
    for (const auto& o : reinforces) RegisterArrowTypes(o.reinfocePrefab);
}

void Reinforce::Start() {
    enemy_ = LevelEnemy();
    for (const auto& o : reinforces)
        if (o.turn == 0) {
            // One listener serves all turn-0 options, since OnStageChanged walks the whole list;
            // hence the break.
            stageListener_ = GameManager::OnChangeGameState.Add(
                [self = platform::Ref<Reinforce>(this)](Template::Managers::GameStage stage) {
                    if (self && stage == Template::Managers::GameStage::Game) self->OnStageChanged();
                });
            break;
        }
}

void Reinforce::OnDestroy() {
    // The stage event is static: it outlives this scene unless its driver resets it.
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
}

void Reinforce::OnStageChanged() {
    for (std::size_t i = 0; i < reinforces.size(); ++i)
        if (reinforces[i].turn == 0) StartCoroutine(SpawnNextFrame(i));
}

// Takes an index because a reference into the vector could dangle if the vector were resized
// during the wait.
platform::Routine Reinforce::SpawnNextFrame(std::size_t option) {
    co_await platform::NextFrame();
    if (Keldrath_Game::Gameplay::BattleHooks::IsDemoShowing())
        StartCoroutine(SpawnAfterDemo(option));
    else
        Spawn(option);
    // Set even while SpawnAfterDemo is still waiting: it means scheduled, not on the field.
    reinforces[option].isEnded = true;
}

void Reinforce::CheckReinforce() {
    Enemy_Bastion* enemy = enemy_.get();
    if (!enemy || enemy->Locker()) return;
    const int turns = EnemyTurns();
    for (std::size_t i = 0; i < reinforces.size(); ++i) {
        ReinforceOption& o = reinforces[i];
        // The match is exact: an option for turn 3 starts at count 3, not at 4. isEnded stops a
        // second check at the same count, and turn 0 belongs to the stage event.
        if (o.turn == 0 || o.turn != turns || o.isEnded) continue;
        if (Keldrath_Game::Gameplay::BattleHooks::IsDemoShowing())
            StartCoroutine(SpawnAfterDemo(i));
        else
            Spawn(i);
        o.isEnded = true;
    }
}

platform::Routine Reinforce::SpawnAfterDemo(std::size_t option) {
    while (Keldrath_Game::Gameplay::BattleHooks::IsDemoShowing()) co_await platform::NextFrame();
    // Spawn tests the enemy ref afresh, as the wait may outlast the enemy.
    Spawn(option);
}

void Reinforce::Spawn(std::size_t option) {
    Enemy_Bastion* enemy = enemy_.get();
    ReinforceOption& o = reinforces[option];
    if (!enemy || !o.reinfocePrefab) return;
    // Raised before anything is spawned, so listeners cannot yet find the new archers.
    o.OnStart.Raise();
    ReinforceData* data = SpawnForEnemy(*o.reinfocePrefab, transform(), *enemy, o.speed);
    Keldrath_Game::Gameplay::BastionMans* mans = enemy->GetMans();
    if (!data || !mans) return;
    for (const auto& man : data->arrowmans) {
        if (!man) continue;
        mans->AddMan(man.get());
        man->SetGroup(mans->BaseGroup());
        man->Init();
        man->GetFloor();
    }
}

bool Reinforce::IsHaveReinforces() const {
    const int turns = EnemyTurns();
    // Strictly greater, so an option due right now no longer counts: with turns 3 and 5 the answer
    // is true at count 3 and false at 5.
    for (const auto& o : reinforces)
        if (o.turn > turns) return true;
    return false;
}

Archers Reinforce::GetReinforceDatas() {
    Archers out;
    // These archers belong to the templates, not to spawned copies.
    for (const auto& o : reinforces) AppendTemplateArchers(o.reinfocePrefab, out);
    return out;
}

bool Reinforce::HandleMessage(std::string_view name) {
    if (name != "CheckReinforce") return false;
    CheckReinforce();
    return true;
}

// ---- ReinforceKills ----

void ReinforceKills::Awake() {
    for (const auto& o : reinforces) RegisterArrowTypes(o.reinfocePrefab);
}

void ReinforceKills::Start() { enemy_ = LevelEnemy(); }

void ReinforceKills::CheckReinforce() {
    Enemy_Bastion* enemy = enemy_.get();
    // The lock is tested once per pass, so several options can spawn together even if the first
    // one's cut-scene holds the enemy.
    if (!enemy || enemy->Locker()) return;
    for (ReinforceOption& o : reinforces) {
        // all_of is true for an empty list, so an option without listed archers starts at the
        // first check that finds the enemy unlocked.
        if (o.isEnded || !std::all_of(o.arrowmans.begin(), o.arrowmans.end(), IsDead)) continue;
        // Marked before OnStart is raised and the spawn runs, so a check set off by either cannot
        // start the option again. An option without a template still raises OnStart and counts as
        // ended.
        o.isEnded = true;
        o.OnStart.Raise();
        if (!o.reinfocePrefab) continue;
        ReinforceData* data = SpawnForEnemy(*o.reinfocePrefab, transform(), *enemy, o.speed);
        if (!data) continue;
        // An entrance with a cut-scene: the enemy waits for it, in the
        // cut-scene's name, so that its end lets the enemy go.
        if (auto* fixer = data->gameObject().GetComponentInChildren<Keldrath_Game::DemoFixer>(true))
            fixer->HoldUntilEnd(enemy);
        Keldrath_Game::Gameplay::BastionMans* mans = enemy->GetMans();
        for (const auto& man : data->arrowmans) {
            if (!man || !mans) continue;
            mans->AddMan(man.get());
            man->Init();
            man->GetFloor();
        }
    }
}

bool ReinforceKills::IsHaveReinforces() const {
    // Kill options have no turn to compare, so one counts as ahead until it has been started.
    for (const auto& o : reinforces)
        if (!o.isEnded) return true;
    return false;
}

Archers ReinforceKills::GetReinforceDatas() {
    Archers out;
    for (const auto& o : reinforces) AppendTemplateArchers(o.reinfocePrefab, out);
    return out;
}

bool ReinforceKills::HandleMessage(std::string_view name) {
    if (name != "CheckReinforce") return false;
    CheckReinforce();
    return true;
}

// ---- ReinforceSound ----

void ReinforceSound::Start() {
    audioManager::PlayFxAudioStatic(sound);
    Print::Log("Appear");
}

}  // namespace Reinforce::Legacy
