// Contacts of a step: sweeps of fast bodies, the touching pairs read from
// Bullet's manifolds, and the enter/stay/exit callbacks.

#include <algorithm>
#include <tuple>

#include "platform/core/frame_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include "platform/physics/rigidbody.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

Collider* Physics::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < rb->solids_.size())
        return rb->solids_[static_cast<std::size_t>(childIndex)];
    return rb->solids_.size() == 1 ? rb->solids_.front() : nullptr;
}

namespace {

bool IsDynamicBodyObject(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject && !o->isStaticOrKinematicObject();
}

// Nearest surface a moving body's core sphere runs into.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const Physics& physics, const btCollisionObject& self, bool againstDynamic, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to), physics(physics), self(self), againstDynamic(againstDynamic) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self || !other->hasContactResponse()) return false;
        if (!againstDynamic && IsDynamicBodyObject(other)) return false;
        return physics.ObjectsMayTouch(self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     r.m_hitNormalLocal;
        // Surfaces it slides along or leaves do not stop it, nor what it already overlaps.
        if (r.m_hitFraction <= 0 || n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const Physics& physics;
    const btCollisionObject& self;
    bool againstDynamic;
};

// The same for a core thin enough to be a ray, which is much cheaper.
struct CoreRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    CoreRayCallback(const Physics& physics, const btCollisionObject& self, bool againstDynamic, const btVector3& from,
                    const btVector3& to)
        : ClosestRayResultCallback(from, to), physics(physics), self(self), againstDynamic(againstDynamic) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self || !other->hasContactResponse()) return false;
        if (!againstDynamic && IsDynamicBodyObject(other)) return false;
        return physics.ObjectsMayTouch(self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (r.m_hitFraction <= 0 || n.dot(m_rayToWorld - m_rayFromWorld) >= 0) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    const Physics& physics;
    const btCollisionObject& self;
    bool againstDynamic;
};

// Everything a moving trigger passes over, into a buffer kept between steps.
struct SweptHit {
    const btCollisionObject* object;
    int index;
    float fraction;
};

struct TriggerSweepCallback final : btCollisionWorld::ConvexResultCallback {
    TriggerSweepCallback(const Physics& physics, const btCollisionObject& self, std::vector<SweptHit>& hits)
        : physics(physics), self(self), hits(hits) {
        hits.clear();
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &self && physics.ObjectsMayTouch(self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        static_cast<float>(r.m_hitFraction)});
        return m_closestHitFraction;  // unchanged: keep collecting
    }
    const Physics& physics;
    const btCollisionObject& self;
    std::vector<SweptHit>& hits;
};

// The broadphase objects below `node` (which overlaps `box`) whose boxes overlap `box`.
template <class F>
void EachOverlap(const btDbvtNode* node, const btDbvtVolume& box, F& f) {
    if (node->isleaf()) {
        f(static_cast<btBroadphaseProxy*>(node->data));
        return;
    }
    for (const btDbvtNode* child : node->childs)
        if (Intersect(child->volume, box)) EachOverlap(child, box, f);
}

// A convex sweep that gathers its candidates by the box around the whole
// sweep instead of Bullet's walk along the ray: over one step's short path
// the box holds every object the ray walk would test (and the exact test
// turns down the few more), for a fraction of the walk's cost.
void SweepByBox(btDbvtBroadphase& broadphase, const btConvexShape& shape, const btTransform& from,
                const btTransform& to, btCollisionWorld::ConvexResultCallback& cb) {
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(from, to, 1, linear, angular);
    btTransform rotation = btTransform::getIdentity();
    rotation.setRotation(from.getRotation());
    btVector3 lo, hi;
    shape.calculateTemporalAabb(rotation, btVector3(0, 0, 0), angular, 1, lo, hi);
    btVector3 low = from.getOrigin();
    low.setMin(to.getOrigin());
    btVector3 high = from.getOrigin();
    high.setMax(to.getOrigin());
    const btDbvtVolume box = btDbvtVolume::FromMM(low + lo, high + hi);
    auto test = [&](btBroadphaseProxy* proxy) {
        if (cb.m_closestHitFraction == 0 || !cb.needsCollision(proxy)) return;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(),
                                            object->getWorldTransform(), cb, 0);
    };
    for (const btDbvt& tree : broadphase.m_sets)
        if (tree.m_root && Intersect(tree.m_root->volume, box)) EachOverlap(tree.m_root, box, test);
}

