#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "weapons/effects/weapon_meteors.h"
#include "weapons/skill_weapon.h"

namespace platform {
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace platform

namespace Keldrath_Game {
class Destroyable;
}
namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Keldrath_Game::SuperWeapons {

// A fire storm that starts beside the player's bastion and travels across the
// field: enemy archers it touches die and spin along with it, buildings break
// and their loose pieces are torn off and spun too.
class WeaponStorm : public SkillWeapon {
public:
    static constexpr float kTravelTime = 50;
    static constexpr float kTravelReach = 150;

    // The spinning core; the joints to carried bodies are added to its object.
    platform::Ref<platform::Transform> rotator;
    // Degrees per second about the world's up axis.
    float rotateSpeed = 360;
    // Sideways shift of the aim.
    FloatRange range{-15, 15};
    platform::Vector3 offcet{};
    int destroyLayersCount = 8;
    // Distance from the player's bastion at which the demo ends.
    float maxDistance = 70;
    std::vector<platform::Ref<platform::ConfigurableJoint>> pelvises;
    std::vector<platform::Ref<platform::Rigidbody>> parts;

    // The world point the storm travels to (set when the travel starts).
    [[nodiscard]] const platform::Vector3& Target() const noexcept { return target_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Travel();
    platform::Routine GrabParts(platform::Ref<Destroyable> building);
    void Carry(Gameplay::Arrowman& man);

    platform::Vector3 target_{};
    // Each enemy archer is taken once, however many of its colliders enter.
    std::vector<platform::Ref<Gameplay::Arrowman>> carried_;
};

}  // namespace Keldrath_Game::SuperWeapons
