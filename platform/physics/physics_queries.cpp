// Ray, sphere and overlap queries against the current world's colliders.

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include "platform/physics/rigidbody.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

// The exact filter for one collider, run again in each callback's addSingleResult once the narrow
// phase knows which collider was touched. A collider whose physics_ is another Physics instance is
// refused whatever the mask says.
bool Physics::QueryAccepts(const Collider& c, int layerMask, bool hitTriggers) const {
    if (c.physics_ != this) return false;
    if (c.isTrigger_ && !hitTriggers) return false;
    const int layer = c.gameObject().layer;
    // The range check must come before the shift, because shifting an int by a negative amount or
    // by 32 or more is undefined. Layer 5 tests bit value 32, so masks 32 and -1 both accept it,
    // while layer 40 is refused under every mask.
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// The coarse filter for a whole Bullet object, used by needsCollision before any exact shape test.
// The user index says what type the user pointer holds, so the two must be set together or the
// casts below read the wrong type. An object with any other index is ignored.
bool Physics::QueryAcceptsObject(const btCollisionObject& o, int layerMask, bool hitTriggers) const {
    if (o.getUserIndex() == kColliderObject)
        return QueryAccepts(*static_cast<const Collider*>(o.getUserPointer()), layerMask, hitTriggers);
    // One body object can stand for several colliders, and at this stage it is not known which one
    // would be hit. The object passes if at least one of them is acceptable, and addSingleResult
    // rejects the others later. A body with no solids is skipped, since any_of over an empty list
    // is false.
    if (o.getUserIndex() == kBodyObject) {
        const auto* rb = static_cast<const Rigidbody*>(o.getUserPointer());
        return std::any_of(rb->solids_.begin(), rb->solids_.end(),
                           [&](const Collider* c) { return QueryAccepts(*c, layerMask, hitTriggers); });
    }
    return false;
}

bool Physics::TriggersHit(QueryTriggerInteraction q) const {
    switch (q) {
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::Collide: return true;
        case QueryTriggerInteraction::UseGlobal: break;
    }
    return queriesHitTriggers_;
}

// Shortens the query to what the world can contain. A result of 0 tells RayQuery and SphereQuery
// to give up without hits. NaN needs its own test because NaN <= 0 is false and would otherwise
// slip through.
float Physics::ClampLength(const Vector3& origin, float maxDistance) const {
    if (std::isnan(maxDistance) || maxDistance <= 0) return 0;
    // An unbounded query only needs to leave the occupied space; a huge
    // length would cost precision in the hit fraction.
    btVector3 lo, hi;
    // This reads the broadphase's current bounds, which is why the queries call Sync() before they
    // get here.
    bt_->broadphase.getBroadphaseAabb(lo, hi);
    float farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the low or high side on each axis: i = 5 (binary 101) gives hi.x,
        // lo.y, hi.z. The point of a box farthest from any origin is always a corner, so eight
        // distances are enough.
        const btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        farthest = std::max(farthest, static_cast<float>((corner - ToBt(origin)).length()));
    }
    // With bounds from -10 to 10 on each axis and the origin at the centre, the farthest corner is
    // about 17.32 away, so an infinite maxDistance becomes about 18.32 and a maxDistance of 5
    // stays 5. The extra unit puts the end point past the last corner instead of exactly on it.
    return std::min(maxDistance, farthest + 1.0f);
}

// Builds the public hit record. For a collider attached to a body, transform is the body's and not
// the collider's own, so code that needs the exact part must go through hit.collider.
RaycastHit Physics::MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = c.attached_;
    hit.transform = c.attached_ ? &c.attached_->transform() : &c.transform();
    return hit;
}

