#pragma once

#include "battle/bastion/bastion.h"
#include "platform/core/event.h"

namespace Keldrath_Game::Gameplay {

// The enemy's side. Its hit-or-miss aim comes with the battle; here is its
// end check, which declares the player's win.
class Enemy_Bastion : public Bastion {
public:
    // The extra targets must be gone too before the player wins.
    bool needToKillAdditional = false;
    // The side leaves its neutral nature (its idle units stop their activities).
    platform::Event<> OnChangeNatural;

    // No archer left (and no extra target, when they count).
    [[nodiscard]] bool IsLevelEnd() const;
    // Waits 0.5 s, lets a reinforcement join on a turn-change event, and
    // declares the win when the side is still empty 0.5 s later.
    void CheckFinal() override;
};

}  // namespace Keldrath_Game::Gameplay
