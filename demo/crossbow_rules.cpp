#include "demo/crossbow_rules.h"

#include "demo/demo_player.h"

namespace demo {

namespace {

const ScreenElement* Pressable(const Screen& screen, std::string_view name) {
    const ScreenElement* e = screen.FindNamed(name);
    return e && e->interactable ? e : nullptr;
}

bool UnitsStand(const Screen& screen) {
    for (const auto& s : screen.sprites)
        if (s.name == "ShieldUnit") return true;
    return false;
}

}  // namespace

bool CrossbowRules::Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) {
    const std::pair<const char*, const char*> buttons[] = {{"ShootButton", "bonus shoot"},
                                                           {"TimeOutAdsButton", "bonus time"},
                                                           {"TimeOutNoThanks", "bonus no thanks"},
                                                           {"NoThanks", "bonus no thanks"},
                                                           {"NextButton", "bonus next"}};
    for (const auto& [name, what] : buttons)
        if (const ScreenElement* e = Pressable(screen, name)) {
            PlanTap(plan, e->center());
            rule = what;
            return true;
        }
    const ScreenElement* area = Pressable(screen, "SwipeArea");
    if (!area) return false;
    // Below the clock and counters, above the crossbow's level label. With no
    // unit left standing (the parting shot of the time-out broke the last) a
    // shot still starts the clock of the extra time, which stands until one.
    PlanTap(plan, {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.45f});
    rule = UnitsStand(screen) ? "bonus crossbow" : "bonus clock";
    return true;
}

void CrossbowRules::Read(const Screen& screen, LevelReport& report) {
    ReadBonusFinal(screen, "CollectedText", "RewardText", report);
}

}  // namespace demo
