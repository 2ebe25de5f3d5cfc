/*
 * Shared base for enemy groups that wait in the level and join later. GetUnits fills parallel
 * lists of units, places and rotations; MoveUnits walks each unit to the place at its own index
 * and ends its god mode on arrival. The two derived classes supply the trigger: one listens to the
 * level's turn change, the other to the deaths of chosen archers. Both keep their listener ids and
 * the objects they registered with, so that OnDestroy can unhook them.
 */
#include "battle/reinforce/group_reinforce_base.h"

#include <algorithm>

#include "battle/bastion/arrowmans_group_enemy.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace Reinforce {

namespace {

using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::ArrowmanData;
using Template::Managers::GameManager;

ArrowmanData* DataOf(Arrowman& man) {
    if (ArrowmanData* d = man.GetData()) return d;
    return man.GetComponent<ArrowmanData>();
}

}  // namespace

// ---- GroupReinforceBase ----

std::vector<platform::Ref<Arrowman>> GroupReinforceBase::GetReinforceDatas() {
    auto* group = groupEnemy.get();
    if (!group) return {};
    return group->arrowmans;
}

void GroupReinforceBase::GetUnits() {
    auto* group = groupEnemy.get();
    if (!group) return;
    for (Arrowman* man : group->gameObject().GetComponentsInChildren<Arrowman>(true)) {
        // The three lists grow together and share an index. Calling this twice would append the
        // same units again.
        mans.emplace_back(man);
        // The place is stored before the unit is moved to point; read later, it would be the
        // waiting place.
        startPoints.push_back(man->transform().position());
        startRotations.push_back(man->transform().localEulerAngles());
        if (ArrowmanData* d = DataOf(*man)) d->godMode = true;
        if (platform::Transform* p = point.get()) man->transform().SetPosition(p->position());
    }
}

void GroupReinforceBase::AddGroupToMans() {
    // The side is searched for among the parents, so this object must sit below a BastionMans, or
    // nothing joins.
    auto* side = gameObject().GetComponentInParent<Keldrath_Game::Gameplay::BastionMans>(true);
    if (side) side->AddCustomGroup(groupEnemy.get());
}

void GroupReinforceBase::MoveUnits(float moveTime, bool addMoving) {
    if (addMoving) AddGroupToMans();
    for (std::size_t i = 0; i < mans.size() && i < startPoints.size(); ++i) {
        Arrowman* man = mans[i].get();
        if (!man) continue;
        platform::Animator* animator = man->animator.get();
        if (animator) {
            animator->SetLayerWeight(kWalkLayer, 1);
            animator->Play("Walk", kWalkLayer, world().random().Value());
        }
        platform::Transform& t = man->transform();
        const platform::Vector3 goal = startPoints[i];
        const platform::Vector3 rotation = startRotations[i];
        // Units authored facing back turn sideways toward their place first.
        if (rotation.y == 180) {
            const platform::Vector3 p = t.position();
            t.LookAt(platform::Vector3{goal.x - p.x, p.y, goal.z - p.z});
            platform::Vector3 e = t.eulerAngles();
            e.y -= 90;
            t.SetEulerAngles(e);
        }
        platform::Ref<Arrowman> ref(man);
        platform::Ref<GroupReinforceBase> self(this);
        platform::Ref<platform::Animator> anim(animator);
        // Refs are captured instead of pointers, since a unit can vanish before moveTime is over.
        // God mode ends only here, so a unit still walking keeps it.
        platform::Tween::Move(t, goal, moveTime).OnComplete([ref, self, anim, rotation] {
            Arrowman* m = ref.get();
            if (!m) return;
            platform::Tween::LocalRotate(m->transform(), rotation, 0.2f, platform::RotateMode::Fast);
            if (ArrowmanData* d = DataOf(*m)) d->UnGod();
            if (self && anim) self->StartCoroutine(self->RemoveWalking(anim));
        });
    }
}