float MinHalfExtent(const btVector3& lo, const btVector3& hi) {
    const btVector3 half = (hi - lo) * btScalar(0.5);
    return static_cast<float>(std::min({half.x(), half.y(), half.z()}));
}

}  // namespace

namespace {

// Whether the pair already touched at the end of the previous step.
template <class Pairs>
bool Touched(const Pairs& previous, const Collider* a, const Collider* b) {
    if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
    return std::any_of(previous.begin(), previous.end(), [&](const auto& p) { return p.a == a && p.b == b; });
}

}  // namespace

void Physics::SweepContinuousBodies() {
    bt_->swept.clear();
    // Fast triggers (arrows) first: each is stopped where it first met
    // something solid along its path, so it acts on that and rests there,
    // and what it passed over before is told in path order.
    for (Rigidbody* rb : bodies_) {
        if (rb->detection_ == CollisionDetectionMode::Discrete || rb->isKinematic_ || rb->triggers_.empty()) continue;
        btRigidBody& body = *rb->body_;
        if (!body.isActive()) continue;
        const btTransform bodyBefore = ToBt(rb->preStepPosition_, rb->preStepRotation_);
        const btTransform bodyAfter = body.getWorldTransform();
        const btScalar travel = (bodyAfter.getOrigin() - bodyBefore.getOrigin()).length();
        if (travel <= 0) continue;
        const std::size_t first = bt_->swept.size();
        float stop = 2;
        for (Collider* t : rb->triggers_) {
            if (!t->object_ || !t->shape_->isConvex() || !t->enabled()) continue;
            const btTransform local = ToBt(t->localPosition_, t->localRotation_);
            const btTransform from = bodyBefore * local;
            const btTransform to = bodyAfter * local;
            static thread_local std::vector<SweptHit> buffer;
            TriggerSweepCallback cb(*this, *t->object_, buffer);
            SweepByBox(bt_->broadphase, *static_cast<const btConvexShape*>(t->shape_.get()), from, to, cb);
            for (const auto& hit : cb.hits) {
                Collider* other = ColliderOf(hit.object, hit.index);
                if (!other || other == t || !CollidersMayTouch(*t, *other)) continue;
                bt_->swept.push_back({t, other, std::clamp(hit.fraction, 0.0f, 1.0f)});
                if (!other->isTrigger_ && hit.fraction < stop && !Touched(previous_, t, other)) stop = hit.fraction;
            }
        }
        if (stop > 1) continue;
        // Slightly past the touching pose, so the end-of-step contacts find it.
        const float fraction = std::min(1.0f, stop + static_cast<float>(0.01 / travel));
        bt_->swept.erase(std::remove_if(bt_->swept.begin() + static_cast<std::ptrdiff_t>(first), bt_->swept.end(),
                                        [&](const Bullet::Swept& w) { return w.when > fraction; }),
                         bt_->swept.end());
        btTransform clamped = bodyAfter;
        clamped.setOrigin(bodyBefore.getOrigin().lerp(bodyAfter.getOrigin(), fraction));
        clamped.setRotation(bodyBefore.getRotation().slerp(bodyAfter.getRotation(), fraction));
        body.setWorldTransform(clamped);
        body.setInterpolationWorldTransform(clamped);
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->detection_ == CollisionDetectionMode::Discrete || rb->isKinematic_ || !rb->compound_) continue;
        btRigidBody& body = *rb->body_;
        if (!body.isActive()) continue;
        btVector3 lo, hi;
        rb->compound_->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * btScalar(0.5);
        const float radius = std::max(0.001f, MinHalfExtent(lo, hi) * 0.8f);
        const btVector3 localCenter = (lo + hi) * btScalar(0.5);
        const btTransform before = ToBt(rb->preStepPosition_, rb->preStepRotation_);
        const btTransform after = body.getWorldTransform();
        const btVector3 motion = after * localCenter - before * localCenter;
        const btScalar distance = motion.length();
        if (distance <= radius) continue;
        const btVector3 dir = motion / distance;
        const btVector3 localDir = after.getBasis().transpose() * dir;
        const btScalar reach = btFabs(localDir.x()) * half.x() + btFabs(localDir.y()) * half.y() +
                               btFabs(localDir.z()) * half.z();
        // Within half its length per step a body still overlaps anything it
        // crosses while its centre is short of it, so the step itself stops it.
        if (distance <= reach) continue;
        // A core sphere, pushed to the leading face so that it meets what the
        // shape meets; it is thinner than the shape so surfaces the body
        // rests on or slides along are not in its way.
        const btVector3 lead = dir * std::max(btScalar(0), reach - radius);
        const btVector3 from = before * localCenter + lead;
        const btVector3 to = after * localCenter + lead;
        const bool againstDynamic = rb->detection_ != CollisionDetectionMode::Continuous;
        btScalar hitFraction = 1;
        if (radius < 0.05f) {
            // The core's front point stands in for it.
            const btVector3 tip = dir * radius;
            CoreRayCallback cb(*this, body, againstDynamic, from + tip, to + tip);
            bt_->world.rayTest(from + tip, to + tip, cb);
            if (cb.hasHit()) hitFraction = cb.m_closestHitFraction;
        } else {
            btSphereShape core(radius);
            btTransform tFrom = btTransform::getIdentity();
            tFrom.setOrigin(from);
            btTransform tTo = btTransform::getIdentity();
            tTo.setOrigin(to);
            SweepCallback cb(*this, body, againstDynamic, from, to);
            bt_->world.convexSweepTest(&core, tFrom, tTo, cb);
            if (cb.hasHit()) hitFraction = cb.m_closestHitFraction;
        }
        if (hitFraction >= 1) continue;
        // Stop where the core first touches, slightly inside so that the next
        // step finds a penetrating contact and resolves it (box pairs report
        // nothing for surfaces that only touch).
        const btScalar sink = std::min(btScalar(radius * 0.5f), btScalar(0.01)) / distance;
        const btScalar fraction = std::min(btScalar(1), hitFraction + sink);
        btTransform clamped = after;
        clamped.setOrigin(before.getOrigin().lerp(after.getOrigin(), fraction));
        body.setWorldTransform(clamped);
        body.setInterpolationWorldTransform(clamped);
        bt_->world.updateSingleAabb(&body);
    }
}

