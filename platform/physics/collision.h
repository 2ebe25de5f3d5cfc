#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/physics/contact_point.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A solid contact handed to OnCollisionEnter/Stay/Exit, describing the other
// side. gameObject and transform are those of the other's body when it has
// one, else of its collider. Exit carries no contact points.
class Collision {
public:
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // Velocity of the other side minus this side's, before the step.
    Vector3 relativeVelocity;
    // Total impulse the step applied to resolve the contact, toward this side.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    [[nodiscard]] int contactCount() const noexcept { return static_cast<int>(contacts.size()); }
    [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace platform
