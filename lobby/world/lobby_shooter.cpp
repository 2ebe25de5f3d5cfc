/*
 * Takes an arrow from the pool into the hand and then into flight, driven by two animation-side
 * events. SpawnArrow fills spawnedArrow; Shoot empties it, asks the manager for a point on the
 * route's target and passes the arrow to the pool, which flies it from there. SetBack ends the
 * drawing until the next Init.
 */
#include "lobby/world/lobby_shooter.h"

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_archers_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Lobby {

void Lobby_Shooter::Init(Lobby_ArchersManager& manager, int route, Lobby_CoinsManager* coins,
                         Lobby_ArrowsPool* arrows) {
    manager_ = &manager;
    route_ = route;
    coins_ = coins;
    arrows_ = arrows;
    isGoingBack_ = false;
    spawnedArrow = nullptr;
    // The archer walks out again and again: it listens once.
    if (Lobby_ArcherShootEvents* e = events.get(); e && !listening_) {
        e->OnArrowsSpawnInHands.Add(this, &Lobby_Shooter::SpawnArrow);
        e->OnShoot.Add(this, &Lobby_Shooter::Shoot);
        listening_ = true;
    }
}

// The flag stops new draws and the empty hand makes a late OnShoot do nothing. Init clears the
// flag for the next walk.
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
    // The parent is set first, because the local pose copied below is relative to it.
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
    // Cleared before the route is checked, so a second OnShoot without a new draw finds no arrow.
    spawnedArrow = nullptr;
    const Lobby_ArchersManager::Paths* route = manager->Route(route_);
    if (!route || !route->target) return;
    const platform::Vector3 point = manager->GetRandomTargetPoint(*route);
    platform::Transform& t = arrow->transform();
    // Leaves the hand with its world pose kept: the arrow no longer follows the archer, and Fly
    // starts from where it was held.
    t.SetParent(arrows_ ? &arrows_->transform() : nullptr, true);
    // One turn is enough, as the flight is a straight line to this point.
    t.LookAt(point);
    if (Lobby_ArrowsPool* pool = arrows_.get()) pool->Fly(*arrow, point, flightTime, route->target.get(), coins_.get());
}

}  // namespace Lobby
