/*
 * Builds simple physics objects and records the contact callbacks they receive. Tests create a
 * scene with the helpers, attach a ContactLog to the object they watch, advance the world with
 * Steps and then compare the logged strings. The functions are inline because several test files
 * include them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace platform::testing {

// Writes every physics callback as "<kind>:<other object name>".
struct ContactLog : Component {
    // Kept in order of arrival, which tests rely on, and never cleared here. Stays are logged as
    // well, so a long contact adds many entries.
    std::vector<std::string> events;
    // Copies of the enter data. Their object pointers are usable only while those objects exist.
    std::vector<Collision> enters;
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter:" + c.gameObject->name);
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("stay:" + c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + c.gameObject->name); }
    void OnTriggerEnter(Collider& c) override { events.push_back("tenter:" + c.gameObject().name); }
    void OnTriggerStay(Collider& c) override { events.push_back("tstay:" + c.gameObject().name); }
    void OnTriggerExit(Collider& c) override { events.push_back("texit:" + c.gameObject().name); }

    // Compares whole strings, so "enter:X" doesn't count "tenter:X". Objects that share a name are
    // counted together.
    [[nodiscard]] int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
};

// Adds no Rigidbody, which is what makes the box static. The size is the full edge length, and
// callers turn the returned collider into a trigger where needed.
inline BoxCollider& StaticBox(World& w, const std::string& name, const Vector3& position, const Vector3& size,
                              int layer = 0) {
    GameObject& o = w.CreateObject(name);
    o.layer = layer;
    o.transform().SetPosition(position);
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize(size);
    return *box;
}

// Centred at -0.5 with height 1, so the top is at y = 0 and a default Ball rests with its centre
// at 0.5.
inline BoxCollider& Ground(World& w) { return StaticBox(w, "Ground", {0, -0.5f, 0}, {40, 1, 40}); }

inline Rigidbody& Ball(World& w, const std::string& name, const Vector3& position, float radius = 0.5f,
                       bool gravity = true) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = o.AddComponent<Rigidbody>();
    rb->SetUseGravity(gravity);
    return *rb;
}

// One physics step per frame.
inline void Steps(World& w, int n) { w.StepFrames(n, w.time().fixedDeltaTime); }

}  // namespace platform::testing