void Physics::GatherContacts(std::vector<TouchingPair>& out) {
    std::vector<Bullet::FoundPoint>& raw = bt_->found;
    raw.clear();
    const int manifolds = bt_->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = bt_->dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            Collider* ca = ColliderOf(m->getBody0(), pt.m_index0);
            Collider* cb = ColliderOf(m->getBody1(), pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const bool trigger = ca->isTrigger_ || cb->isTrigger_;
            if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            Vector3 impulse = normal * static_cast<float>(pt.getAppliedImpulse());
            if (cb->GetInstanceID() < ca->GetInstanceID()) {
                std::swap(ca, cb);
                normal = -normal;
                impulse = -impulse;
            }
            ContactPoint cp;
            cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            cp.normal = normal;
            cp.separation = static_cast<float>(pt.getDistance());
            cp.thisCollider = ca;
            cp.otherCollider = cb;
            raw.push_back({ca, cb, cp, impulse, raw.size()});
        }
    }
    // By pair, the manifolds' order kept within one.
    std::sort(raw.begin(), raw.end(), [](const Bullet::FoundPoint& x, const Bullet::FoundPoint& y) {
        return std::tuple(x.a->GetInstanceID(), x.b->GetInstanceID(), x.order) <
               std::tuple(y.a->GetInstanceID(), y.b->GetInstanceID(), y.order);
    });
    for (const Bullet::FoundPoint& r : raw) {
        if (out.empty() || out.back().a != r.a || out.back().b != r.b) {
            TouchingPair p;
            p.a = r.a;
            p.b = r.b;
            p.idA = r.a->GetInstanceID();
            p.idB = r.b->GetInstanceID();
            p.trigger = r.a->isTrigger_ || r.b->isTrigger_;
            // A list of an earlier step: resting bodies would otherwise allocate one per pair every step.
            if (!p.trigger && !bt_->pointLists.empty()) {
                p.points = std::move(bt_->pointLists.back());
                bt_->pointLists.pop_back();
            }
            // Room for a manifold's four points at once, rather than growing by one, two and four.
            if (!p.trigger && p.points.capacity() < 4) p.points.reserve(4);
            out.push_back(std::move(p));
        }
        TouchingPair& p = out.back();
        if (!p.trigger) p.points.push_back(r.point);
        p.impulse += r.impulse;
    }
}

