#include "lobby/world/lobby_archers_manager.h"

#include <algorithm>

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_archer_shoot_events.h"
#include "lobby/world/lobby_arrows_pool.h"
#include "lobby/world/lobby_shooter.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Lobby {

void Lobby_ArchersManager::Init(Lobby_CoinsManager* coinsManager, Lobby_ArrowsPool* arrowsPool) {
    coins_ = coinsManager;
    arrows_ = arrowsPool;
    walkers_.assign(paths.size(), Walker{});
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Walker& w = walkers_[i];
        // Out: where it stands, the waypoints; back: where it stands, them reversed, the spawn point.
        w.points.reserve(paths[i].paths.size() + 2);
        w.archer = MakeArcher();
        Lobby_Shooter* a = w.archer.get();
        if (!a) continue;
        a->Init(*this, static_cast<int>(i), coinsManager, arrowsPool);
        a->gameObject().SetActive(false);
        hidden_.Add(&a->gameObject());
        if (arrowsPool) {
            if (platform::Transform* target = paths[i].target.get()) arrowsPool->MakeRoomIn(*target);
            if (a->originalArrow && a->originalArrow->parent()) arrowsPool->MakeRoomIn(*a->originalArrow->parent());
        }
    }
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

Lobby_Shooter* Lobby_ArchersManager::MakeArcher() {
    const platform::ObjectTemplate* tmpl = archerPrefab.empty() ? nullptr : world().templates().Find(archerPrefab);
    if (!tmpl || !archerSpawnPoint) return nullptr;
    platform::GameObject& copy = world().Instantiate(*tmpl, archerSpawnPoint.get());
    auto* archer = copy.GetComponent<Lobby_Shooter>();
    if (!archer) platform::Destroy(&copy);
    return archer;
}

void Lobby_ArchersManager::TrySpawn() {
    // No routes, no archer: nothing to draw from.
    if (paths.empty() || !archerSpawnPoint || walkers_.size() != paths.size()) return;
    const int index = world().random().Range(0, static_cast<int>(paths.size()));
    Paths& route = paths[static_cast<std::size_t>(index)];
    Walker& walker = walkers_[static_cast<std::size_t>(index)];
    if (route.spawnedArcher) return;
    // Made again only if something destroyed the route's own.
    if (!walker.archer) walker.archer = MakeArcher();
    Lobby_Shooter* archer = walker.archer.get();
    if (!archer) return;
    platform::Transform& t = archer->transform();
    t.SetParent(archerSpawnPoint.get(), false);
    t.SetLocalPosition({});
    t.SetLocalRotation(platform::Quaternion::Identity());
    archer->gameObject().SetActive(true);
    route.spawnedArcher = archer;
    archer->Init(*this, index, coins_.get(), arrows_.get());
    StartWalk(walker, route, false);
}

platform::Routine Lobby_ArchersManager::SpawnLoop() {
    co_await platform::WaitSeconds(1.0f);
    while (true) {
        TrySpawn();
        co_await platform::WaitSeconds(Draw(tryRespawnUnitTime));
    }
}

void Lobby_ArchersManager::StartWalk(Walker& w, const Paths& route, bool back) {
    w.stage = back ? Stage::Back : Stage::Out;
    w.points.clear();
    w.next = 0;
    if (back) {
        for (auto it = route.paths.rbegin(); it != route.paths.rend(); ++it)
            if (*it) w.points.push_back((*it)->position());
        if (archerSpawnPoint) w.points.push_back(archerSpawnPoint->position());
    } else {
        for (const auto& p : route.paths)
            if (p) w.points.push_back(p->position());
    }
}

bool Lobby_ArchersManager::Walk(Walker& w, float dt) {
    Lobby_Shooter* archer = w.archer.get();
    if (!archer || archerSpeed <= 0) return true;
    platform::Transform& t = archer->transform();
    float step = archerSpeed * dt;
    while (w.next < w.points.size()) {
        const platform::Vector3 at = t.position();
        const platform::Vector3 to = w.points[w.next];
        const platform::Vector3 way = to - at;
        const float left = way.Magnitude();
        // Facing the way it walks, turned at each waypoint.
        if (left > 1e-5f) t.SetRotation(platform::Quaternion::LookRotation(way / left));
        if (left > step) {
            t.SetPosition(at + way * (step / left));
            return false;
        }
        t.SetPosition(to);
        step -= left;
        ++w.next;
    }
    return true;
}

bool Lobby_ArchersManager::MayLeave(const Lobby_Shooter& archer) const {
    // At least one archer always stays; at most one walks back at a time.
    int others = 0;
    for (const Paths& p : paths)
        if (const Lobby_Shooter* s = p.spawnedArcher.get(); s && s != &archer) {
            if (s->IsGoingBack()) return false;
            ++others;
        }
    return others > 0;
}

void Lobby_ArchersManager::Step(int index, Walker& w, float dt) {
    Paths& route = paths[static_cast<std::size_t>(index)];
    Lobby_Shooter* archer = w.archer.get();
    if (w.stage == Stage::Away) return;
    if (!archer || route.spawnedArcher.get() != archer) {
        w.stage = Stage::Away;
        route.spawnedArcher = nullptr;
        return;
    }
    platform::Transform& t = archer->transform();
    switch (w.stage) {
        case Stage::Away: break;
        case Stage::Out:
            if (!Walk(w, dt)) break;
            if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(true);
            w.turnFrom = t.rotation();
            w.turnTo = w.turnFrom;
            if (route.target) {
                platform::Vector3 face = route.target->position() - t.position();
                face.y = 0;
                if (face.SqrMagnitude() > 1e-10f) w.turnTo = platform::Quaternion::LookRotation(face);
            }
            w.wait = 0;
            w.stage = Stage::Turn;
            break;
        case Stage::Turn:
            w.wait += dt;
            t.SetRotation(platform::Quaternion::Slerp(w.turnFrom, w.turnTo, std::min(1.0f, w.wait / kTurnSeconds)));
            if (w.wait < kTurnSeconds) break;
            w.wait = Draw(tryGoingBackUnitTime);
            w.stage = Stage::Stay;
            break;
        case Stage::Stay:
            w.wait -= dt;
            if (w.wait > 0) break;
            if (!MayLeave(*archer)) {
                w.wait = Draw(tryGoingBackUnitTime);
                break;
            }
            archer->DisableArrow();
            StartWalk(w, route, true);
            archer->SetBack();
            if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(false);
            break;
        case Stage::Back:
            if (!Walk(w, dt)) break;
            w.wait = kGoneAfter;
            w.stage = Stage::Leaving;
            break;
        case Stage::Leaving:
            w.wait -= dt;
            if (w.wait > 0) break;
            // Put away for the route's next spawn.
            archer->gameObject().SetActive(false);
            route.spawnedArcher = nullptr;
            w.stage = Stage::Away;
            break;
    }
}

void Lobby_ArchersManager::Update() {
    if (!hidden_.Done()) hidden_.Step();
    const float dt = world().time().deltaTime;
    for (std::size_t i = 0; i < walkers_.size() && i < paths.size(); ++i) Step(static_cast<int>(i), walkers_[i], dt);
}

}  // namespace Lobby
