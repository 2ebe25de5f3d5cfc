#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

// A bare Bullet world, the yardstick the engine's physics is measured against: the bodies a benchmark adds and
// their shapes, removed from the world before it goes.
struct RawBulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    RawBulletWorld() = default;
    RawBulletWorld(const RawBulletWorld&) = delete;
    RawBulletWorld& operator=(const RawBulletWorld&) = delete;
    ~RawBulletWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    // A body at `at`: static with mass 0, kinematic ones never sleep (as the engine keeps them), triggers without
    // contact response.
    btRigidBody* Add(btCollisionShape* shape, const btVector3& at, float mass, bool kinematic, bool trigger) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        if (trigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addRigidBody(body.get());
        btRigidBody* raw = body.get();
        bodies.push_back(std::move(body));
        return raw;
    }
};
