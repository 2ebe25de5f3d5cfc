#pragma once

#include <vector>

#include "battle/effects/camera_shake.h"
#include "framework/audio/audio_manager.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace Keldrath_Game::SuperWeapons {

// A float range drawn uniformly between its ends.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// Meteors fall one after another on points spread over the enemy's army; each
// shatters where it lands and shakes the camera.
class WeaponMeteors : public SkillWeapon {
public:
    // Hidden until launched; their number is the number of meteors.
    std::vector<platform::Ref<platform::Transform>> meteors;
    // Offset of an impact point from its archer, drawn for x and z.
    FloatRange range{-1, 1};
    // Wanted ground distance between consecutive impact points.
    float minDeltaDistance = 2;
    // Flight time of one meteor.
    FloatRange meteorsSpeed{1, 1};
    CameraShake::ShakeOptions shake;
    platform::Vector3 offcet{};
    audioManager::FxType meteorSound = audioManager::FxType::meteor;
    platform::Ref<platform::ParticleSystem> waterSplash;
    // Delay before the targets are chosen.
    float offcetTime = 0;

    virtual void Active() {}
    virtual void Disactive() {}
    virtual void OnEnd(platform::Transform& meteor, bool haveWater, const platform::Vector3& point);

    // One point per meteor over the living enemy archers (the world's generator).
    [[nodiscard]] std::vector<platform::Vector3> ImpactPoints();
    // Aims the meteor at `point` and flies it to whatever the ray meets first;
    // not launched when the ray meets nothing.
    void ConfigureMeteor(platform::Transform& meteor, const platform::Vector3& point);

    void Start() override;

protected:
    platform::Routine MeteorRoutine();
};

}  // namespace Keldrath_Game::SuperWeapons
