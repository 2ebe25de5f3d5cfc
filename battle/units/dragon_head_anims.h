#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Animator;
}

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Gameplay {
class Arrowman;
class ArrowmanData;
class BastionMans;
}  // namespace Keldrath_Game::Gameplay

namespace Dragon {

// A dragon archer's head: it shoots while its side aims, flinches when hit,
// and is hidden at the first player turn after the dragon's death.
class DragonHeadAnims : public platform::Component {
public:
    static constexpr const char* kIsShoot = "IsShoot";
    static constexpr const char* kDamage = "Damage";

    platform::Ref<Keldrath_Game::Gameplay::Arrowman> man;
    platform::Ref<platform::Animator> headAnimator;
    platform::TweenHandle shakeTween;
    bool waitForHide = false;

    // Once the dragon archer is in the fight (bound to its unit's OnInit).
    void Init();
    void OnShootStart();
    void OnShootEnd();
    void OnDamage();
    void HideDragon();

    void OnDestroy() override;

private:
    platform::Routine Hide();
    void RemoveListeners();

    platform::Ref<Keldrath_Game::Gameplay::BastionMans> mans_;
    platform::Ref<Keldrath_Game::Gameplay::ArrowmanData> data_;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId aimListener_ = 0, shootListener_ = 0, turnListener_ = 0;
    std::uint64_t damageListener_ = 0;
};

}  // namespace Dragon
