#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "weapons/skill_weapon.h"

namespace platform {
class ParticleSystem;
}
namespace Keldrath_Game::Gameplay {
class Arrowman;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Keldrath_Game::SuperWeapons {

// A giant skull rises beside the enemy and poisons its archers: each enemy
// volley start takes `poisonDamage` off every poisoned archer, for `turns`
// volleys. Its authored clip calls `Active` (the poison, with the demo) and
// `Desactive` (the camera returns, the skull shrinks away); the poison works
// on until its last volley. One skull stands at a time.
class WeaponSkull : public SkillWeapon {
public:
    static inline platform::Ref<WeaponSkull> Instance;

    // The template of the poison-hit effect; one copy per enemy archer.
    std::string particles;
    platform::Color unitColor{0.45f, 0.85f, 0.2f, 1};
    platform::Vector3 offcet{};
    int poisonDamage = 1;
    int turns = 3;
    std::vector<platform::Ref<platform::ParticleSystem>> pool;

    void Active();
    void Desactive();
    // One enemy volley starts.
    void DamageMans();

    bool HandleMessage(std::string_view name) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Lift();

    platform::Ref<Gameplay::BastionMans> enemy_;
    platform::ListenerId shootListener_ = 0;
};

}  // namespace Keldrath_Game::SuperWeapons