void Physics::SweepTriggers(std::vector<TouchingPair>& out) {
    std::size_t added = 0;
    for (const Bullet::Swept& w : bt_->swept) {
        Collider* a = w.trigger;
        Collider* b = w.other;
        if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
        auto known = std::find_if(out.begin(), out.end(), [&](const TouchingPair& p) { return p.a == a && p.b == b; });
        if (known != out.end()) {
            known->when = std::min(known->when, w.when);
            continue;
        }
        TouchingPair p;
        p.a = a;
        p.b = b;
        p.idA = a->GetInstanceID();
        p.idB = b->GetInstanceID();
        p.trigger = true;
        p.when = w.when;
        out.push_back(std::move(p));
        ++added;
    }
    if (added > 0) {
        // The sweep adds pairs in discovery order; keep the whole list sorted
        // (each pair is in it once).
        std::sort(out.begin(), out.end(), [](const TouchingPair& x, const TouchingPair& y) {
            return std::pair(x.idA, x.idB) < std::pair(y.idA, y.idB);
        });
    }
}

namespace {

// The components that hear about `c`: its object's and, when different, its body's.
void Receivers(Collider& c, Rigidbody* body, std::vector<Ref<Component>>& out) {
    out.clear();
    for (const auto& comp : c.gameObject().components())
        if (!Component::As<Transform>(comp.get())) out.emplace_back(comp.get());
    if (body && &body->gameObject() != &c.gameObject())
        for (const auto& comp : body->gameObject().components())
            if (!Component::As<Transform>(comp.get())) out.emplace_back(comp.get());
}

}  // namespace

