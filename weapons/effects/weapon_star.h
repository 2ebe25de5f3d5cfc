#pragma once

#include "battle/environment/fog_options.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "weapons/effects/weapon_meteors.h"

namespace platform {
class Transform;
}

namespace Keldrath_Game::SuperWeapons {

// The night variant of the meteors: the scene darkens into a fog, the stars
// blow up where they land (splashing in water), then the day comes back and
// the effect removes itself.
class WeaponStar : public WeaponMeteors {
public:
    // The night's fog colour and distances.
    UI::Skins::FogOptions fogData;
    platform::Ref<platform::Transform> sky;
    // The level light's intensity before the night.
    float oldIntence = 1;

    void Active() override;
    void Disactive() override;
    void OnEnd(platform::Transform& meteor, bool haveWater, const platform::Vector3& point) override;

private:
    platform::Routine Night();
    platform::Routine Day();
    void TweenLight(float to);
    void Remove();

    // The night runs beside the meteor routine, which ends it.
    platform::RoutineHandle night_;
};

}  // namespace Keldrath_Game::SuperWeapons
