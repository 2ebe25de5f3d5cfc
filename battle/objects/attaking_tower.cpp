/*
 * Ties a tower's laser and bomb to the volley events of the player's bastion. Awake registers Add
 * and SetEnd; Add counts volley starts and launches Zap, which holds the enemy, aims the laser and
 * waits. The two coroutine ends meet in setEnd: Zap lowers it, and SetEnd raises it, deals the
 * damage and releases the enemy.
 */
#include "battle/objects/attaking_tower.h"

#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/objects/explosive.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"

namespace Keldrath_Game::Tower {

using Template::Managers::GameManager;

// Without a current level or a player bastion above it, the tower registers nothing. player_
// remembers where the listeners were added, so OnDestroy removes them from the same object.
void AttakingTower::Awake() {
    auto* level = GameManager::CurrentLevel.get();
    auto* own = gameObject().GetComponentInParent<Gameplay::Player_Bastion>(true);
    if (!level || !own) return;
    enemy = dynamic_cast<Gameplay::Enemy_Bastion*>(Gameplay::Bastion::Of(level->Enemy()));
    if (Gameplay::BastionMans* mans = own->GetMans()) {
        player_ = mans;
        startListener_ = mans->OnShootStart.Add(this, &AttakingTower::Add);
        endListener_ = mans->OnShootEnd.Add(this, &AttakingTower::SetEnd);
    }
    if (platform::GameObject* l = laser.get()) l->SetActive(false);
}

void AttakingTower::OnDestroy() {
    if (Gameplay::BastionMans* mans = player_.get()) {
        mans->OnShootStart.Remove(startListener_);
        mans->OnShootEnd.Remove(endListener_);
    }
    player_ = nullptr;
    // With the listeners gone SetEnd is no longer called by a volley, so a hold still in place has
    // to be released here.
    ReleaseEnemy();
}

void AttakingTower::Add() {
    // With the starting count of 3 the first volley makes 4 and fires; the count then restarts at
    // 0, so the fifth and ninth volleys fire next.
    if (++count > kInterval) {
        StartCoroutine(Zap());
        count = 0;
    }
}

// Works once per tower. Resetting the count makes Add wait through three volleys before the next
// zap.
void AttakingTower::StartShoot() {
    if (startShooted) return;
    startShooted = true;
    StartCoroutine(Zap());
    count = 0;
}

platform::Routine AttakingTower::Zap() {
    Gameplay::Enemy_Bastion* target = enemy.get();
    Gameplay::BastionMans* mans = target ? target->GetMans() : nullptr;
    if (!mans || mans->Arrowmans.empty()) co_return;
    // Lowered before the wait below, which would otherwise end at once on the flag left by the
    // previous volley.
    setEnd = false;
    target->Hold(this);
    if (platform::GameObject* l = laser.get()) l->SetActive(true);
    // The weakest archer; the first of equals in list order.
    Gameplay::Arrowman* weakest = nullptr;
    for (const auto& man : mans->Arrowmans)
        if (Gameplay::Arrowman* m = man.get(); m && (!weakest || m->Health() < weakest->Health())) weakest = m;
    (void)audioManager::PlayFxAudioStatic(audioManager::FxType::towerFlashShot, false);
    if (weakest) {
        // Aims one unit above the archer's position, and only once. The laser does not follow him
        // if he moves.
        const platform::Vector3 aim = weakest->transform().position() + platform::Vector3::Up();
        if (platform::Transform* h = hit.get()) h->SetPosition(aim);
        if (platform::GameObject* l = laser.get()) l->transform().LookAt(aim);
    }
    while (!setEnd) co_await platform::NextFrame();
    co_await platform::WaitSeconds(0.5f);
    if (platform::GameObject* l = laser.get()) l->SetActive(false);
}

void AttakingTower::SetEnd() {
    if (setEnd) return;
    setEnd = true;
    // The hold is let go in every case, so an enemy turn after a volley that
    // ended outside the fight is not locked for the rest of the level.
    if (GameManager::GameStage != Template::Managers::GameStage::Game) {
        ReleaseEnemy();
        return;
    }
    int killed = 0;
    if (Gameplay::Explosive* b = bomb.get()) {
        b->transform().SetPosition(b->transform().position() - platform::Vector3::Up());
        b->Explosion(force);
        // The explosion may remove the bomb, so the reference is asked again before the count is
        // read. A bomb that is gone counts as no kills, which lets the laser strike.
        killed = bomb ? b->DeadsHumansCount() : 0;
    }
    if (killed == 0)
        if (platform::GameObject* l = laser.get()) {
            platform::RaycastHit ray;
            const platform::Transform& t = l->transform();
            // The ray follows the laser's present direction, so it kills whichever archer it meets
            // first on that layer, not necessarily the one Zap picked.
            if (platform::Physics::Raycast(t.position(), t.forward(), ray, platform::Mathf::Infinity,
                                           platform::LayerMask::GetMask({"Enemie"}),
                                           platform::QueryTriggerInteraction::Ignore) &&
                ray.collider)
                if (auto* man = ray.collider->gameObject().GetComponentInParent<Gameplay::Arrowman>(true))
                    man->Death({force.x, force.y});
        }
    ReleaseEnemy();
}

void AttakingTower::ReleaseEnemy() {
    if (Gameplay::Enemy_Bastion* e = enemy.get()) e->Release(this);
}

}  // namespace Keldrath_Game::Tower
