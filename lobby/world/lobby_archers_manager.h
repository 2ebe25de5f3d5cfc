#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Lobby {

class Lobby_ArrowsPool;
class Lobby_CoinsManager;
class Lobby_Shooter;

// The lobby world's ambient archers: they walk out along the routes, shoot
// at each route's target, and one at a time walk back and go, so at least
// one always stays.
class Lobby_ArchersManager : public platform::Component {
public:
    struct Paths {
        std::vector<platform::Ref<platform::Transform>> paths;  // waypoints in walking order
        platform::Ref<Lobby_Shooter> spawnedArcher;
        platform::Ref<platform::Transform> target;
    };
    struct Range {
        float min = 10, max = 20;
    };

    std::vector<Paths> paths;
    std::string archerPrefab;  // the archer's template, with a Lobby_Shooter
    platform::Ref<platform::Transform> archerSpawnPoint;
    float archerSpeed = 1;
    Range tryRespawnUnitTime, tryGoingBackUnitTime;

    void Init(Lobby_CoinsManager* coinsManager, Lobby_ArrowsPool* arrowsPool);
    [[nodiscard]] const Paths* Route(int index) const;
    // A point of the disc of radius 0.2 in the target's own x-y plane.
    [[nodiscard]] platform::Vector3 GetRandomTargetPoint(const Paths& route);
    // One try of the spawn loop: a random route gets an archer when it has none.
    void TrySpawn();
    [[nodiscard]] int Archers() const;

private:
    platform::Routine SpawnLoop();
    platform::Routine Walk(platform::Ref<Lobby_Shooter> archer, int route);
    // Follows `points` from where the archer stands; the path's length, 0 when there is nowhere to go.
    float WalkAlong(Lobby_Shooter& archer, const std::vector<platform::Vector3>& points);
    [[nodiscard]] float Draw(const Range& range);

    platform::Ref<Lobby_CoinsManager> coins_;
    platform::Ref<Lobby_ArrowsPool> arrows_;
};

}  // namespace Lobby