namespace {

// A hit as the callbacks collect it, still in Bullet types. The fraction runs from 0 to 1 along
// the clamped query length, and becomes a distance only when the query multiplies it by that
// length.
struct Found {
    Collider* collider;
    btScalar fraction;
    btVector3 normal;
    btVector3 point;
};

// Merges a new hit into the list. Without all, the list never holds more than one entry, the
// nearest so far. With all, it holds one entry per collider, again the nearest. On equal fractions
// the earlier hit stays.
void Keep(std::vector<Found>& hits, bool all, const Found& f) {
    if (!all) {
        if (hits.empty())
            hits.push_back(f);
        else if (f.fraction < hits.front().fraction)
            hits.front() = f;
        return;
    }
    // One collider can be reported more than once, for example for several triangles of a mesh.
    // Hits at 0.6, 0.4 and 0.5 on the same collider leave a single entry at 0.4.
    for (Found& h : hits)
        if (h.collider == f.collider) {
            if (f.fraction < h.fraction) h = f;
            return;
        }
    hits.push_back(f);
}

// Queries run every frame under a drag or a crowd: what they find goes into lists kept between queries, so a
// warmed query allocates nothing. No query runs inside another (the callbacks call no game code).
std::vector<Found>& FoundList() {
    // Each thread has its own list, and clear() keeps its capacity. Every callback constructor
    // fetches this same list, so building a second callback on a thread empties the hits of the
    // first.
    thread_local std::vector<Found> found;
    found.clear();
    return found;
}

// Unlike FoundList, this does not clear the list; RayQuery and SphereQuery do that through their
// out parameter. The contents last only until the thread's next query that uses it, so callers
// copy what they need before returning.
std::vector<RaycastHit>& HitList() {
    thread_local std::vector<RaycastHit> hits;
    return hits;
}

// Collects ray hits. Bullet asks needsCollision for each candidate object, then calls
// addSingleResult for each hit, and takes the returned fraction as the new limit beyond which hits
// are of no interest.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(const Physics& p, int mask, bool triggers, bool all, const btVector3& from, const btVector3& to)
        : physics(p), mask(mask), triggers(triggers), all(all), from(from), to(to), hits(FoundList()) {
        // The default (subsimplex) cast misses a convex face the ray starts
        // less than a centimetre in front of.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return physics.QueryAcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                          triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Shapes without parts supply no shape info, and -1 then stands for no part. Otherwise the
        // index lets ColliderOf find the collider behind that part of the object.
        Collider* c = physics.ColliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // The object may have passed because of a different collider on the same body, so the one
        // really hit is tested again. Returning the current limit unchanged means a rejected hit
        // does not hide an accepted one behind it.
        if (!c || !physics.QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
        // A local normal is only rotated by the object's basis; applying the full transform would
        // add the object's position to a direction.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A ray result carries no contact point, so it is interpolated: from x = 0 to x = 20, a
        // fraction of 0.25 gives x = 5.
        Keep(hits, all, {c, r.m_hitFraction, n.normalized(), from.lerp(to, r.m_hitFraction)});
        m_collisionObject = r.m_collisionObject;
        // Narrowing the limit lets Bullet skip anything farther than the nearest hit. With all set
        // the limit must stay where it is, or colliders behind the first would be lost.
        if (!all) m_closestHitFraction = hits.front().fraction;
        return m_closestHitFraction;
    }
    const Physics& physics;
    int mask;
    bool triggers;
    bool all;
    // These must be the same end points that are passed to rayTest, since the hit point is
    // computed from them.
    btVector3 from, to;
    std::vector<Found>& hits;
};

// The counterpart of RayCallback for a moving sphere, with the same filtering and the same use of
// the returned limit. It needs no end points because the sweep supplies the contact point itself.
struct SphereCallback final : btCollisionWorld::ConvexResultCallback {
    SphereCallback(const Physics& p, int mask, bool triggers, bool all)
        : physics(p), mask(mask), triggers(triggers), all(all), hits(FoundList()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return physics.QueryAcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                          triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // What the sphere overlaps at the start is not a hit.
        if (r.m_hitFraction <= btScalar(1e-6)) return m_closestHitFraction;
        Collider* c =
            physics.ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || !physics.QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space in Bullet's convex sweeps, so it is
        // stored as it is, while the normal may still need rotating above.
        Keep(hits, all, {c, r.m_hitFraction, n.normalized(), r.m_hitPointLocal});
        if (!all) m_closestHitFraction = hits.front().fraction;
        return m_closestHitFraction;
    }
    const Physics& physics;
    int mask;
    bool triggers;
    bool all;
    std::vector<Found>& hits;
};

// Collects the distinct colliders touching the probe into the caller's list, which must be empty
// at the start and outlive the callback.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const Physics& p, const btCollisionObject& probe, int mask, bool triggers, bool firstOnly,
                    std::vector<Collider*>& out)
        : physics(p), probe(probe), mask(mask), triggers(triggers), firstOnly(firstOnly), out(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once something has been found, all remaining objects are turned away before their exact
        // test. The pair being tested at that moment can still add further colliders, so firstOnly
        // ends the search early but does not promise exactly one entry.
        if (firstOnly && !out.empty()) return false;
        return physics.QueryAcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                                          triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance is a gap: the shapes are close but apart. Zero, exact touching,
        // counts as an overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe may arrive on either side of the pair, so it is recognised by its address. The
        // part index must be taken from the same side as the other object, or ColliderOf would
        // look up the wrong part.
        const bool probeFirst = w0->getCollisionObject() == &probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = physics.ColliderOf(other, probeFirst ? i1 : i0);
        if (!c || !physics.QueryAccepts(*c, mask, triggers)) return 0;
        // A pair can yield several contact points, and each collider is listed once, in the order
        // found.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }
    const Physics& physics;
    const btCollisionObject& probe;
    int mask;
    bool triggers;
    bool firstOnly;
    std::vector<Collider*>& out;
};

