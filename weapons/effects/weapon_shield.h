#pragma once

#include "platform/core/ref.h"
#include "platform/render/visibility.h"
#include "weapons/skill_weapon.h"

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::SuperWeapons {

// A dome over the player's bastion for `enemyTurns` returns of the player's
// turn; enemy projectiles that stick in it are thrown back (the dome's
// WeaponShieldArrows). One shield stands at a time.
class WeaponShield : public SkillWeapon {
public:
    static inline platform::Ref<WeaponShield> Instance;

    int enemyTurns = 2;
    int count = 0;

    // Once: 1.5 s later (real time) the dome shrinks away and goes.
    void DestroyShield();
    [[nodiscard]] bool Removing() const noexcept { return removing_; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeTurn();
    void StopListening();

    bool removing_ = false;
    platform::Ref<Template::Managers::LevelManager> level_;
};

}  // namespace Keldrath_Game::SuperWeapons

namespace SuperWeapons {

// On the dome's renderer: the game camera renders its depth texture while
// the dome is seen (the dome's shader reads it). Levels with water own that
// switch themselves.
class WeaponShieldDepthEnabler : public platform::VisibilityListener {
public:
    void OnVisibilityChanged(bool seen) override;
};

}  // namespace SuperWeapons
