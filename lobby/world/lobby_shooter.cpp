#include "lobby/world/lobby_shooter.h"

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_archers_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Lobby {

void Lobby_Shooter::Init(Lobby_ArchersManager& manager, int route, Lobby_CoinsManager* coins,
                         Lobby_ArrowsPool* arrows) {
    manager_ = &manager;
    route_ = route;
    coins_ = coins;
    arrows_ = arrows;
    if (Lobby_ArcherShootEvents* e = events.get()) {
        e->OnArrowsSpawnInHands.Add(this, &Lobby_Shooter::SpawnArrow);
        e->OnShoot.Add(this, &Lobby_Shooter::Shoot);
    }
}

void Lobby_Shooter::SetBack() {
    isGoingBack_ = true;
    DisableArrow();
}

void Lobby_Shooter::DisableArrow() {
    platform::GameObject* arrow = spawnedArrow.get();
    if (!arrow || !originalArrow) return;
    // Still in the hand: it goes back to the pool unseen.
    if (arrow->transform().parent() == originalArrow->parent()) {
        arrow->transform().SetParent(arrows_ ? &arrows_->transform() : nullptr, true);
        arrow->SetActive(false);
    }
    spawnedArrow = nullptr;
}

void Lobby_Shooter::SpawnArrow() {
    if (isGoingBack_ || !arrows_ || !originalArrow) return;
    platform::GameObject* arrow = arrows_->GetArrow();
    if (!arrow) return;
    platform::Transform& t = arrow->transform();
    t.SetParent(originalArrow->parent(), false);
    t.SetLocalPosition(originalArrow->localPosition());
    t.SetLocalRotation(originalArrow->localRotation());
    t.SetLocalScale(originalArrow->localScale());
    arrow->SetActive(true);
    spawnedArrow = arrow;
}

void Lobby_Shooter::Shoot() {
    platform::GameObject* arrow = spawnedArrow.get();
    Lobby_ArchersManager* manager = manager_.get();
    if (!arrow || !manager) return;
    spawnedArrow = nullptr;
    const Lobby_ArchersManager::Paths* route = manager->Route(route_);
    if (!route || !route->target) return;
    const platform::Vector3 point = manager->GetRandomTargetPoint(*route);
    platform::Transform& t = arrow->transform();
    t.SetParent(arrows_ ? &arrows_->transform() : nullptr, true);
    t.LookAt(point);
    const platform::Ref<platform::GameObject> flying(arrow);
    const platform::Ref<platform::Transform> target = route->target;
    const platform::Ref<Lobby_CoinsManager> coins = coins_;
    (void)platform::Tween::Move(t, point, flightTime)
        .SetLink(*arrow)
        .OnComplete([flying, target, coins] {
            if (!flying || !target) return;
            // It stays stuck in the target until the pool hands it out again.
            flying->transform().SetParent(target.get(), true);
            (void)platform::Tween::PunchScale(*target, platform::Vector3{0.15f, 0.15f, 0}, 0.25f)
                .SetLink(target->gameObject());
            if (coins && coins->IsChanged()) coins->AddMoney(target.get());
        });
}

}  // namespace Lobby