void SortByFraction(std::vector<Found>& found) {
    // A single hit needs no order, and the sort's buffer would be an allocation.
    if (found.size() < 2) return;
    // The stable sort keeps hits at equal fractions in the order Bullet reported them.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
}

// Returns the number written, not the number found. Five hits and room for three give the three
// nearest and a result of 3, because the queries have already sorted the list; an empty span gives
// 0.
int CopyOut(const std::vector<RaycastHit>& hits, std::span<RaycastHit> results) {
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace

// The common path of all ray functions. out ends up nearest first, with at most one entry when all
// is false.
void Physics::RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                       QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& out) {
    // Clearing comes before the early returns, so that a reused list cannot show the previous
    // query's hits when this one gives up.
    out.clear();
    Sync();
    const Vector3 dir = direction.Normalized();
    // A direction that normalizes to zero leads nowhere, so the query finds nothing.
    if (dir == Vector3::Zero()) return;
    const float length = ClampLength(origin, maxDistance);
    if (length <= 0) return;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCallback cb(*this, mask, TriggersHit(q), all, from, to);
    bt_->world.rayTest(from, to, cb);
    SortByFraction(cb.hits);
    // Fractions refer to the clamped length, not to maxDistance. If 1000 was clamped to 40, a
    // fraction of 0.25 is a distance of 10; multiplying by maxDistance would report 250.
    for (const Found& f : cb.hits)
        out.push_back(MakeHit(*f.collider, FromBt(f.point), FromBt(f.normal), static_cast<float>(f.fraction) * length));
}

void Physics::SphereQuery(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int mask,
                          QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& out) {
    // A sphere without volume is handled as a plain ray, which also keeps a negative radius away
    // from btSphereShape.
    if (radius <= 0) {
        RayQuery(origin, direction, maxDistance, mask, q, all, out);
        return;
    }
    out.clear();
    Sync();
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero()) return;
    const float length = ClampLength(origin, maxDistance);
    if (length <= 0) return;
    btSphereShape sphere(radius);
    // Both transforms keep the identity rotation, so the sweep is a pure translation of the
    // sphere's centre.
    btTransform from = btTransform::getIdentity();
    from.setOrigin(ToBt(origin));
    btTransform to = btTransform::getIdentity();
    to.setOrigin(ToBt(origin + dir * length));
    SphereCallback cb(*this, mask, TriggersHit(q), all);
    bt_->world.convexSweepTest(&sphere, from, to, cb);
    SortByFraction(cb.hits);
    // The distance is how far the centre travels, not how far away the contact point is. A sphere
    // of radius 1 starting at x = 0 towards a wall at x = 10 reports a distance of about 9 and a
    // point near x = 10.
    for (const Found& f : cb.hits)
        out.push_back(MakeHit(*f.collider, FromBt(f.point), FromBt(f.normal), static_cast<float>(f.fraction) * length));
}

