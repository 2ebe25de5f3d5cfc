/*
 * Plays the crowd bonus as one long press steered over many looks. Act first settles a press left
 * over from aiming, then tries the buttons and the start tap, and finally presses or drags toward
 * a runner. The finger position and the holding flag persist between calls, so each look continues
 * the same drag. DemoPlayer makes a new object on entering a bonus scene, which resets both.
 */
#include "demo/crowd_rules.h"

#include <algorithm>
#include <cmath>

#include "demo/demo_player.h"

namespace demo {

namespace {

const ScreenElement* Pressable(const Screen& screen, std::string_view name) {
    const ScreenElement* e = screen.FindNamed(name);
    return e && e->interactable ? e : nullptr;
}

// The game greys a fallen runner.
bool Fallen(const ScreenSprite& s) {
    const platform::Color c = s.color;
    // Near-equal channels count as grey at any brightness, so pure white or black would also read
    // as fallen.
    return std::abs(c.r - c.g) < 0.02f && std::abs(c.g - c.b) < 0.02f;
}

}  // namespace

bool CrowdRules::Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) {
    const ScreenElement* cross = screen.FindNamed("CrossH");
    // Comes before the buttons so that the held finger is lifted before a tap presses again.
    if (!cross && holding_) {
        plan.push_back({0, InputEvent::Kind::Up, finger_});
        holding_ = false;
        rule = "bonus let go";
        return true;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"ShootButton", "bonus shoot"}, {"NoThanks", "bonus no thanks"}, {"NextButton", "bonus next"}};
    for (const auto& [name, what] : buttons)
        if (const ScreenElement* e = Pressable(screen, name)) {
            PlanTap(plan, e->center());
            rule = what;
            return true;
        }
    const platform::Vector2 center{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
    // The flag limits this to one start tap, even if the prompt still shows on later looks.
    if (!started_ && screen.FindNamed("TapToStart")) {
        PlanTap(plan, center);
        started_ = true;
        rule = "bonus start";
        return true;
    }
    if (!cross) return false;
    // The nearest standing runner is the largest on the screen: the closest.
    const ScreenSprite* target = nullptr;
    for (const auto& s : screen.sprites)
        if (s.name == "Runner" && !Fallen(s) && (!target || s.depth < target->depth)) target = &s;
    if (!holding_) {
        finger_ = center;
        plan.push_back({0, InputEvent::Kind::Down, finger_});
        holding_ = true;
        rule = "bonus aim";
        return true;
    }
    // With no runner standing, the finger stays down where it is.
    if (!target) return false;
    // Moving the finger turns the view the same way: follow the runner.
    const platform::Vector2 off = target->middle - center;
    const float step = 24;
    // Half the offset, capped at 24 pixels per axis: an offset of (100, -20) moves the finger by
    // (24, -10).
    const platform::Vector2 move{std::clamp(off.x * 0.5f, -step, step), std::clamp(off.y * 0.5f, -step, step)};
    finger_ = finger_ + move;
    // Keep the finger on the screen: lift and press again at the middle when it runs off.
    if (finger_.x < 10 || finger_.y < 10 || finger_.x > static_cast<float>(screen.width) - 10 ||
        finger_.y > static_cast<float>(screen.height) - 10) {
        // The finger has already been advanced past the margin, so the lift uses the position
        // before this move.
        plan.push_back({0, InputEvent::Kind::Up, finger_ - move});
        finger_ = center;
        plan.push_back({0, InputEvent::Kind::Down, finger_});
    } else {
        plan.push_back({0, InputEvent::Kind::Move, finger_});
    }
    rule = "bonus aim";
    return true;
}

void CrowdRules::Read(const Screen& screen, LevelReport& report) {
    ReadBonusFinal(screen, "CollectedText", "AddedText", report);
}

}  // namespace demo