platform::Routine GroupReinforceBase::RemoveWalking(platform::Ref<platform::Animator> animator) {
    if (!animator) co_return;
    float weight = animator->GetLayerWeight(kWalkLayer);
    while (weight > 0) {
        // Fades by 2 per second: from 1 it takes half a second, about 25 frames of 0.02. The
        // animator is tested again after each wait since it may be gone.
        weight -= 2 * world().time().deltaTime;
        if (!animator) co_return;
        animator->SetLayerWeight(kWalkLayer, weight);
        co_await platform::NextFrame();
    }
}

// ---- TurnbaseReinforce ----

platform::Routine TurnbaseReinforce::AddEvents() {
    while (!GameManager::CurrentLevel) co_await platform::NextFrame();
    // Several waiting routines may get here, for instance after AddTurnsEvent; only the first
    // registers, so CheckTurns is not hooked twice.
    if (turnListener_) co_return;
    turnListener_ = GameManager::CurrentLevel->OnChangeTurn.Add([this] { CheckTurns(); });
    turnKeeper_ = GameManager::CurrentLevel.get();
}

void TurnbaseReinforce::AddTurnsEvent() { StartCoroutine(AddEvents()); }

// Each turn change asks this again, so a start refused during the camera's Merge mode is only
// postponed. The count is a minimum: with turnsCount 3, a check at 4 still passes. Below it, an
// enemy side without archers lets the group in early; if no side is found the answer is false.
bool TurnbaseReinforce::IsCanStart() const {
    if (init) return false;
    auto* camera = Template::CameraFollow::Instance.get();
    if (camera && camera->GetMode() == Template::CameraFollow::CameraMode::Merge) return false;
    auto* level = GameManager::CurrentLevel.get();
    if (level && level->enemyTurns >= turnsCount) return true;
    auto* enemy = Keldrath_Game::Gameplay::Bastion::EnemySide();
    auto* side = enemy ? enemy->GetMans() : nullptr;
    return side && side->Arrowmans.empty();
}

void TurnbaseReinforce::SelfDestroy() {
    if (init) return;
    AddGroupToMans();
    platform::DelayOptions options;
    options.realTime = true;
    // No link is set and the refs are copied, so the fall does not depend on this component still
    // existing half a second later.
    world().Delay(
        0.5f,
        [units = mans] {
            for (const auto& man : units)
                if (man) man->Death();
        },
        options);
    init = true;
}

void TurnbaseReinforce::OnDestroy() {
    if (auto* level = turnKeeper_.get(); level && turnListener_) level->OnChangeTurn.Remove(turnListener_);
    turnListener_ = 0;
}

bool TurnbaseReinforce::HandleMessage(std::string_view name) {
    if (name == "AddTurnsEvent") AddTurnsEvent();
    else if (name == "SelfDestroy") SelfDestroy();
    else return false;
    return true;
}

// ---- KillBaseReinforce ----

void KillBaseReinforce::AddKillEvent() {
    for (const auto& man : mustBeKilled)
        if (Arrowman* m = man.get()) killListeners_.emplace_back(man, m->OnAfterDeath.Add([this] { UpdateKilled(); }));
}

bool KillBaseReinforce::CheckAllDead() const {
    // One living archer out of three gives true; all dead, all refs empty or an empty list give
    // false.
    return std::any_of(mustBeKilled.begin(), mustBeKilled.end(),
                       [](const platform::Ref<Arrowman>& m) { return m && !m->IsDead(); });
}

void KillBaseReinforce::JoinTurnChange() {
    auto* level = GameManager::CurrentLevel.get();
    // Unlike AddEvents this does not wait: without a current level nothing is registered.
    if (!level || turnListener_) return;
    turnKeeper_ = level;
    turnListener_ = level->OnChangeTurn.Add([this] { OnChangeTurn(); });
}

void KillBaseReinforce::LeaveTurnChange() {
    if (auto* level = turnKeeper_.get(); level && turnListener_) level->OnChangeTurn.Remove(turnListener_);
    // Zero stands for no listener, which lets JoinTurnChange register again.
    turnListener_ = 0;
}

void KillBaseReinforce::OnDestroy() {
    LeaveTurnChange();
    for (auto& [man, id] : killListeners_)
        if (Arrowman* m = man.get()) m->OnAfterDeath.Remove(id);
    killListeners_.clear();
}

}  // namespace Reinforce
