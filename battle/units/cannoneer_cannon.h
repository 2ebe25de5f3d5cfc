#pragma once

#include "battle/units/man_cannon_base.h"

namespace platform {
class Animation;
}

namespace Keldrath_Game::Gameplay {

// A cannon that fires its effects, sound and recoil clip as its gunner's
// volley starts.
class CannoneerCannon : public ManCannonBase {
public:
    platform::Ref<platform::Animation> animation;

    void Init() override;

private:
    void Shot();
};

}  // namespace Keldrath_Game::Gameplay
