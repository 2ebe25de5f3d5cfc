/*
 * Keeps ambient archers walking out along their routes, shooting for a while and walking back.
 * Init makes an archer for each route and hides it; the spawn loop then picks a route at random
 * and sends its archer out, and Update moves each walker through its stages until the archer is
 * hidden again. `paths` and `walkers_` run parallel by index: the first holds who is out, the
 * second how the walk is going. A walk is laid out whole in StartWalk and only played back by
 * Walk. Init must run first, since nothing spawns without its walkers.
 */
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
        const std::size_t most = paths[i].paths.size() + 2;
        // Room for the longest walk, so later walks fill the same storage without growing it:
        // three route points give at most 5 waypoints and 5 * kCurveSamples samples.
        w.waypoints.reserve(most);
        w.samples.reserve(most * kCurveSamples);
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

// The spread lies in the target's own plane, so the target's scale widens or narrows it; without a
// target the result is the origin.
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
    // A template without a shooter would otherwise leave a useless copy standing at the spawn
    // point.
    if (!archer) platform::Destroy(&copy);
    return archer;
}

void Lobby_ArchersManager::TrySpawn() {
    // No routes, no archer: nothing to draw from.
    if (paths.empty() || !archerSpawnPoint || walkers_.size() != paths.size()) return;
    const int index = world().random().Range(0, static_cast<int>(paths.size()));
    Paths& route = paths[static_cast<std::size_t>(index)];
    Walker& walker = walkers_[static_cast<std::size_t>(index)];
    // A route already in use ends this try; no other is drawn until the loop's next wait is over.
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
    // Comes last, because the walk is laid out from where the archer stands now.
    StartWalk(walker, route, false);
}

platform::Routine Lobby_ArchersManager::SpawnLoop() {
    co_await platform::WaitSeconds(1.0f);
    while (true) {
        TrySpawn();
        // The wait is drawn anew after each try, whether or not it sent an archer out.
        co_await platform::WaitSeconds(Draw(tryRespawnUnitTime));
    }
}

