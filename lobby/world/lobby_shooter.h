#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Transform;
}

namespace Lobby {

class Lobby_ArcherShootEvents;
class Lobby_ArchersManager;
class Lobby_ArrowsPool;
class Lobby_CoinsManager;

// An ambient archer of the lobby's world: draws an arrow from the pool,
// looses it at its route's target, and when the income chest has grown the
// landing sends a coin into the chest.
class Lobby_Shooter : public platform::Component {
public:
    platform::Ref<Lobby_ArcherShootEvents> events;
    // The arrow held in the hand: the pose of each drawn arrow.
    platform::Ref<platform::Transform> originalArrow;
    platform::Ref<platform::GameObject> spawnedArrow;
    float flightTime = 0.2f;

    void Init(Lobby_ArchersManager& manager, int route, Lobby_CoinsManager* coins, Lobby_ArrowsPool* arrows);
    [[nodiscard]] bool IsGoingBack() const noexcept { return isGoingBack_; }
    [[nodiscard]] int Route() const noexcept { return route_; }
    void SetBack();
    void DisableArrow();

private:
    void SpawnArrow();
    void Shoot();

    platform::Ref<Lobby_ArchersManager> manager_;
    platform::Ref<Lobby_CoinsManager> coins_;
    platform::Ref<Lobby_ArrowsPool> arrows_;
    int route_ = -1;
    bool isGoingBack_ = false;
    bool listening_ = false;
};

}  // namespace Lobby
