#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace platform {
class FixedJoint;
class Renderer;
class Rigidbody;
}  // namespace platform

namespace Keldrath_Game::Gameplay {
class Arrowman;
}

namespace Keldrath_Game::SuperWeapons {

// A UFO comes down over the enemy's army, switches its beam on and takes the
// archers one after another while pieces of the enemy's buildings fly up into
// it; then it leaves. The black hole runs the same machinery its own way.
class WeaponUFO : public SkillWeapon {
public:
    static constexpr const char* kEmissionColor = "_EmissionColor";

    // The enemy army's centre at creation.
    platform::Vector3 center{};
    // Archers taken one after another.
    int killsCount = 5;
    // The beam (optional).
    platform::Ref<platform::Renderer> light;
    // Pull rate.
    float speed = 1;
    // A pulled archer within this of the pull's end has arrived.
    float accuracity = 1;
    // Hover height above the highest living enemy archer.
    float upOffcet = 5;
    platform::Vector3 targetPos{};
    // The beam's emission as authored.
    platform::Color emissionColor{0, 0, 0, 0};
    // While archers are being taken; pieces are pulled only meanwhile.
    bool movePersons = false;
    // Pieces in flight.
    std::vector<platform::Ref<platform::Rigidbody>> movedBodies;

    // Creation steps, in the real effect only (the template's prototype is
    // never active).
    void Awake() override;

    virtual void CreationSetUp();
    // Archers this close are taken at once; negative: none.
    [[nodiscard]] virtual float MinDistance() const { return -1; }
    virtual void PlaySucktionSound();
    // Height of the pull's end above the weapon.
    [[nodiscard]] virtual float YOffcet() const { return 3; }
    virtual platform::Routine Animation();

    void CalculateTargetPos();
    // A "Joint" object whose own body is kinematic.
    platform::FixedJoint& CreateJoint();
    platform::Routine MovePersons(platform::Ref<platform::FixedJoint> joint);
    platform::Routine MovePerson(platform::Ref<platform::FixedJoint> joint, platform::Ref<Gameplay::Arrowman> man);
    platform::Routine BuildsParts(int count);

private:
    void Beam(float alpha, const platform::Color& emission, float duration);
};

}  // namespace Keldrath_Game::SuperWeapons
