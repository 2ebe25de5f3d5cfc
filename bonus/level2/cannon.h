#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class BonusLevel2Manager;
class Key;

// One cannon of the row: it makes its key at start and fires it to where it hangs.
class Cannon : public platform::Component {
public:
    std::string _keyTemplate;
    platform::Ref<platform::Transform> _barrelTransform;
    platform::Ref<platform::Transform> _keySpawnTransform;
    platform::Ref<platform::Transform> _keyStopPoint;
    platform::Ref<platform::ParticleSystem> _shootParticles;
    platform::Vector3 _barrelShootLocalPos;
    platform::Vector3 _barrelShootLocalAngles;

    void Initialize(BonusLevel2Manager& manager);
    void Shoot(float delay, float height);
    void MoveOnFinish(float zOffset);
    void MoveOnFinishKey();
    void EnableKeyGravity();
    [[nodiscard]] Key* GetKey() const noexcept { return _currentKey.get(); }

private:
    platform::Ref<BonusLevel2Manager> _bonusLevel2Manager;
    platform::Ref<Key> _currentKey;
};

}  // namespace BonusLevel2
