/*
 * Puts the fight into a demo for a weapon effect and brings it back. StartDemo raises the
 * manager's demo flag, aims and moves the camera and holds the player's bastion under this
 * effect's own name; StopDemo undoes that, but leaves the camera and the hold alone when the level
 * is over or the enemy is finished. EmptyArmyWatch runs beside the demo and stops it once no
 * living archer is left. OnDestroy is the last place where the hold is given back.
 */
#include "weapons/skill_weapon.h"

#include <string>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/reinforce/group_reinforce_base.h"
#include "battle/reinforce/reinforce.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/units/arrowman.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "weapons/smooth_look_at.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;

Gameplay::BastionMans* EnemyMans() {
    Gameplay::Bastion* enemy = GameManager::CurrentLevel ? Gameplay::Bastion::EnemySide() : nullptr;
    return enemy ? enemy->GetMans() : nullptr;
}

bool EnemyHasArchers() {
    Gameplay::BastionMans* mans = EnemyMans();
    if (!mans) return false;
    for (const auto& m : mans->Arrowmans)
        if (m && !m->IsDead()) return true;
    return false;
}

// Enemies still to come: a wave of either reinforcement or a group that has
// not joined yet.
bool ReinforcementsToCome() {
    auto* level = GameManager::CurrentLevel.get();
    if (!level) return false;
    if (auto* waves = level->GetComponent<::Reinforce::Legacy::Reinforce>(); waves && waves->IsHaveReinforces()) return true;
    if (auto* kills = level->GetComponent<::Reinforce::Legacy::ReinforceKills>(); kills && kills->IsHaveReinforces()) return true;
    Gameplay::BastionMans* mans = EnemyMans();
    auto* base = mans ? mans->BaseGroup() : nullptr;
    if (!base) return false;
    // A false Init() marks a group that is still to join, so one such group is enough to keep the
    // fight open.
    for (auto* group : base->gameObject().GetComponentsInChildren<::Reinforce::GroupReinforceBase>(true))
        if (!group->Init()) return true;
    return false;
}

}  // namespace

void SkillWeapon::StartDemo(const platform::Vector3& center, const platform::Vector3& offcet) {
    auto* weapons = SuperWeaponManager::Instance.get();
    if (weapons) weapons->SetDemo(true);
    inDemo_ = true;
    // inDemo_ is set before this call because the watch ends at once when it reads false.
    StartCoroutine(EmptyArmyWatch());
    CameraFollow* camera = CameraFollow::Instance.get();
    platform::Transform* lens = camera ? camera->GetLocalOffcetTransform() : nullptr;
    smooth = lens ? lens->gameObject().GetComponent<SmoothLookAt>() : nullptr;
    // The target stays in the scene after the demo.
    const int n = world().random().Range(-999, 1000);
    platform::GameObject& target = world().CreateObject("Target" + std::to_string(n));
    target.transform().SetPosition(center);
    if (SmoothLookAt* look = smooth.get()) {
        // The target goes in before the enabling: SmoothLookAt::OnEnable copies its position into
        // pos, and the turn aims at that copy's x and z.
        look->target = &target.transform();
        look->SetEnabled(true);
    }
    if (camera) {
        platform::Tween::Kill(&camera->transform());
        camera->MoveLocalOffcet(calculator.GetTargetPosition(offcet) + cameraLocalOffcet, {}, false, 1, false);
        camera->SetEnabled(false);
    }
    // The hold is taken once, even if StartDemo runs again; `this` is the owner that Release must
    // be given later.
    if (!heldPlayer_) {
        heldPlayer_ = Gameplay::Bastion::PlayerSide();
        if (auto* player = heldPlayer_.get()) player->Hold(this);
    }
}

void SkillWeapon::StopDemo() {
    if (SmoothLookAt* look = smooth.get()) look->SetEnabled(false);
    // The flag is lowered by the effect that raised it; a StopDemo from one without a demo leaves
    // another effect's flag standing.
    if (auto* weapons = SuperWeaponManager::Instance.get(); weapons && inDemo_) weapons->SetDemo(false);
    const bool wasInDemo = inDemo_;
    inDemo_ = false;
    if (!wasInDemo) return;
    // After the level's end the level-end flow owns camera and controls.
    if (GameManager::GameStage != Template::Managers::GameStage::Game) return;
    // The enemy is wiped out and nobody is to come: the win follows as it is.
    if (!EnemyHasArchers() && !ReinforcementsToCome()) return;
    if (CameraFollow* camera = CameraFollow::Instance.get()) {
        camera->SetEnabled(true);
        camera->MoveLocalOffcet({}, {}, true, 1, false);
    }
    ReleasePlayer();
}

void SkillWeapon::ReleasePlayer() {
    if (auto* player = heldPlayer_.get()) player->Release(this);
    heldPlayer_ = nullptr;
}

void SkillWeapon::OnDestroy() {
    // An effect removed in its demo ends it as its own end would: the camera
    // follows again when the fight goes on.
    if (inDemo_) StopDemo();
    // StopDemo may have returned before its own release, as on a won level, so the hold is dropped
    // here too; with none left the call does nothing.
    ReleasePlayer();
}

platform::Routine SkillWeapon::EmptyArmyWatch() {
    auto* weapons = SuperWeaponManager::Instance.get();
    while (inDemo_ && EnemyHasArchers()) co_await platform::NextFrame();
    // The loop also ends when the effect stopped its own demo, hence the second look at inDemo_.
    if (inDemo_ && CameraFollow::Instance && (!weapons || weapons->IsDemo())) StopDemo();
}

}  // namespace Keldrath_Game::SuperWeapons
