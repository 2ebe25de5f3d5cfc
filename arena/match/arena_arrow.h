#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace platform

namespace Arena {

// One launched arrow of the duel. It flies under the physics, pointing along
// its flight, and ends once: at its first contact farther than a unit from
// where it left (a fighter's part takes the damage, scaled by that part, and
// holds the arrow) or when it falls out of the world. The match passes the
// turn at its end, the opponent corrects its aim from where it stopped.
class ArenaArrow : public platform::Component {
public:
    // Below this height an arrow has left the world.
    static constexpr float kFallBelow = -50;
    // Contacts this close to the launch point are the shooter's own body.
    static constexpr float kStartClearance = 1;
    // The layer of ended arrows, which nothing meets.
    static constexpr int kEndedLayer = 8;

    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Collider> collider;
    platform::Ref<platform::TrailRenderer> trail;

    platform::Event<> OnArrowEnd;
    // Right after, with where the arrow stopped.
    platform::Event<platform::Transform&> OnArrowEndTransform;

    // Launches it from where it stands; `velocity` is a speed in units a second.
    void Init(platform::Vector3 velocity, float damage);
    void ArrowDisableOff();

    [[nodiscard]] bool IsHitPlayer() const noexcept { return isHitPlayer_; }
    [[nodiscard]] bool isDead() const noexcept { return isDead_; }
    [[nodiscard]] float damage() const noexcept { return damage_; }
    [[nodiscard]] platform::Vector3 startPos() const noexcept { return startPos_; }

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void Point();

    float damage_ = 0;
    platform::Vector3 startPos_{};
    bool isHitPlayer_ = false;
    bool isDead_ = false;
    bool launched_ = false;
};

}  // namespace Arena
