#pragma once

#include "bonus/frame/multiplier_wheel.h"

namespace BonusLevel {
class BonusLevelUIManager;
}

// The crossbow mode's multiplier wheel: pays through its screen manager.
class UIFinishMultiplier : public BonusLevel::MultiplierWheel {
public:
    platform::Ref<BonusLevel::BonusLevelUIManager> _bonusLevelUIManager;

protected:
    [[nodiscard]] bool OwnerPresent() const override { return static_cast<bool>(_bonusLevelUIManager); }
    void Pay(int multiplier) override;
};
