/*
 * Runs the simulation on a Bullet world and keeps it matched to the scene's transforms. Components
 * register here; Sync then carries changed poses, shapes, owners, layers and joints into Bullet.
 * Step syncs, applies pending moves and forces, advances the world, writes poses back to the
 * transforms, checks joints for breaking and detects contacts again at the final poses. Pairs are
 * filtered in stages: when the broadphase creates them, when they are processed, and per child
 * shape of compounds. Code that may change contacts clears contactsFresh, which tells the next
 * step whether the last detection still holds.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/joint_break_listener.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_bullet.h"
#include "platform/physics/rigidbody.h"

namespace platform {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Two surfaces use the mean of their values.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Replaces Bullet's default, which multiplies: surfaces of 0.6 and 0.2 give 0.4 here instead
    // of 0.12.
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Number of ancestors, zero for a root. PostStep sorts its pose writes by it.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

[[nodiscard]] btTransform Compose(const Vector3& p, const Quaternion& q) { return ToBt(p, q); }

// The smaller id comes first, so ids 9 and 4 give the key (4, 9) whichever way round the colliders
// are passed.
[[nodiscard]] std::pair<std::uint64_t, std::uint64_t> PairOf(const Collider& a, const Collider& b) {
    const std::uint64_t x = a.GetInstanceID();
    const std::uint64_t y = b.GetInstanceID();
    return x < y ? std::pair(x, y) : std::pair(y, x);
}

}  // namespace

// ---- Bullet glue -------------------------------------------------------------

PhysicsDispatcher::PhysicsDispatcher(btCollisionConfiguration* config, Physics& physics)
    : btCollisionDispatcher(config), physics_(physics) {
    setNearCallback(&PhysicsDispatcher::NearCallback);
}

bool PhysicsDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && physics_.ObjectsMayTouch(*a, *b);
}

// Runs for an overlapping pair on a detection pass, so changed layers or ignore settings are
// noticed while the pair lives. Destroying the algorithm of a refused pair releases its cached
// contacts, which the solver would otherwise still see. The destructor is called by hand because
// the memory belongs to the dispatcher, and the null pointer lets a new algorithm be made once the
// pair is allowed again.
void PhysicsDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<PhysicsDispatcher&>(dispatcher);
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!self.physics_.ObjectsMayTouch(*a, *b)) {
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool Physics::Bullet::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return !a || !b || Physics::PairMayExist(*a, *b);
}

Physics::Bullet::Bullet(Physics& physics)
    : dispatcher(&config, physics), broadphase(&pairs), world(&dispatcher, &broadphase, &solver, &config) {
    // The filter is asked when a pair is created, so it has to be in place before the first object
    // is added.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_restitutionVelocityThreshold = kBounceThreshold;
    // Bodies are swept by Physics itself; Bullet's own sweeps skip compound shapes.
    world.getDispatchInfo().m_useContinuous = false;
    // Moved statics refresh their own boxes; many movers find pairs faster in one pass.
    world.setForceUpdateAllAabbs(false);
    broadphase.m_deferedcollide = true;
}

// Builds a temporary map from each given proxy to the positions of its pairs, so that removing
// many bodies need not scan the whole pair array for each one. The table size is a power of two
// and at least twice the proxy count: 20 proxies give 64 slots. That keeps half the slots empty,
// which ends the probing.
void PairCache::IndexPairsOf(const std::vector<btBroadphaseProxy*>& proxies) {
    std::size_t size = 16;
    while (size < proxies.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    pairs_.resize(proxies.size());
    std::size_t used = 0;
    for (btBroadphaseProxy* p : proxies) {
        std::size_t at = Home(p);
        while (slots_[at].proxy && slots_[at].proxy != p) at = (at + 1) & (size - 1);
        // A proxy given twice keeps its first slot.
        if (slots_[at].proxy) continue;
        slots_[at] = {p, used};
        pairs_[used++].clear();
    }
    // Set before the fill below, because PairsOf returns null while there is no index.
    indexed_ = true;
    const btBroadphasePairArray& all = getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i)
        for (const btBroadphaseProxy* p : {all[i].m_pProxy0, all[i].m_pProxy1})
            if (std::vector<int>* list = PairsOf(p)) list->push_back(i);
}

// From here on the overrides fall back to the base class. The lists keep their storage for the
// next batch.
void PairCache::DropIndex() { indexed_ = false; }

// The mask picks a slot only because the table size is a power of two.
std::size_t PairCache::Home(const btBroadphaseProxy* proxy) const {
    return (static_cast<std::size_t>(static_cast<unsigned>(proxy->m_uniqueId)) * 0x9E3779B1u) & (slots_.size() - 1);
}

// Linear probing from the home slot; an empty slot means the proxy was not indexed. Null makes
// callers use the base class or skip their bookkeeping.
std::vector<int>* PairCache::PairsOf(const btBroadphaseProxy* proxy) {
    if (!indexed_) return nullptr;
    for (std::size_t at = Home(proxy);; at = (at + 1) & (slots_.size() - 1)) {
        if (slots_[at].proxy == proxy) return &pairs_[slots_[at].list];
        if (!slots_[at].proxy) return nullptr;
    }
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    std::vector<int>* list = PairsOf(proxy);
    if (!list) {
        btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
        return;
    }
    // Cleaning moves no pair; the scan meets them by rising index.
    std::sort(list->begin(), list->end());
    for (const int i : *list) cleanOverlappingPair(getOverlappingPairArray()[i], dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    std::vector<int>* list = PairsOf(proxy);
    if (!list) {
        btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
        return;
    }
    // The scan removes the first pair it meets and looks again at the place
    // the last pair moved into: always the lowest place left.
    while (!list->empty()) {
        const btBroadphasePair& pair = getOverlappingPairArray()[*std::min_element(list->begin(), list->end())];
        // This call also takes the pair's position out of the list being looped over, which is
        // what ends the loop.
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    }
}

// The base class fills the gap with the last pair, so the index has to follow. With ten pairs,
// removing position 3 erases 3 from the lists of its two proxies and then changes 9 to 3 in the
// lists of the pair that moved.
void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                       btDispatcher* dispatcher) {
    if (!indexed_) return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    btBroadphasePairArray& all = getOverlappingPairArray();
    const btBroadphasePair* found = findPair(proxy0, proxy1);
    if (!found) return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    const int at = static_cast<int>(found - &all[0]);
    const int last = all.size() - 1;
    for (const btBroadphaseProxy* p : {all[at].m_pProxy0, all[at].m_pProxy1})
        if (std::vector<int>* list = PairsOf(p)) std::erase(*list, at);
    // Read before the removal, which shrinks the array and moves this entry.
    btBroadphaseProxy* moved0 = all[last].m_pProxy0;
    btBroadphaseProxy* moved1 = all[last].m_pProxy1;
    void* info = btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    // The last pair took the removed one's place.
    if (last != at)
        for (const btBroadphaseProxy* p : {moved0, moved1})
            if (std::vector<int>* list = PairsOf(p)) std::replace(list->begin(), list->end(), last, at);
    return info;
}

// A new pair goes to the end, so its position is the old count. When the pair already existed the
// count stays the same and nothing is listed.
btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (indexed_ && getNumOverlappingPairs() > before)
        for (const btBroadphaseProxy* p : {proxy0, proxy1})
            if (std::vector<int>* list = PairsOf(p)) list->push_back(before);
    return pair;
}

// A trigger riding on a body never sleeps and is placed again after every
// step: the pass before the pairs are found meets it where it already stands.
// Placing it once more would only move it to the front of the broadphase's
// list of recent movers, whose order counts only for objects that stop
// moving, which a never-sleeping object does not; its box, tree leaf and
// stage stay as they are. So such an object is skipped (the broadphase's
// count of calls still counts it).
void SteppingWorld::updateAabbs() {
    auto& broadphase = static_cast<btDbvtBroadphase&>(*getBroadphase());
    const btScalar t = gContactBreakingThreshold;
    const bool continuous = getDispatchInfo().m_useContinuous;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
        // Swept boxes would not match the plain comparison below, so continuous mode takes the
        // normal path. A proxy from an older stage also needs the real update, which brings it
        // back into the current one.
        if (!continuous && proxy && (o->getActivationState() == DISABLE_DEACTIVATION || o->isKinematicObject()) &&
            proxy->stage == broadphase.m_stageCurrent) {
            btVector3 lo, hi;
            o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
            const btVector3& a = proxy->m_aabbMin;
            const btVector3& b = proxy->m_aabbMax;
            // The stored box is the shape's box widened by the threshold on each side, so an
            // object that has not moved compares exactly equal.
            if (lo.x() - t == a.x() && lo.y() - t == a.y() && lo.z() - t == a.z() && hi.x() + t == b.x() &&
                hi.y() + t == b.y() && hi.z() + t == b.z()) {
                ++broadphase.m_updates_call;
                continue;
            }
        }
        updateSingleAabb(o);
    }
}

Physics::Bullet::~Bullet() {
    // Components remove their objects as they go; anything left is only unlinked here.
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
    // Counts down because each removal shrinks the array.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
}

// ---- module --------------------------------------------------------------------

Physics::Physics(World& world) : WorldModule(world), bt_(std::make_unique<Bullet>(*this)) {
    // One word per layer with one bit for each other layer; at the start all layers collide.
    layerCollides_.fill(0xffffffffu);
    bt_->world.setGravity(ToBt(gravity_));
    // These callbacks are global to Bullet and shared by all worlds. The functions hold no state,
    // and the child filter finds its module through the collider it is given.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCompoundChildShapePairCallback = &Physics::ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &Physics::ChildShapesMayTouch;
}

// Constraints refer to bodies, and detaching colliders reads and wakes bodies, so joints go first,
// then colliders, then bodies. Clearing physics_ keeps components that outlive the module from
// calling back into it.
Physics::~Physics() {
    for (Joint* j : joints_) {
        DestroyConstraint(*j);
        j->physics_ = nullptr;
    }
    for (Collider* c : colliders_) {
        Detach(*c);
        c->physics_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->body_) bt_->world.removeRigidBody(rb->body_.get());
        rb->body_.reset();
        rb->physics_ = nullptr;
    }
}

Physics& Physics::Get() { return World::Current().Module<Physics>(); }

Vector3 Physics::gravity() { return Get().gravity_; }
void Physics::SetGravity(const Vector3& g) {
    Physics& p = Get();
    p.gravity_ = g;
    p.bt_->world.setGravity(ToBt(g));
    for (Rigidbody* rb : p.bodies_)
        if (rb->body_ && !rb->isKinematic_ && rb->useGravity_) rb->body_->activate(true);
}
Vector2 Physics::gravity2D() { return Get().gravity2D_; }
void Physics::SetGravity2D(const Vector2& g) { Get().gravity2D_ = g; }
bool Physics::queriesHitTriggers() { return Get().queriesHitTriggers_; }
void Physics::SetQueriesHitTriggers(bool hit) { Get().queriesHitTriggers_ = hit; }

// The table is kept symmetric: ignoring layers 8 and 12 clears bit 12 in row 8 and bit 8 in row
// 12, so a lookup needs one row only. Layers outside 0..31 leave the table as it is.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (Physics* p = World::Current().FindModule<Physics>()) p->bt_->contactsFresh = false;
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
    Physics& p = Get();
    const auto bit1 = 1u << layer1;
    const auto bit2 = 1u << layer2;
    if (ignore) {
        p.layerCollides_[static_cast<std::size_t>(layer1)] &= ~bit2;
        p.layerCollides_[static_cast<std::size_t>(layer2)] &= ~bit1;
    } else {
        p.layerCollides_[static_cast<std::size_t>(layer1)] |= bit2;
        p.layerCollides_[static_cast<std::size_t>(layer2)] |= bit1;
    }
    // Cached contacts of compound bodies are per child; drop them all.
    p.ClearPairsOf(nullptr);
    // A body asleep on something it now ignores has to wake to start falling.
    for (Rigidbody* rb : p.bodies_)
        if (rb->body_ && !rb->isKinematic_) rb->body_->activate(true);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return (Get().layerCollides_[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (Physics* p = World::Current().FindModule<Physics>()) p->bt_->contactsFresh = false;
    Physics& p = Get();
    const auto key = PairOf(a, b);
    if (ignore)
        p.ignoredPairs_.insert(key);
    else
        p.ignoredPairs_.erase(key);
    // Contacts of a static collider or a trigger are cached under its own object, those of a
    // body's solid under the body, so both places are cleared. Dynamic bodies are woken to react
    // to the change.
    for (const Collider* c : {&a, &b}) {
        if (c->object_ && c->object_->getBroadphaseHandle()) p.ClearPairsOf(c->object_.get());
        if (c->attached_ && c->attached_->body_ && !c->isTrigger_) p.ClearPairsOf(c->attached_->body_.get());
        if (c->attached_ && c->attached_->body_ && !c->attached_->isKinematic_) c->attached_->body_->activate(true);
    }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return Get().ignoredPairs_.contains(PairOf(a, b));
}

void Physics::SyncTransforms() { Get().Sync(); }

// Drops cached contacts but keeps the pairs themselves, so they are tested afresh on the next
// pass. Null means all pairs; an object without a broadphase proxy has none to clear.
void Physics::ClearPairsOf(const btCollisionObject* object) {
    bt_->contactsFresh = false;
    btOverlappingPairCache* cache = bt_->world.getPairCache();
    if (!object) {
        btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) cache->cleanOverlappingPair(pairs[i], &bt_->dispatcher);
        return;
    }
    if (btBroadphaseProxy* proxy = const_cast<btCollisionObject*>(object)->getBroadphaseHandle())
        cache->cleanProxyFromPairs(proxy, &bt_->dispatcher);
}

void Physics::ClearPendingPairs() {
    std::vector<btBroadphaseProxy*>& pending = bt_->clearPending;
    if (pending.empty()) return;
    btOverlappingPairCache* cache = bt_->world.getPairCache();
    // Mostly none of their pairs holds contacts (kinematic parts changing
    // layer); then one look suffices. Otherwise each is dropped in the order
    // asked, which keeps the order the contact manifolds are released in.
    std::vector<btBroadphaseProxy*>& sorted = bt_->clearSorted;
    // The sorted copy serves the binary search, while the pending list keeps the order of the
    // requests.
    sorted.assign(pending.begin(), pending.end());
    std::sort(sorted.begin(), sorted.end());
    auto listed = [&](btBroadphaseProxy* p) { return std::binary_search(sorted.begin(), sorted.end(), p); };
    bool holding = false;
    const btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size() && !holding; ++i)
        holding = pairs[i].m_algorithm && (listed(pairs[i].m_pProxy0) || listed(pairs[i].m_pProxy1));
    if (holding)
        for (btBroadphaseProxy* p : pending) cache->cleanProxyFromPairs(p, &bt_->dispatcher);
    pending.clear();
}

// ---- filtering -----------------------------------------------------------------

bool Physics::CollidersMayTouch(const Collider& a, const Collider& b) const {
    const int la = a.gameObject().layer;
    const int lb = b.gameObject().layer;
    // A layer outside 0..31 skips the table, so such a collider is filtered by ignored pairs
    // alone.
    if (la >= 0 && la < 32 && lb >= 0 && lb < 32 &&
        (layerCollides_[static_cast<std::size_t>(la)] & (1u << lb)) == 0)
        return false;
    if (!ignoredPairs_.empty() && ignoredPairs_.contains(PairOf(a, b)))
        return false;
    return true;
}

// Refuses pairs where neither side has a body or both belong to the same one. Layers, ignored
// pairs and triggers are left to ObjectsMayTouch, because they can change while the pair exists.
// An object whose user index is 0 passes unfiltered.
bool Physics::PairMayExist(const btCollisionObject& a, const btCollisionObject& b) {
    auto body = [](const btCollisionObject& o) -> const Rigidbody* {
        if (o.getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o.getUserPointer());
        if (o.getUserIndex() == kColliderObject) return static_cast<const Collider*>(o.getUserPointer())->attached_;
        return nullptr;
    };
    if (a.getUserIndex() == 0 || b.getUserIndex() == 0) return true;
    const Rigidbody* ra = body(a);
    const Rigidbody* rb = body(b);
    return (ra || rb) && ra != rb;
}

// Child shapes of bodies carry their collider as user pointer; query shapes carry none.
bool Physics::ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const Collider*>(s0->getUserPointer());
    const auto* b = static_cast<const Collider*>(s1->getUserPointer());
    // Without a collider on both shapes there is nothing to filter by, so the pair is let through.
    if (!a || !b || !a->physics_) return true;
    return a->physics_->CollidersMayTouch(*a, *b);
}

// Resolves each side to its body and either one collider or the body's list of solids, then
// applies the rules from cheap to costly. The pair needs at least one body, two different owners
// and collision detection enabled on the bodies involved.
bool Physics::ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        Rigidbody* rb = nullptr;
        Collider* single = nullptr;
        const std::vector<Collider*>* many = nullptr;
        bool trigger = false;
    };
    auto resolve = [](const btCollisionObject& o, Side& s) {
        if (o.getUserIndex() == kColliderObject) {
            s.single = static_cast<Collider*>(o.getUserPointer());
            s.rb = s.single->attached_;
            s.trigger = s.single->isTrigger_;
            return true;
        }
        if (o.getUserIndex() == kBodyObject) {
            s.rb = static_cast<Rigidbody*>(o.getUserPointer());
            // A body without solids touches nothing; its triggers are separate objects.
            if (s.rb->solids_.empty()) return false;
            if (s.rb->solids_.size() == 1)
                s.single = s.rb->solids_.front();
            else
                s.many = &s.rb->solids_;
            return true;
        }
        return false;
    };
    Side sa, sb;
    if (!resolve(a, sa) || !resolve(b, sb)) return false;
    if (!sa.rb && !sb.rb) return false;
    if (sa.rb == sb.rb) return false;
    if ((sa.rb && !sa.rb->detectCollisions_) || (sb.rb && !sb.rb->detectCollisions_)) return false;
    // Two solids need a dynamic body on at least one side, since neither could be pushed
    // otherwise. With a trigger involved this is skipped, so a kinematic body still meets
    // triggers.
    if (!sa.trigger && !sb.trigger) {
        const bool dynamicA = sa.rb && !sa.rb->isKinematic_;
        const bool dynamicB = sb.rb && !sb.rb->isKinematic_;
        if (!dynamicA && !dynamicB) return false;
    }
    if (sa.single && sb.single) return CollidersMayTouch(*sa.single, *sb.single);
    // A compound side: some pair of parts must be allowed; the parts are
    // filtered one by one in the compound callbacks.
    const Collider* const* aBegin = sa.single ? &sa.single : sa.many->data();
    const std::size_t aCount = sa.single ? 1 : sa.many->size();
    const Collider* const* bBegin = sb.single ? &sb.single : sb.many->data();
    const std::size_t bCount = sb.single ? 1 : sb.many->size();
    // Three parts against two take up to six checks and stop at the first allowed pair.
    for (std::size_t i = 0; i < aCount; ++i)
        for (std::size_t j = 0; j < bCount; ++j)
            if (CollidersMayTouch(*aBegin[i], *bBegin[j])) return true;
    return false;
}

// ---- registration --------------------------------------------------------------

void Physics::Register(Collider& c) {
    // Nothing is built here. With inWorld_ false, the next Sync finds the owner, builds the shape
    // if needed and attaches the collider. Registering twice has no further effect.
    bt_->contactsFresh = false;
    if (c.physics_ == this) return;
    c.physics_ = this;
    c.ownerDirty_ = true;
    c.inWorld_ = false;
    // Recorded now so the first Sync does not take the layer for a change.
    c.syncedLayer_ = c.gameObject().layer;
    colliders_.push_back(&c);
}

// Detach comes first: it takes the object out of the world before the object is freed, and it
// reads previous_ to wake touching bodies before those entries are erased. Erasing them leaves no
// pointer to this collider in the record of touching pairs.
void Physics::Unregister(Collider& c) {
    bt_->contactsFresh = false;
    if (c.physics_ != this) return;
    Detach(c);
    c.object_.reset();
    std::erase(colliders_, &c);
    std::erase_if(previous_, [&](const TouchingPair& p) { return p.a == &c || p.b == &c; });
    c.physics_ = nullptr;
}

void Physics::Register(Rigidbody& rb) {
    bt_->contactsFresh = false;
    if (rb.physics_ == this) return;
    rb.physics_ = this;
    // The body starts with an empty shape; its solids are joined in a compound at the next Sync.
    rb.empty_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb.isKinematic_ ? 0 : rb.mass_, nullptr, rb.empty_.get());
    rb.body_ = std::make_unique<btRigidBody>(info);
    rb.body_->setUserIndex(kBodyObject);
    rb.body_->setUserPointer(&rb);
    rb.body_->setSleepingThresholds(0.1f, 0.1f);
    rb.body_->setFlags(rb.body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    const Transform& t = rb.transform();
    const btTransform pose = Compose(t.position(), t.rotation());
    rb.body_->setWorldTransform(pose);
    // Kept equal to the pose, so that placing the body is not read as motion.
    rb.body_->setInterpolationWorldTransform(pose);
    rb.body_->setLinearVelocity(ToBt(rb.velocity_));
    rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_));
    rb.syncedVersion_ = t.version();
    rb.compoundDirty_ = true;
    rb.solids_.clear();
    rb.triggers_.clear();
    rb.ApplyMassAndFlags();
    bt_->world.addRigidBody(rb.body_.get());
    bodies_.push_back(&rb);
    // Colliders on this object or below it may now belong to this body, so the next Sync looks up
    // owners again for all colliders.
    ownersDirty_ = true;
}

void Physics::Unregister(Rigidbody& rb) {
    bt_->contactsFresh = false;
    if (rb.physics_ != this) return;
    // Constraints hold references to the body and have to go before it is freed.
    RemoveConstraintsOf(rb);
    // Loops over a copy, because Detach erases from the list itself. The detached colliders are
    // attached again at the next Sync, to a body further up or as statics.
    for (Collider* c : std::vector<Collider*>(rb.solids_)) Detach(*c);
    for (Collider* c : std::vector<Collider*>(rb.triggers_)) Detach(*c);
    // Saved so that registering again resumes with the same motion.
    rb.velocity_ = FromBt(rb.body_->getLinearVelocity());
    rb.angularVelocity_ = FromBt(rb.body_->getAngularVelocity());
    bt_->world.removeRigidBody(rb.body_.get());
    // The body points at its shape, so it is freed before the compound and the empty shape.
    rb.body_.reset();
    rb.compound_.reset();
    rb.empty_.reset();
    std::erase(bodies_, &rb);
    ownersDirty_ = true;
    rb.physics_ = nullptr;
}

void Physics::Register(Joint& j) {
    if (j.physics_ == this) return;
    j.physics_ = this;
    j.rebuild_ = true;
    joints_.push_back(&j);
}

void Physics::Unregister(Joint& j) {
    if (j.physics_ != this) return;
    DestroyConstraint(j);
    std::erase(joints_, &j);
    j.physics_ = nullptr;
}

// Bullet chooses a body's collision group and its list of moving bodies when it is added, so a
// change between kinematic and dynamic needs the body taken out and put back. A body outside the
// world only has its settings applied.
void Physics::RefreshBody(Rigidbody& rb) {
    bt_->contactsFresh = false;
    if (!rb.body_) return;
    const bool inWorld = rb.body_->getBroadphaseHandle() != nullptr;
    if (inWorld) bt_->world.removeRigidBody(rb.body_.get());
    rb.ApplyMassAndFlags();
    if (inWorld) bt_->world.addRigidBody(rb.body_.get());
}

// Does the work of RefreshBody in separate passes: all bodies out, all settings applied, all
// bodies back in. The pair index speeds up the removals and is dropped before anything is added;
// for a single body it would save nothing.
void Physics::RefreshBodies(std::span<Rigidbody* const> bodies) {
    bt_->contactsFresh = false;
    std::vector<Rigidbody*> inWorld;
    inWorld.reserve(bodies.size());
    bt_->leaving.clear();
    for (Rigidbody* rb : bodies)
        if (rb->body_ && rb->body_->getBroadphaseHandle()) {
            inWorld.push_back(rb);
            bt_->leaving.push_back(rb->body_->getBroadphaseHandle());
        }
    if (inWorld.size() > 1) bt_->pairs.IndexPairsOf(bt_->leaving);
    for (Rigidbody* rb : inWorld) bt_->world.removeRigidBody(rb->body_.get());
    bt_->pairs.DropIndex();
    for (Rigidbody* rb : bodies)
        if (rb->body_) rb->ApplyMassAndFlags();
    for (Rigidbody* rb : inWorld) bt_->world.addRigidBody(rb->body_.get());
}

// ---- synchronisation ------------------------------------------------------------

Rigidbody* Physics::FindOwner(const Collider& c) const {
    // Starts at the collider's own object and walks up, so the nearest body wins. A body that is
    // not registered here is passed over.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = Component::As<Rigidbody>(comp.get()); rb && rb->physics_ == this && rb->body_) return rb;
    return nullptr;
}

namespace {
// The collider's pose in its body's frame (the body's origin is its object's origin).
void LocalPose(const Collider& c, const Rigidbody& rb, Vector3& position, Quaternion& rotation) {
    const Transform& bt = rb.transform();
    const Quaternion inv = Quaternion::Inverse(bt.rotation());
    // With an unrotated body at (10, 0, 0), a shape at (12, 1, 0) gets the local position (2, 1,
    // 0).
    position = inv * (c.shapePosition() - bt.position());
    rotation = inv * c.shapeRotation();
}

void ApplyMaterial(btCollisionObject& o, const PhysicMaterial& m) {
    // Bullet keeps one friction value per object; the dynamic one is used.
    o.setFriction(m.dynamicFriction);
    o.setRestitution(m.bounciness);
}
}  // namespace

// Takes the collider out of the world and off its body but keeps its shape and object, so Attach
// can use them again. A collider that is not in the world is left alone, which makes repeated
// calls harmless.
void Physics::Detach(Collider& c) {
    bt_->contactsFresh = false;
    if (!c.inWorld_) return;
    // Bodies resting on it must notice that it went.
    for (const TouchingPair& p : previous_) {
        if (p.a != &c && p.b != &c) continue;
        for (Collider* side : {p.a, p.b})
            if (side->attached_ && side->attached_->body_ && !side->attached_->isKinematic_)
                side->attached_->body_->activate(true);
    }
    Rigidbody* rb = c.attached_;
    if (c.object_ && c.object_->getBroadphaseHandle()) bt_->world.removeCollisionObject(c.object_.get());
    if (rb) {
        // The trigger flag may have changed since the collider was attached, so the lists
        // themselves are searched rather than trusting the flag alone.
        if (c.isTrigger_ || std::find(rb->triggers_.begin(), rb->triggers_.end(), &c) != rb->triggers_.end())
            std::erase(rb->triggers_, &c);
        if (std::find(rb->solids_.begin(), rb->solids_.end(), &c) != rb->solids_.end()) {
            std::erase(rb->solids_, &c);
            rb->compoundDirty_ = true;
        }
    }
    c.attached_ = nullptr;
    c.childIndex_ = -1;
    c.inWorld_ = false;
}

void Physics::PlaceOwnObject(Collider& c) {
    if (!c.object_) return;
    // Uses the body's Bullet pose, not its transform, so a trigger follows the body during a step,
    // before the transforms are written.
    if (c.attached_) {
        const btTransform body = c.attached_->body_->getWorldTransform();
        c.object_->setWorldTransform(body * Compose(c.localPosition_, c.localRotation_));
    } else {
        c.object_->setWorldTransform(Compose(c.shapePosition(), c.shapeRotation()));
    }
    // Attach places the object before adding it, when it has no proxy to update yet.
    if (c.object_->getBroadphaseHandle()) bt_->world.updateSingleAabb(c.object_.get());
}

// Needs a built shape and a detached collider. A solid of a body gets no object of its own: it
// joins the body's list and becomes a compound child later in Sync. Statics and triggers get their
// own collision object, which is reused if one was made before.
void Physics::Attach(Collider& c, Rigidbody* owner) {
    bt_->contactsFresh = false;
    // Set before the object is added, because the pair filter reads it during the add.
    c.attached_ = owner;
    c.inWorld_ = true;
    c.shape_->setUserPointer(&c);
    if (owner) LocalPose(c, *owner, c.localPosition_, c.localRotation_);
    if (owner && !c.isTrigger_) {
        owner->solids_.push_back(&c);
        owner->compoundDirty_ = true;
        return;
    }
    if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setUserIndex(kColliderObject);
    o.setUserPointer(&c);
    ApplyMaterial(o, c.material_);
    if (owner) {
        // A trigger riding on a body: moved with it, never pushed.
        o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o.forceActivationState(DISABLE_DEACTIVATION);
        owner->triggers_.push_back(&c);
    } else {
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags);
        // A sleeping object is skipped by the box update before each pass; PlaceOwnObject
        // refreshes the box when a static moves.
        o.forceActivationState(ISLAND_SLEEPING);
    }
    PlaceOwnObject(c);
    bt_->world.addCollisionObject(&o);
}

// Replaces the body's shape with a new compound of its solids, or the empty shape when it has
// none. The body leaves the world meanwhile, so its pairs and box are made anew for the new shape.
void Physics::RebuildCompound(Rigidbody& rb) {
    bt_->contactsFresh = false;
    btRigidBody& body = *rb.body_;
    const bool inWorld = body.getBroadphaseHandle() != nullptr;
    if (inWorld) bt_->world.removeRigidBody(&body);
    std::unique_ptr<btCompoundShape> compound;
    if (!rb.solids_.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.solids_.size()));
        for (std::size_t i = 0; i < rb.solids_.size(); ++i) {
            Collider& c = *rb.solids_[i];
            // Lets Sync move this one child later without a rebuild.
            c.childIndex_ = static_cast<int>(i);
            compound->addChildShape(Compose(c.localPosition_, c.localRotation_), c.shape_.get());
        }
        body.setCollisionShape(compound.get());
        // The whole body has one material, that of its first solid.
        ApplyMaterial(body, rb.solids_.front()->material_);
    } else {
        body.setCollisionShape(rb.empty_.get());
    }
    // The old compound is freed here, after the body has been pointed at the new shape.
    rb.compound_ = std::move(compound);
    rb.ApplyMassAndFlags();
    if (inWorld) bt_->world.addRigidBody(&body);
    rb.compoundDirty_ = false;
}

void Physics::PushBodyPose(Rigidbody& rb, bool teleport) {
    if (!rb.solids_.empty()) bt_->contactsFresh = false;
    const Transform& t = rb.transform();
    const btTransform pose = Compose(t.position(), t.rotation());
    rb.body_->setWorldTransform(pose);
    // Without the teleport a kinematic body's move gives it the matching velocity.
    if (teleport) rb.body_->setInterpolationWorldTransform(pose);
    rb.body_->activate(true);
    if (rb.body_->getBroadphaseHandle()) bt_->world.updateSingleAabb(rb.body_.get());
    // Triggers are placed from the body's pose, so this follows the change above.
    for (Collider* c : rb.triggers_) PlaceOwnObject(*c);
}

// Brings Bullet up to date with the scene. Bodies come first, since collider poses are taken
// relative to them; then colliders, then compounds, and joints last, when the bodies have their
// final poses and shapes. Transform versions show what moved, so an unchanged body costs one
// comparison.
void Physics::Sync() {
    for (Rigidbody* rb : bodies_) {
        const unsigned v = rb->transform().version();
        if (v != rb->syncedVersion_) {
            // A dynamic body is teleported, while a kinematic one gets the velocity that matches
            // its move.
            PushBodyPose(*rb, !rb->isKinematic_);
            rb->syncedVersion_ = v;
        }
    }
    for (Collider* c : colliders_) {
        const unsigned v = c->transform().version();
        const bool moved = v != c->syncedVersion_ || !c->inWorld_;
        // Scale is built into the shape, so a new scale needs a new shape.
        if (moved && c->shape_ && c->AbsScale() != c->builtScale_) c->shapeDirty_ = true;
        Rigidbody* owner = c->attached_;
        // The owner is looked up again only if the transform changed, the collider was marked, or
        // a body came or went.
        if (moved || c->ownerDirty_ || ownersDirty_) owner = FindOwner(*c);
        const bool rebuild = c->shapeDirty_ || !c->shape_;
        if (rebuild || owner != c->attached_ || !c->inWorld_) {
            // Drops asked before must come before this removal's.
            ClearPendingPairs();
            Detach(*c);
            if (rebuild) c->EnsureShape();
            Attach(*c, owner);
        } else if (moved) {
            if (!c->isTrigger_) bt_->contactsFresh = false;
            if (c->attached_) {
                Vector3 p;
                Quaternion q;
                LocalPose(*c, *c->attached_, p, q);
                // A collider carried along by its body keeps its local pose and needs no work.
                if (p != c->localPosition_ || q != c->localRotation_) {
                    c->localPosition_ = p;
                    c->localRotation_ = q;
                    if (c->isTrigger_)
                        PlaceOwnObject(*c);
                    else if (c->attached_->compound_ && c->childIndex_ >= 0)
                        c->attached_->compound_->updateChildTransform(c->childIndex_, Compose(p, q));
                }
            } else {
                PlaceOwnObject(*c);
            }
        }
        c->ownerDirty_ = false;
        c->syncedVersion_ = v;
        if (const int layer = c->gameObject().layer; layer != c->syncedLayer_) {
            c->syncedLayer_ = layer;
            bt_->contactsFresh = false;
            btCollisionObject* own = c->object_.get();
            // A solid's contacts are cached under its body, so the body's proxy is cleared for it.
            // Proxies are collected here and cleared together after the loop.
            btCollisionObject* body = c->attached_ && !c->isTrigger_ ? c->attached_->body_.get() : nullptr;
            for (btCollisionObject* o : {own, body})
                if (o && o->getBroadphaseHandle()) bt_->clearPending.push_back(o->getBroadphaseHandle());
        }
    }
    ClearPendingPairs();
    ownersDirty_ = false;
    // Done once all colliders are settled, so a body that gained five parts is rebuilt once.
    for (Rigidbody* rb : bodies_)
        if (rb->compoundDirty_) RebuildCompound(*rb);
    for (Joint* j : joints_) SyncJoint(*j);
}

// ---- joints ----------------------------------------------------------------------

void Physics::DestroyConstraint(Joint& j) {
    if (!j.constraint_) return;
    bt_->world.removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    j.builtBody_ = nullptr;
    j.builtConnected_ = nullptr;
}

void Physics::RemoveConstraintsOf(Rigidbody& rb) {
    for (Joint* j : joints_) {
        if (j->builtBody_ == &rb || j->builtConnected_ == &rb) {
            DestroyConstraint(*j);
            // Makes the joint build a new constraint when the body is available again.
            j->rebuild_ = true;
        }
    }
}

// Builds, rebuilds or removes the constraint to fit the joint's bodies, then applies its settings
// if they changed. A joint without a usable body of its own, or connected to that same body, has
// no constraint.
void Physics::SyncJoint(Joint& j) {
    if (j.broken_) return;
    Rigidbody* body = j.gameObject().GetComponent<Rigidbody>();
    if (body && (!body->body_ || body->physics_ != this)) body = nullptr;
    Rigidbody* connected = j.connectedBody_.get();
    if (connected && (!connected->body_ || connected->physics_ != this)) connected = nullptr;
    if (!body || body == connected) {
        DestroyConstraint(j);
        return;
    }
    // Bodies are compared with those the constraint was built for, which catches a new or changed
    // connection without a setter being called.
    if (j.constraint_ && (j.builtBody_ != body || j.builtConnected_ != connected)) j.rebuild_ = true;
    if (j.rebuild_) {
        DestroyConstraint(j);
        const Transform& t = j.transform();
        const Vector3 bodyPos = t.position();
        const Quaternion bodyRot = t.rotation();
        const Vector3 anchorWorld = t.TransformPoint(j.anchor_);

        Vector3 x = j.axis_.Normalized();
        // A zero axis has no direction, so the default one is used.
        if (x == Vector3::Zero()) x = Vector3::Right();
        Vector3 y = j.secondaryFrameAxis();
        Vector3::OrthoNormalize(x, y);
        // A secondary axis parallel to the main one may leave no usable direction. Any
        // perpendicular will do then: the cross product with Up, or with Forward when the axis
        // itself runs along Up.
        if (y.SqrMagnitude() < 0.5f) {
            y = Vector3::Cross(x, Vector3::Up());
            if (y.SqrMagnitude() < 1e-6f) y = Vector3::Cross(x, Vector3::Forward());
            y.Normalize();
        }
        const Vector3 z = Vector3::Cross(x, y);
        // The constructor takes its values row by row, so x, y and z become the columns of the
        // frame.
        const btMatrix3x3 basisA(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        const Vector3 anchorInBody = Quaternion::Inverse(bodyRot) * (anchorWorld - bodyPos);
        const btTransform frameA(basisA, ToBt(anchorInBody));

        btTransform frameB;
        btRigidBody* other = nullptr;
        if (connected) {
            const Transform& ct = connected->transform();
            if (j.autoConfigure_) j.connectedAnchor_ = ct.InverseTransformPoint(anchorWorld);
            const Vector3 anchorB = ct.TransformPoint(j.connectedAnchor_);
            const Quaternion invB = Quaternion::Inverse(ct.rotation());
            frameB.setOrigin(ToBt(invB * (anchorB - ct.position())));
            // The same world directions expressed in the connected body's frame. Both frames
            // therefore agree in rotation when the joint is built, which makes the current pose
            // the zero of the angles.
            frameB.setBasis(btMatrix3x3(ToBt(invB * bodyRot)) * basisA);
            other = connected->body_.get();
        } else {
            if (j.autoConfigure_) j.connectedAnchor_ = anchorWorld;
            frameB.setOrigin(ToBt(j.connectedAnchor_));
            frameB.setBasis(btMatrix3x3(ToBt(bodyRot)) * basisA);
            // Bullet's shared immovable body stands for the world, so frame B is given in world
            // space.
            other = &btTypedConstraint::getFixedBody();
        }
        j.constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*body->body_, *other, frameA, frameB, RO_XYZ);
        if (!j.feedback_) j.feedback_ = std::make_unique<btJointFeedback>();
        *j.feedback_ = btJointFeedback{};
        // The constraint keeps a plain pointer to the feedback, so the joint owns it.
        j.constraint_->setJointFeedback(j.feedback_.get());
        j.constraint_->enableFeedback(true);
        j.anchorInBody_ = anchorInBody;
        j.builtBody_ = body;
        j.builtConnected_ = connected;
        j.rebuild_ = false;
        // A new constraint carries none of the joint's settings yet, so Configure runs below.
        j.reconfigure_ = true;
        // The second argument turns off collision between the two joined bodies.
        bt_->world.addConstraint(j.constraint_.get(), !j.enableCollision_);
        body->body_->activate(true);
        if (connected) connected->body_->activate(true);
    }
    if (j.reconfigure_ && j.constraint_) {
        j.Configure(*j.constraint_);
        j.reconfigure_ = false;
    }
}

// Records what each joint applied in the step, then breaks those above a limit. It works in two
// passes because listeners and the destruction may change the joint list; the references turn null
// for joints that are gone by their turn.
void Physics::CheckJointBreaks(float /*dt*/) {
    std::vector<Ref<Joint>> broken;
    for (Joint* j : joints_) {
        if (!j->constraint_ || !j->feedback_) continue;
        const Vector3 force = FromBt(j->feedback_->m_appliedForceBodyA);
        const Vector3 torque = FromBt(j->feedback_->m_appliedTorqueBodyA);
        const Vector3 lever = FromBt(j->builtBody_->body_->getWorldTransform().getBasis() * ToBt(j->anchorInBody_));
        j->currentForce_ = force;
        // Moves the torque from the body's origin to the anchor. With the anchor at (0, 1, 0) and
        // a force of (0, 0, 10), a torque of (10, 0, 0) about the origin is zero about the anchor.
        j->currentTorque_ = torque - Vector3::Cross(lever, force);
        if (force.Magnitude() > j->breakForce_ || j->currentTorque_.Magnitude() > j->breakTorque_) broken.emplace_back(j);
    }
    for (const Ref<Joint>& ref : broken) {
        Joint* j = ref.get();
        if (!j || j->broken_) continue;
        // Keeps SyncJoint from building the constraint again before the joint is destroyed.
        j->broken_ = true;
        DestroyConstraint(*j);
        const float breakForce = j->breakForce_;
        // Copied first, since a listener may add or remove components. The break force is copied
        // for the same reason: a listener may destroy the joint.
        std::vector<Ref<Component>> receivers;
        for (const auto& comp : j->gameObject().components()) receivers.emplace_back(comp.get());
        for (const Ref<Component>& r : receivers)
            if (auto* listener = dynamic_cast<JointBreakListener*>(r.get())) listener->OnJointBreak(breakForce);
        if (ref) world().Destroy(ref.get());
    }
}

