#pragma once

#include "demo/bonus_rules.h"

namespace demo {

// The crowd archery bonus: a tap starts it; then the finger stays down (the
// bow fires while it is held) and drags so the nearest standing runner comes
// under the crosshair; on the final screen the shoot button when it can be
// pressed, else "No thanks" or "Next".
class CrowdRules final : public BonusRules {
public:
    [[nodiscard]] const char* Mode() const override { return "crowd"; }
    bool Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) override;
    void Read(const Screen& screen, LevelReport& report) override;

private:
    bool holding_ = false;
    bool started_ = false;
    platform::Vector2 finger_{};
};

}  // namespace demo
