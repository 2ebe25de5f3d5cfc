#pragma once

#include "bonus/frame/multiplier_wheel.h"

namespace Bonus_Level_3 {

class BonusLevel3_UIFinalScreen;

// The crowd level's multiplier wheel: pays through its final screen.
class BonusLevel3_UIBonusRoulette : public BonusLevel::MultiplierWheel {
public:
    platform::Ref<BonusLevel3_UIFinalScreen> finalScreen;

protected:
    [[nodiscard]] bool OwnerPresent() const override { return static_cast<bool>(finalScreen); }
    void Pay(int multiplier) override;
};

}  // namespace Bonus_Level_3