void Physics::DeliverContacts(std::vector<TouchingPair>& current) {
    using Phase = Bullet::Phase;
    auto key = [](const TouchingPair& p) { return std::tuple(p.idA, p.idB, p.trigger); };
    std::vector<Bullet::Told>& events = bt_->told;
    events.clear();
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current.size() && key(current[i]) < key(previous_[j]))) {
            const TouchingPair& p = current[i++];
            events.push_back({Phase::Enter, p.trigger, p.when, p.a, p.b, &p.points, p.impulse});
        } else if (i == current.size() || key(previous_[j]) < key(current[i])) {
            const TouchingPair& p = previous_[j++];
            events.push_back({Phase::Exit, p.trigger, 1, p.a, p.b, nullptr, Vector3::Zero()});
        } else {
            const TouchingPair& p = current[i++];
            ++j;
            events.push_back({Phase::Stay, p.trigger, 1, p.a, p.b, &p.points, p.impulse});
        }
    }
    // Enters are told in the order things were met along the step (pair
    // order among equals); the other events keep their places.
    if (std::any_of(events.begin(), events.end(),
                    [](const Bullet::Told& e) { return e.phase == Phase::Enter && e.when < 1; })) {
        std::vector<std::size_t>& slots = bt_->slots;
        std::vector<std::size_t>& byWhen = bt_->byWhen;
        std::vector<Bullet::Told>& enters = bt_->enters;
        slots.clear();
        for (std::size_t m = 0; m < events.size(); ++m)
            if (events[m].phase == Phase::Enter) slots.push_back(m);
        byWhen.assign(slots.begin(), slots.end());
        std::sort(byWhen.begin(), byWhen.end(), [&](std::size_t x, std::size_t y) {
            return events[x].when != events[y].when ? events[x].when < events[y].when : x < y;
        });
        enters.clear();
        for (std::size_t m : byWhen) enters.push_back(events[m]);
        for (std::size_t m = 0; m < slots.size(); ++m) events[slots[m]] = enters[m];
        enters.clear();
    }
    // Kept for the next step's diff; the events read the points from `current`.
    std::vector<TouchingPair>& next = bt_->spare;
    next.clear();
    for (const TouchingPair& p : current) {
        TouchingPair& copy = next.emplace_back();
        copy.a = p.a;
        copy.b = p.b;
        copy.idA = p.idA;
        copy.idB = p.idB;
        copy.trigger = p.trigger;
    }
    std::swap(previous_, next);

    std::vector<Ref<Component>>& receivers = bt_->receivers;
    Collision& collision = bt_->collision;
    for (const Bullet::Told& e : events) {
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider>& otherRef = side == 0 ? e.b : e.a;
            Collider* self = side == 0 ? e.a.get() : e.b.get();
            Collider* other = otherRef.get();
            if (!self || !other || !self->gameObject().activeInHierarchy()) continue;
            Rigidbody* body = self->attached_;
            Receivers(*self, body, receivers);
            if (e.trigger) {
                for (const Ref<Component>& r : receivers) {
                    Component* comp = r.get();
                    other = otherRef.get();
                    if (!other) break;
                    if (!comp) continue;
                    RunGuarded("A trigger callback", comp, [&] {
                        switch (e.phase) {
                            case Phase::Enter: comp->OnTriggerEnter(*other); break;
                            case Phase::Stay: comp->OnTriggerStay(*other); break;
                            case Phase::Exit: comp->OnTriggerExit(*other); break;
                        }
                    });
                }
                continue;
            }
            collision.collider = other;
            collision.rigidbody = other->attached_;
            collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other->gameObject();
            collision.transform = &collision.gameObject->transform();
            const Vector3 vSelf = body ? body->preStepVelocity_ : Vector3::Zero();
            const Vector3 vOther = other->attached_ ? other->attached_->preStepVelocity_ : Vector3::Zero();
            collision.relativeVelocity = vOther - vSelf;
            const float sign = side == 0 ? 1.0f : -1.0f;
            collision.impulse = e.impulse * sign;
            collision.contacts.clear();
            if (e.points)
                for (const ContactPoint& cp : *e.points)
                    collision.contacts.push_back({cp.point, cp.normal * sign, cp.separation, self, other});
            for (const Ref<Component>& r : receivers) {
                Component* comp = r.get();
                if (!comp) continue;
                RunGuarded("A collision callback", comp, [&] {
                    switch (e.phase) {
                        case Phase::Enter: comp->OnCollisionEnter(collision); break;
                        case Phase::Stay: comp->OnCollisionStay(collision); break;
                        case Phase::Exit: comp->OnCollisionExit(collision); break;
                    }
                });
            }
        }
    }
    // Nothing of this step is held on to until the next.
    events.clear();
    receivers.clear();
    std::vector<ContactPoint> contacts = std::move(collision.contacts);
    contacts.clear();
    collision = Collision{};
    collision.contacts = std::move(contacts);  // its room, kept for the next step
}

}  // namespace platform
