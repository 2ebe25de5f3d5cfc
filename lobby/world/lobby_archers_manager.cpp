#include "lobby/world/lobby_archers_manager.h"

#include <algorithm>

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_shooter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/tween/path_options.h"
#include "platform/tween/tween.h"

namespace Lobby {

void Lobby_ArchersManager::Init(Lobby_CoinsManager* coinsManager, Lobby_ArrowsPool* arrowsPool) {
    coins_ = coinsManager;
    arrows_ = arrowsPool;
    StartCoroutine(SpawnLoop());
}

const Lobby_ArchersManager::Paths* Lobby_ArchersManager::Route(int index) const {
    if (index < 0 || index >= static_cast<int>(paths.size())) return nullptr;
    return &paths[static_cast<std::size_t>(index)];
}

float Lobby_ArchersManager::Draw(const Range& range) { return world().random().Range(range.min, range.max); }

platform::Vector3 Lobby_ArchersManager::GetRandomTargetPoint(const Paths& route) {
    const platform::Vector2 p = world().random().InsideUnitCircle() * 0.2f;
    if (!route.target) return {};
    return route.target->TransformPoint({p.x, p.y, 0});
}

int Lobby_ArchersManager::Archers() const {
    return static_cast<int>(std::count_if(paths.begin(), paths.end(), [](const Paths& p) { return static_cast<bool>(p.spawnedArcher); }));
}

void Lobby_ArchersManager::TrySpawn() {
    // No routes, no archer: nothing to draw from.
    if (paths.empty() || !archerSpawnPoint) return;
    const int index = world().random().Range(0, static_cast<int>(paths.size()));
    Paths& route = paths[static_cast<std::size_t>(index)];
    if (route.spawnedArcher) return;
    const platform::ObjectTemplate* tmpl = archerPrefab.empty() ? nullptr : world().templates().Find(archerPrefab);
    if (!tmpl) return;
    platform::GameObject& copy = world().Instantiate(*tmpl, archerSpawnPoint.get());
    copy.transform().SetLocalPosition({});
    auto* archer = copy.GetComponent<Lobby_Shooter>();
    if (!archer) {
        platform::Destroy(&copy);
        return;
    }
    route.spawnedArcher = archer;
    archer->Init(*this, index, coins_.get(), arrows_.get());
    StartCoroutine(Walk(archer, index));
}

platform::Routine Lobby_ArchersManager::SpawnLoop() {
    co_await platform::WaitSeconds(1.0f);
    while (true) {
        TrySpawn();
        co_await platform::WaitSeconds(Draw(tryRespawnUnitTime));
    }
}

float Lobby_ArchersManager::WalkAlong(Lobby_Shooter& archer, const std::vector<platform::Vector3>& points) {
    platform::Transform& t = archer.transform();
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += platform::Vector3::Distance(points[i - 1], points[i]);
    std::vector<platform::Vector3> ahead;
    for (const platform::Vector3& p : points)
        if ((p - t.position()).SqrMagnitude() >= 1e-10f) ahead.push_back(p);
    if (ahead.empty() || length <= 0 || archerSpeed <= 0) return 0;
    platform::PathOptions options;
    options.type = platform::PathType::CatmullRom;
    options.resolution = 10;
    // Facing the way it walks, turned at each waypoint by the path itself.
    options.lookAhead = 0.01f;
    (void)platform::Tween::Path(t, std::move(ahead), length / archerSpeed, options)
        .SetEase(platform::Ease::Linear)
        .SetLink(archer.gameObject());
    return length;
}

platform::Routine Lobby_ArchersManager::Walk(platform::Ref<Lobby_Shooter> archer, int index) {
    const Paths* route = Route(index);
    if (!archer || !route) co_return;
    std::vector<platform::Vector3> out{archer->transform().position()};
    for (const auto& p : route->paths)
        if (p) out.push_back(p->position());
    const float length = WalkAlong(*archer, out);
    co_await platform::WaitSeconds(std::max(0.0f, length / archerSpeed - 0.1f));
    if (!archer) co_return;
    (void)platform::Tween::Kill(&archer->transform());
    if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(true);
    if (route->target) {
        platform::Vector3 face = route->target->position();
        face.y = archer->transform().position().y;
        (void)platform::Tween::LookAt(archer->transform(), face, 0.2f).SetLink(archer->gameObject());
    }
    // At least one archer always stays; at most one walks back at a time.
    while (true) {
        co_await platform::WaitSeconds(Draw(tryGoingBackUnitTime));
        if (!archer) co_return;
        int others = 0;
        bool someoneLeaving = false;
        for (const Paths& p : paths)
            if (Lobby_Shooter* s = p.spawnedArcher.get(); s && s != archer.get()) {
                ++others;
                someoneLeaving = someoneLeaving || s->IsGoingBack();
            }
        if (others > 0 && !someoneLeaving) break;
    }
    archer->DisableArrow();
    std::vector<platform::Vector3> back{archer->transform().position()};
    for (auto it = route->paths.rbegin(); it != route->paths.rend(); ++it)
        if (*it) back.push_back((*it)->position());
    if (archerSpawnPoint) back.push_back(archerSpawnPoint->position());
    const float backLength = WalkAlong(*archer, back);
    archer->SetBack();
    if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(false);
    co_await platform::WaitSeconds(std::max(0.0f, backLength / archerSpeed - 1.0f) + 2.0f);
    if (archer) platform::Destroy(&archer->gameObject());
}

}  // namespace Lobby
