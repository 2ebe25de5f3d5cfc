#pragma once

#include "framework/flow/init_object.h"

namespace Template::Managers {

// One side of the fight as the turn keeper sees it; the bastions implement
// it. The turn keeper enables only the side whose turn it is.
class TurnSide : public InitObject {
  public:
    // Start of this side's turn.
    virtual void Init() {}
    // The battle starts: the side collects its army (once per scene).
    virtual void InitArmy() {}
    // After both armies were collected and the turn events fired.
    virtual void OnBattleStarted() {}
    // The side the turn keeper finds when no enemy side was authored.
    [[nodiscard]] virtual bool IsEnemySide() const noexcept { return false; }
};

}  // namespace Template::Managers
