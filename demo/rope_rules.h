#pragma once

#include <set>
#include <utility>

#include "demo/bonus_rules.h"

namespace demo {

// The rope-arrow bonus: hold the aim button and drag until the first key
// shows green, let go, then drag up or down so the arrow meets each key's
// ring; in the key-chest room every chest once, then "No thanks" or "Next".
class RopeRules final : public BonusRules {
public:
    [[nodiscard]] const char* Mode() const override { return "rope arrow"; }
    bool Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) override;
    void Read(const Screen& screen, LevelReport& report) override;

private:
    bool Aim(const Screen& screen, const ScreenElement& button, std::deque<GestureStep>& plan, std::string& rule);
    bool Steer(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule);
    void Lift(std::deque<GestureStep>& plan);

    bool holding_ = false;
    bool released_ = false;
    platform::Vector2 finger_{};
    std::set<std::pair<long, long>> triedChests_;
};

}  // namespace demo
