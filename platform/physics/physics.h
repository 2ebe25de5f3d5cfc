#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/world_module.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/ray.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/physics/query_trigger_interaction.h"
#include "platform/physics/raycast_hit.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class Collider;
class Joint;
class Rigidbody;
class World;

// The world's 3D physics, on Bullet. Created on first use by the colliders
// and bodies (world.Module<Physics>()); at each physics step of the world
// (FramePhase::Simulate) it runs one simulation step of exactly
// Time::fixedDeltaTime and then delivers the contact callbacks.
//
// Game code reaches it through static functions that act on the current
// world (World::Current()), as in `Physics::Raycast(origin, Vector3::Down())`.
// Queries see every collider and transform as they are at the call.
//
// Contacts: after the step, OnCollisionEnter/Stay/Exit (solid pairs, at least
// one side a dynamic body) and OnTriggerEnter/Stay/Exit (a trigger and at
// least one body, kinematic ones too) go to every component of each
// collider's object and, when different, of its body's object; disabled
// components hear them too, so they can enable themselves. Both sides are
// told, in a fixed order. A collider that is disabled or destroyed leaves its
// pairs without an exit. A collider stays touching within kContactOffset.
class Physics final : public WorldModule {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    // Slower contacts do not bounce.
    static constexpr float kBounceThreshold = 2.0f;
    // Solid pairs this close count as touching.
    static constexpr float kContactOffset = 0.01f;

    explicit Physics(World& world);
    ~Physics() override;

    // The current world's physics.
    [[nodiscard]] static Physics& Get();

    // Settings.
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Not used by the 3D simulation; the aim arc reads it.
    [[nodiscard]] static Vector2 gravity2D();
    static void SetGravity2D(const Vector2& g);
    [[nodiscard]] static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    // Rays. The direction need not be normalized; distances are along it.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills the nearest hits into `results`; returns how many.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                               int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sphere sweeps. Colliders the sphere already overlaps at the start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Overlaps: every collider touching the volume, in a stable order.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<Collider*> OverlapBox(
        const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = Quaternion::Identity(),
        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::Identity(), int layerMask = kAllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool CheckSphere(const Vector3& position, float radius,
                                          int layerMask = kDefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings the simulation up to date with components and transforms. Steps
    // and queries do this themselves.
    static void SyncTransforms();

    void OnPhase(FramePhase phase) override;
    // One simulation step and its callbacks; the world calls it at FramePhase::Simulate.
    void Step(float dt);

    // Counts, for tests and tools.
    [[nodiscard]] std::size_t colliderCount() const noexcept { return colliders_.size(); }
    [[nodiscard]] std::size_t bodyCount() const noexcept { return bodies_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    struct Bullet;
    struct TouchingPair;

    // Registration from the components.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Register(Joint& j);
    void Unregister(Joint& j);
    // A body's mass, kinematic flag or gravity changed.
    void RefreshBody(Rigidbody& rb);
    // All leave the world before any comes back, so no removal rescans the
    // pairs the others made.
    void RefreshBodies(std::span<Rigidbody* const> bodies);
    void ClearPairsOf(const btCollisionObject* object);
    // The layer changes of one sync: their pairs' contacts are dropped
    // together (one look at the pair cache instead of one per collider).
    void ClearPendingPairs();

    // Synchronisation.
    void Sync();
    [[nodiscard]] Rigidbody* FindOwner(const Collider& c) const;
    void Detach(Collider& c);
    void Attach(Collider& c, Rigidbody* owner);
    void PlaceOwnObject(Collider& c);
    void RebuildCompound(Rigidbody& rb);
    void PushBodyPose(Rigidbody& rb, bool teleport);
    void SyncJoint(Joint& j);
    void DestroyConstraint(Joint& j);
    void RemoveConstraintsOf(Rigidbody& rb);

    // Step parts.
    void PreStep(float dt);
    void PostStep(float dt);
    void SweepContinuousBodies();
    void CheckJointBreaks(float dt);
    void GatherContacts(std::vector<TouchingPair>& out);
    void SweepTriggers(std::vector<TouchingPair>& out);
    void DeliverContacts(std::vector<TouchingPair>& current);

public:
    // Filtering, used by the Bullet callbacks.
    [[nodiscard]] bool CollidersMayTouch(const Collider& a, const Collider& b) const;
    [[nodiscard]] bool ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
    [[nodiscard]] static bool PairMayExist(const btCollisionObject& a, const btCollisionObject& b);
    [[nodiscard]] static bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);
    // The collider behind a Bullet object (and compound child index), and
    // whether a query with `layerMask` and trigger setting sees it.
    [[nodiscard]] Collider* ColliderOf(const btCollisionObject* object, int childIndex) const;
    [[nodiscard]] bool QueryAccepts(const Collider& c, int layerMask, bool hitTriggers) const;
    [[nodiscard]] bool QueryAcceptsObject(const btCollisionObject& o, int layerMask, bool hitTriggers) const;

private:
    // Queries.
    [[nodiscard]] bool TriggersHit(QueryTriggerInteraction q) const;
    [[nodiscard]] float ClampLength(const Vector3& origin, float maxDistance) const;
    void RayQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                  QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& out);
    void SphereQuery(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int mask,
                     QueryTriggerInteraction q, bool all, std::vector<RaycastHit>& out);
    void OverlapQuery(const btCollisionObject& probe, int mask, QueryTriggerInteraction q, bool firstOnly,
                      std::vector<Collider*>& out);
    [[nodiscard]] static RaycastHit MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance);

    std::unique_ptr<Bullet> bt_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    // Bodies whose pose the step writes back, by depth in the hierarchy.
    struct Writing {
        int depth;
        std::size_t order;
        Rigidbody* body;
    };
    std::vector<Writing> writeOrder_;
    bool ownersDirty_ = true;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    Vector2 gravity2D_{0.0f, -9.81f};
    bool queriesHitTriggers_ = true;
    std::array<std::uint32_t, 32> layerCollides_{};  // bit b of [a]: layers a and b collide
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
    std::vector<TouchingPair> previous_;
};

}  // namespace platform
