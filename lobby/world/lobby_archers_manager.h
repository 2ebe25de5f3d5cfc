#pragma once

#include <string>
#include <vector>

#include "lobby/world/lobby_hidden_figures.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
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
// one always stays. Each route's archer is made once at Init and comes back
// for every spawn, and the walks run in the manager's frames: the lobby
// allocates nothing while it runs.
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
    static constexpr float kTurnSeconds = 0.2f;       // to face the target
    static constexpr float kWaypointTurnSeconds = 0.5f;  // to face the next waypoint
    static constexpr int kCurveSamples = 10;             // per segment of the walk's curve
    // The walk out ends this long before its time is up, where the archer stands.
    static constexpr float kStopShort = 0.1f;
    // At the spawn point the archer stays this long before it goes.
    static constexpr float kGoneAfter = 1.0f;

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

    void Update() override;

private:
    enum class Stage { Away, Out, Turn, Stay, Back, Leaving };
    struct Walker {
        platform::Ref<Lobby_Shooter> archer;  // the route's own, hidden while away
        Stage stage = Stage::Away;
        // Both reserved at Init: the walk's points from where the archer stood, and its curve's samples.
        std::vector<platform::Vector3> waypoints, samples;
        std::size_t next = 0;  // the sample walked to
        float speed = 0;       // along the samples, so the walk takes its time
        float elapsed = 0, duration = 0;
        float wait = 0;
        platform::Quaternion turnFrom, turnTo;
        float turned = 0, turnSeconds = 0;
    };

    platform::Routine SpawnLoop();
    [[nodiscard]] Lobby_Shooter* MakeArcher();
    // The walk from where the archer stands through `route`'s waypoints, or back through them to the spawn point.
    void StartWalk(Walker& walker, const Paths& route, bool back);
    // One frame of the walk; true once its time is up, `stopShort` seconds early.
    bool Walk(Walker& walker, float dt, float stopShort);
    static void Face(Walker& walker, const platform::Transform& archer, platform::Vector3 point, float seconds);
    void Step(int index, Walker& walker, float dt);
    [[nodiscard]] bool MayLeave(const Lobby_Shooter& archer) const;
    [[nodiscard]] float Draw(const Range& range);

    platform::Ref<Lobby_CoinsManager> coins_;
    platform::Ref<Lobby_ArrowsPool> arrows_;
    std::vector<Walker> walkers_;
    HiddenFigures hidden_;
};

}  // namespace Lobby