namespace {

// Uniform Catmull-Rom through `p`, segment `s` at `u`; the ends mirror their neighbour so the curve starts and
// stops on the points.
platform::Vector3 CurvePoint(const std::vector<platform::Vector3>& p, std::size_t s, float u) {
    const platform::Vector3& p1 = p[s];
    const platform::Vector3& p2 = p[s + 1];
    // With only the points 0 and 10, p0 becomes -10 and p3 becomes 20, so u = 0.5 gives 5: two
    // points make a straight line.
    const platform::Vector3 p0 = s > 0 ? p[s - 1] : p1 + (p1 - p2);
    const platform::Vector3 p3 = s + 2 < p.size() ? p[s + 2] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

// Only records the turn; Walk or the Turn stage plays it. A point where the archer already stands
// gives no direction, so the rotation is kept.
void Lobby_ArchersManager::Face(Walker& w, const platform::Transform& t, platform::Vector3 point, float seconds) {
    w.turnFrom = t.rotation();
    w.turnTo = w.turnFrom;
    const platform::Vector3 way = point - t.position();
    if (way.SqrMagnitude() > 1e-10f) w.turnTo = platform::Quaternion::LookRotation(way);
    w.turned = 0;
    w.turnSeconds = seconds;
}

void Lobby_ArchersManager::StartWalk(Walker& w, const Paths& route, bool back) {
    w.stage = back ? Stage::Back : Stage::Out;
    w.waypoints.clear();
    w.samples.clear();
    w.next = 0;
    w.elapsed = w.duration = w.speed = 0;
    Lobby_Shooter* archer = w.archer.get();
    if (!archer) return;
    const platform::Transform& t = archer->transform();
    const platform::Vector3 from = t.position();
    // Its time comes from the straight distances, all points counted; those where it stands are not walked to.
    float length = 0;
    platform::Vector3 last = from;
    w.waypoints.push_back(from);
    const auto add = [&](platform::Vector3 p) {
        length += platform::Vector3::Distance(last, p);
        last = p;
        if ((p - from).SqrMagnitude() >= 1e-10f) w.waypoints.push_back(p);
    };
    if (back) {
        for (auto it = route.paths.rbegin(); it != route.paths.rend(); ++it)
            if (*it) add((*it)->position());
        if (archerSpawnPoint) add(archerSpawnPoint->position());
    } else {
        for (const auto& p : route.paths)
            if (p) add(p->position());
    }
    // The duration stays 0 here, which Walk takes as already arrived, so the stages still go on.
    if (w.waypoints.size() < 2 || length <= 0 || archerSpeed <= 0) return;
    float curve = 0;
    platform::Vector3 prev = from;
    for (std::size_t s = 0; s + 1 < w.waypoints.size(); ++s)
        for (int i = 1; i <= kCurveSamples; ++i) {
            // Counting starts at 1 because a segment's start is the end of the one before, so
            // waypoint n is sample n * kCurveSamples - 1; Walk counts on this to know when to
            // turn.
            const platform::Vector3 p = CurvePoint(w.waypoints, s, static_cast<float>(i) / kCurveSamples);
            curve += platform::Vector3::Distance(prev, p);
            prev = p;
            w.samples.push_back(p);
        }
    w.duration = length / archerSpeed;
    // The pace fits the curve into the straight-line time: 10 straight, 11 curved and a speed of 2
    // give 5 seconds at 2.2.
    w.speed = curve / w.duration;
    Face(w, t, w.waypoints[1], kWaypointTurnSeconds);
}

// Tells whether the time is up, not whether the last sample is reached; `stopShort` seconds are
// taken off the end.
bool Lobby_ArchersManager::Walk(Walker& w, float dt, float stopShort) {
    Lobby_Shooter* archer = w.archer.get();
    if (!archer || w.duration <= 0) return true;
    platform::Transform& t = archer->transform();
    w.elapsed += dt;
    if (w.turnSeconds > 0) {
        w.turned += dt;
        t.SetRotation(platform::Quaternion::Slerp(w.turnFrom, w.turnTo, std::min(1.0f, w.turned / w.turnSeconds)));
    }
    float step = w.speed * dt;
    // One frame can pass several samples: a step of 1.0 with the next sample 0.3 away leaves 0.7
    // for those after it.
    while (w.next < w.samples.size() && step > 0) {
        const platform::Vector3 at = t.position();
        const platform::Vector3 to = w.samples[w.next];
        const float left = platform::Vector3::Distance(at, to);
        // Here `left` is above a positive step, so the division has no zero divisor; a sample at
        // zero distance is passed below at no cost.
        if (left > step) {
            t.SetPosition(at + (to - at) * (step / left));
            break;
        }
        t.SetPosition(to);
        step -= left;
        ++w.next;
        // A waypoint reached: the archer turns to the next one.
        if (w.next % kCurveSamples == 0) {
            const std::size_t reached = w.next / kCurveSamples;
            if (reached + 1 < w.waypoints.size()) Face(w, t, w.waypoints[reached + 1], kWaypointTurnSeconds);
        }
    }
    return w.elapsed >= w.duration - stopShort;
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
    // The archer was destroyed or the route no longer names it: the route is freed so that
    // TrySpawn can use it again.
    if (!archer || route.spawnedArcher.get() != archer) {
        w.stage = Stage::Away;
        route.spawnedArcher = nullptr;
        return;
    }
    platform::Transform& t = archer->transform();
    switch (w.stage) {
        case Stage::Away: break;
        case Stage::Out:
            if (!Walk(w, dt, kStopShort)) break;
            // It stops where it stands and turns to the target at its own height.
            if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(true);
            if (route.target) {
                platform::Vector3 face = route.target->position();
                face.y = t.position().y;
                Face(w, t, face, kTurnSeconds);
            } else {
                // Facing its own position keeps the rotation, so the Turn stage is just a pause of
                // the same length.
                Face(w, t, t.position(), kTurnSeconds);
            }
            w.stage = Stage::Turn;
            break;
        case Stage::Turn:
            w.turned += dt;
            t.SetRotation(platform::Quaternion::Slerp(w.turnFrom, w.turnTo, std::min(1.0f, w.turned / w.turnSeconds)));
            if (w.turned < w.turnSeconds) break;
            w.wait = Draw(tryGoingBackUnitTime);
            w.stage = Stage::Stay;
            break;
        case Stage::Stay:
            w.wait -= dt;
            if (w.wait > 0) break;
            // Routes are stepped one after another, so an archer let go must count as going back
            // at once through SetBack, or two whose waits end in the same frame could both leave.
            if (!MayLeave(*archer)) {
                // A refusal draws a new wait, so the archer does not ask again every frame.
                w.wait = Draw(tryGoingBackUnitTime);
                break;
            }
            archer->DisableArrow();
            StartWalk(w, route, true);
            archer->SetBack();
            if (Lobby_ArcherShootEvents* e = archer->events.get()) e->SetShooting(false);
            break;
        case Stage::Back:
            if (!Walk(w, dt, 0)) break;
            w.wait = kGoneAfter;
            w.stage = Stage::Leaving;
            break;
        case Stage::Leaving:
            w.wait -= dt;
            if (w.wait > 0) break;
            // Put away for the route's next spawn.
            archer->gameObject().SetActive(false);
            // The walker keeps its archer; clearing only the route's reference lets TrySpawn pick
            // the route again.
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
