#pragma once

// The Bullet side of Physics. Internal to the physics folder.

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/collision.h"
#include "platform/physics/contact_point.h"
#include "platform/physics/physics.h"

namespace platform {

// What a Bullet collision object stands for (its user index; the user
// pointer is the Collider or the Rigidbody).
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

// Pairs rejected by the layer matrix, ignored pairs or the body rules lose
// their cached contacts, so a pair that stops colliding mid-contact lets go.
class PhysicsDispatcher final : public btCollisionDispatcher {
public:
    PhysicsDispatcher(btCollisionConfiguration* config, Physics& physics);
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
    [[nodiscard]] Physics& physics() const noexcept { return physics_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    Physics& physics_;
};

// Bullet's pair cache. Removing a proxy scans every pair of the world (twice:
// its contacts are dropped, then its pairs); a batch that removes many
// proxies first indexes their pairs, and each removal then visits only its
// own pairs, in the order the scan would have met them, so the cache ends in
// the same order.
class PairCache final : public btHashedOverlappingPairCache {
public:
    void IndexPairsOf(const std::vector<btBroadphaseProxy*>& proxies);
    void DropIndex();

    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;

private:
    [[nodiscard]] std::vector<int>* PairsOf(const btBroadphaseProxy* proxy);
    [[nodiscard]] std::size_t Home(const btBroadphaseProxy* proxy) const;

    struct Slot {
        const btBroadphaseProxy* proxy = nullptr;
        std::size_t list = 0;
    };
    bool indexed_ = false;
    std::vector<Slot> slots_;              // open addressing by the proxies' ids
    std::vector<std::vector<int>> pairs_;  // per indexed proxy: where its pairs stand in the pair array
};

// Bullet's world. Contacts are found after every step on the stepped poses;
// the collision pass Bullet runs at the start of the next step finds the same
// unless something solid moved in between, so then it is skipped.
class SteppingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void performDiscreteCollisionDetection() override {
        if (skipNext) {
            skipNext = false;
            return;
        }
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    }
    void updateAabbs() override;
    bool skipNext = false;
};

// A pair of colliders touching after a step; `a` has the lower instance id.
// Points are seen from `a`.
struct Physics::TouchingPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    bool trigger = false;
    // How far along the step the pair first touched (1: at its end); a fast
    // trigger's enters are told in this order.
    float when = 1;
    std::vector<ContactPoint> points;
    Vector3 impulse;
};

struct Physics::Bullet {
    // Keeps pairs that can never touch (two static colliders, parts of one
    // body) out of the pair cache.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    explicit Bullet(Physics& physics);
    ~Bullet();

    btDefaultCollisionConfiguration config;
    PhysicsDispatcher dispatcher;
    PairCache pairs;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppingWorld world;
    PairFilter filter;
    // The contacts found after the last step still hold: nothing solid moved,
    // appeared, left or changed what it collides with since.
    bool contactsFresh = false;
    // Proxies whose pairs' contacts the running sync drops, in the order asked.
    std::vector<btBroadphaseProxy*> clearPending;
    std::vector<btBroadphaseProxy*> clearSorted;
    std::vector<btBroadphaseProxy*> leaving;  // a batch's proxies about to leave the world
    // Bodies moved by MovePosition/MoveRotation in the current step's start.
    std::vector<Rigidbody*> movedBodies;

    // What fast triggers passed over in the last step, in path order: the
    // trigger, what it met and how far along the step it met it.
    struct Swept {
        Collider* trigger;
        Collider* other;
        float when;
    };
    std::vector<Swept> swept;

    // The contact pass's lists, kept from step to step so that a step
    // allocates nothing once they have grown.
    struct FoundPoint {
        Collider* a;
        Collider* b;
        ContactPoint point;
        Vector3 impulse;
        std::size_t order;  // place among the manifolds' points
    };
    enum class Phase { Enter, Stay, Exit };
    struct Told {
        Phase phase;
        bool trigger;
        float when;
        Ref<Collider> a;
        Ref<Collider> b;
        const std::vector<ContactPoint>* points;  // null for exits
        Vector3 impulse;
    };
    std::vector<FoundPoint> found;
    std::vector<TouchingPair> current;
    // The point lists of the last step's pairs, emptied and handed to the next step's pairs.
    std::vector<std::vector<ContactPoint>> pointLists;
    std::vector<TouchingPair> spare;  // the list before the last, refilled as the next previous one
    std::vector<Told> told;
    std::vector<Told> enters;
    std::vector<std::size_t> slots;
    std::vector<std::size_t> byWhen;
    std::vector<Ref<Component>> receivers;
    Collision collision;
};

}  // namespace platform
