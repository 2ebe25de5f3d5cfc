/*
 * Maps a bonus scene's name to the rules that play it, and holds the final-screen reading and tap
 * planning those rules share.
 */
#include "demo/bonus_rules.h"

#include "demo/crossbow_rules.h"
#include "demo/crowd_rules.h"
#include "demo/demo_player.h"
#include "demo/rope_rules.h"

namespace demo {

bool IsBonusScene(std::string_view scene) { return scene.rfind("BonusLevel", 0) == 0; }

// A name that passes IsBonusScene can still give null here; DemoPlayer then reports the mode as
// "unknown" and plans no gestures.
std::unique_ptr<BonusRules> MakeBonusRules(std::string_view scene) {
    if (scene == "BonusLevel1") return std::make_unique<CrossbowRules>();
    if (scene == "BonusLevel2") return std::make_unique<RopeRules>();
    if (scene == "BonusLevel3") return std::make_unique<CrowdRules>();
    return nullptr;
}

void ReadBonusFinal(const Screen& screen, std::string_view collectedName, std::string_view rewardName,
                    LevelReport& report) {
    // Labels that are absent or do not parse leave the report's earlier values; among several
    // matches the last wins.
    for (const auto& e : screen.elements) {
        long v = 0;
        if (e.name == collectedName && ReadNumber(e.text, v)) report.collected = v;
        if (e.name == rewardName && !e.text.empty() && e.text.front() == '+') report.reward = e.text;
    }
}

void PlanTap(std::deque<GestureStep>& plan, platform::Vector2 at) {
    plan.push_back({0, InputEvent::Kind::Down, at});
    plan.push_back({0, InputEvent::Kind::Up, at});
}

}  // namespace demo
