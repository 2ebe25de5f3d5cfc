#pragma once

#include "demo/bonus_rules.h"

namespace demo {

// The crossbow bonus: tap the touch area while shield units stand (every
// lift fires a bolt); take the time-out offer when it can be taken, else its
// "No thanks"; on the final screen press the shoot button when it can be
// pressed, else "No thanks" or "Next".
class CrossbowRules final : public BonusRules {
public:
    [[nodiscard]] const char* Mode() const override { return "crossbow"; }
    bool Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) override;
    void Read(const Screen& screen, LevelReport& report) override;
};

}  // namespace demo