// ---- the step ----------------------------------------------------------------------

void Physics::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Simulate) Step(world().time().fixedDeltaTime);
}

// A zero or negative time step does nothing, not even a sync.
void Physics::Step(float dt) {
    if (dt <= 0) return;
    Sync();
    PreStep(dt);
    bt_->world.skipNext = bt_->contactsFresh;
    // With zero substeps Bullet advances once by exactly dt instead of dividing time into fixed
    // steps.
    bt_->world.stepSimulation(dt, 0, dt);
    PostStep(dt);
    CheckJointBreaks(dt);
    // The step's contacts come from where the bodies ended, not from where
    // they began (Bullet builds its manifolds before it moves anything).
    bt_->world.skipNext = false;
    bt_->world.performDiscreteCollisionDetection();
    bt_->contactsFresh = true;
    std::vector<TouchingPair>& current = bt_->current;
    // Emptied point lists go back to a pool with their storage, so the next contacts need fewer
    // allocations.
    for (TouchingPair& p : current)
        if (p.points.capacity() > 0) {
            p.points.clear();
            bt_->pointLists.push_back(std::move(p.points));
        }
    current.clear();
    GatherContacts(current);
    SweepTriggers(current);
    DeliverContacts(current);
}

// Applies what was asked of the bodies since the last step: moves, impulses, forces, drag and the
// spin limit. It also records pose and velocity before the step. Requests are cleared at the end,
// so they act in one step only.
void Physics::PreStep(float dt) {
    for (Rigidbody* rbp : bodies_) {
        Rigidbody& rb = *rbp;
        btRigidBody& body = *rb.body_;
        rb.preStepPosition_ = FromBt(body.getWorldTransform().getOrigin());
        rb.preStepRotation_ = FromBt(body.getWorldTransform().getRotation());
        const bool moves = rb.hasMovePosition_ || rb.hasMoveRotation_;
        if (moves && !rb.solids_.empty()) bt_->contactsFresh = false;
        // Triggers follow a body that moves here; otherwise they already sit
        // where the last step or the transform sync put them.
        if (moves) bt_->movedBodies.push_back(&rb);
        if (rb.isKinematic_) {
            if (moves) {
                btTransform target = body.getWorldTransform();
                if (rb.hasMovePosition_) target.setOrigin(ToBt(rb.movePosition_));
                if (rb.hasMoveRotation_) target.setRotation(ToBt(rb.moveRotation_));
                // The interpolation pose is left behind on purpose: Bullet derives a kinematic
                // body's velocity from the difference, which lets it push what it meets.
                body.setWorldTransform(target);
                body.activate(true);
            }
            rb.preStepVelocity_ = FromBt(body.getLinearVelocity());
            rb.ClearPending();
            continue;
        }
        if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
            btTransform target = body.getWorldTransform();
            if (rb.hasMovePosition_) target.setOrigin(ToBt(rb.movePosition_));
            if (rb.hasMoveRotation_) target.setRotation(ToBt(rb.moveRotation_));
            body.setWorldTransform(target);
            // A dynamic body's move is a jump, so both poses are set and no velocity comes from
            // it.
            body.setInterpolationWorldTransform(target);
            body.activate(true);
        }
        if (body.isActive()) {
            btVector3 v = body.getLinearVelocity();
            btVector3 w = body.getAngularVelocity();
            // An impulse is divided by mass, a velocity change is not: an impulse of 10 on a mass
            // of 2 adds 5. The factors scale the result per axis.
            if (rb.impulse_ != Vector3::Zero() || rb.velocityChange_ != Vector3::Zero())
                v += (ToBt(rb.impulse_) * body.getInvMass() + ToBt(rb.velocityChange_)) * body.getLinearFactor();
            if (rb.angularImpulse_ != Vector3::Zero() || rb.angularVelocityChange_ != Vector3::Zero())
                w += (body.getInvInertiaTensorWorld() * ToBt(rb.angularImpulse_) + ToBt(rb.angularVelocityChange_)) *
                     body.getAngularFactor();
            body.applyCentralForce(ToBt(rb.force_));
            body.applyTorque(ToBt(rb.torque_));
            // A drag of 2 with a step of 0.02 keeps 0.96 of the velocity. The floor at zero makes
            // very high drag stop the body instead of reversing it.
            v *= std::max(0.0f, 1.0f - rb.drag_ * dt);
            w *= std::max(0.0f, 1.0f - rb.angularDrag_ * dt);
            const btScalar wl = w.length();
            // Shortens the spin and keeps its axis: 14 with a limit of 7 is halved.
            if (wl > rb.maxAngularVelocity_ && wl > 0) w *= rb.maxAngularVelocity_ / wl;
            body.setLinearVelocity(v);
            body.setAngularVelocity(w);
        }
        rb.preStepVelocity_ = FromBt(body.getLinearVelocity());
        rb.ClearPending();
    }
    for (Rigidbody* rb : bt_->movedBodies)
        for (Collider* c : rb->triggers_) PlaceOwnObject(*c);
    bt_->movedBodies.clear();
}