// Tests a probe that is never added to the world. Results come in the order contacts are found,
// with no sorting by distance.
void Physics::OverlapQuery(const btCollisionObject& probe, int mask, QueryTriggerInteraction q, bool firstOnly,
                           std::vector<Collider*>& out) {
    out.clear();
    Sync();
    OverlapCallback cb(*this, probe, mask, TriggersHit(q), firstOnly, out);
    // contactTest takes a non-const pointer, hence the cast.
    bt_->world.contactTest(const_cast<btCollisionObject*>(&probe), cb);
}

// ---- the static front ----------------------------------------------------------

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// On a miss, hit is left as the caller passed it, so it is meaningful only when the result is
// true.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitList();
    Get().RayQuery(origin, direction, maxDistance, layerMask, triggers, false, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The unnormalized difference serves as the direction, since RayQuery normalizes it, and its
    // length as the limit: from (0,0,0) to (3,0,4) the ray reaches 5 units. Equal end points give
    // length 0 and therefore no hit.
    const Vector3 delta = end - start;
    return Raycast(start, delta, hit, delta.Magnitude(), layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    // The result is handed to the caller, so it gets its own vector instead of the shared HitList.
    std::vector<RaycastHit> hits;
    Get().RayQuery(origin, direction, maxDistance, layerMask, triggers, true, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

// Gathers every hit before cutting the list to the span, so a short span receives the nearest
// colliders and not merely the first ones Bullet reported.
int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitList();
    Get().RayQuery(origin, direction, maxDistance, layerMask, triggers, true, hits);
    return CopyOut(hits, results);
}

// With a positive radius, colliders already overlapped at the start are not reported; use
// CheckSphere or OverlapSphere for those. On a miss, hit is left unchanged.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitList();
    Get().SphereQuery(origin, radius, direction, maxDistance, layerMask, triggers, false, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

// Returns one entry per collider, at its first contact along the sweep, nearest first.
std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Get().SphereQuery(origin, radius, direction, maxDistance, layerMask, triggers, true, hits);
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitList();
    Get().SphereQuery(origin, radius, direction, maxDistance, layerMask, triggers, true, hits);
    return CopyOut(hits, results);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers) {
    return SphereCastNonAlloc(ray.origin, radius, ray.direction, results, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // A negative radius is treated as 0, which probes a single point. The collision object stores
    // only a pointer to the shape, so the shape must stay alive until the query is done.
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBt(position));
    std::vector<Collider*> out;
    Get().OverlapQuery(probe, layerMask, triggers, false, out);
    return out;
}

// Bounds the output but still builds a temporary vector through OverlapSphere. When the span is
// too short, the colliders dropped are the last ones found, not the farthest.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    const std::vector<Collider*> all = OverlapSphere(position, radius, layerMask, triggers);
    const std::size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // Negative extents are raised to 0 on each axis separately, so one bad axis flattens the box
    // without affecting the others.
    const Vector3 half = Vector3::Max(halfExtents, Vector3::Zero());
    btBoxShape box(ToBt(half));
    // Bullet keeps a box's margin inside its half extents, so a margin larger than the thinnest
    // one would leave a negative core. Half extents of (1, 0.01, 1) get a margin of 0.01; a box at
    // least 0.04 thick on every half axis gets 0.04.
    box.setMargin(std::min({0.04f, half.x, half.y, half.z}));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(ToBt(center, orientation));
    std::vector<Collider*> out;
    Get().OverlapQuery(probe, layerMask, triggers, false, out);
    return out;
}

// Writes at most results.size() colliders in the order found and returns how many were written, so
// a full span may mean that more were overlapping.
int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    const std::vector<Collider*> all = OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    const std::size_t n = std::min(all.size(), results.size());
    std::copy_n(all.begin(), n, results.begin());
    return static_cast<int>(n);
}

// The same probe as OverlapSphere, but with firstOnly set, so the search stops testing further
// objects after the first overlap. Only whether the list is empty matters here.
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBt(position));
    std::vector<Collider*> out;
    Get().OverlapQuery(probe, layerMask, triggers, true, out);
    return !out.empty();
}

}  // namespace platform
