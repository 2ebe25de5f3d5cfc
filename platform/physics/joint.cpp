/*
 * Registers joints with the physics module and records setting changes, which take effect when the
 * module next syncs.
 */
#include "platform/physics/joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {

Joint::Joint() = default;

Joint::~Joint() {
    // Unregistering clears physics_, so a joint that was disabled first does nothing here.
    if (physics_) physics_->Unregister(*this);
}

void Joint::Awake() {
    if (!GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>();
}

void Joint::OnEnable() { world().Module<Physics>().Register(*this); }

void Joint::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Rebuild();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    // While auto-configuration is on, the rebuild overwrites this value.
    connectedAnchor_ = anchor;
    Rebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
    if (on == autoConfigure_) return;
    autoConfigure_ = on;
    // Turning it off needs no rebuild: the last computed anchor stays in use.
    if (on) Rebuild();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    Rebuild();
}

void Joint::SetEnableCollision(bool on) {
    enableCollision_ = on;
    // Bullet takes this choice when the constraint is added, hence the rebuild.
    Rebuild();
}

}  // namespace platform