// Copies the step's results to the transforms and marks them as synced. Sleeping dynamic bodies
// and kinematic ones that did not move are left out, so their transforms stay untouched.
void Physics::PostStep(float /*dt*/) {
    SweepContinuousBodies();
    writeOrder_.clear();
    for (Rigidbody* rb : bodies_) {
        btRigidBody& body = *rb->body_;
        const bool moved = rb->isKinematic_ ? (rb->preStepPosition_ != FromBt(body.getWorldTransform().getOrigin()) ||
                                               rb->preStepRotation_ != FromBt(body.getWorldTransform().getRotation()))
                                            : body.isActive();
        if (moved) writeOrder_.push_back({Depth(rb->transform()), writeOrder_.size(), rb});
        if (!rb->isKinematic_) {
            btVector3 w = body.getAngularVelocity();
            const btScalar wl = w.length();
            // The step itself can push the spin past the limit again.
            if (wl > rb->maxAngularVelocity_ && wl > 0) body.setAngularVelocity(w * (rb->maxAngularVelocity_ / wl));
        }
    }
    // Parents first, so a child body's write is not displaced by its parent's.
    std::sort(writeOrder_.begin(), writeOrder_.end(), [](const Writing& a, const Writing& b) {
        // Equal depths keep the order of the body list, which std::sort alone would not promise.
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Writing& w : writeOrder_) {
        Rigidbody* rb = w.body;
        const btTransform& pose = rb->body_->getWorldTransform();
        rb->transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()).Normalized());
    }
    // A separate loop, because writing a parent can also change its children's transforms.
    // Versions are read once all writes are done, so the next Sync does not take them for outside
    // moves.
    for (const Writing& w : writeOrder_) {
        Rigidbody* rb = w.body;
        rb->syncedVersion_ = rb->transform().version();
        for (Collider* c : rb->solids_) c->syncedVersion_ = c->transform().version();
        for (Collider* c : rb->triggers_) {
            c->syncedVersion_ = c->transform().version();
            PlaceOwnObject(*c);
        }
    }
}

}  // namespace platform
