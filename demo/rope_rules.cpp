#include "demo/rope_rules.h"

#include <algorithm>
#include <cmath>

#include "demo/demo_player.h"

namespace demo {

namespace {

const ScreenElement* Pressable(const Screen& screen, std::string_view name) {
    const ScreenElement* e = screen.FindNamed(name);
    return e && e->interactable ? e : nullptr;
}

// The game tints a key's ring green while the aim or the arrow meets it.
bool Green(const ScreenSprite& s) { return s.color.g > 0.6f && s.color.r < 0.4f && s.color.b < 0.4f; }

platform::Vector2 Middle(const Screen& screen) {
    return {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
}

}  // namespace

void RopeRules::Lift(std::deque<GestureStep>& plan) {
    plan.push_back({0, InputEvent::Kind::Up, finger_});
    holding_ = false;
}

bool RopeRules::Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) {
    // The key-chest room: each chest once, the skin prize taken, then out.
    for (const auto& s : screen.sprites) {
        if (!HasWord(s.lowerName, "keychest")) continue;
        if (!triedChests_.insert({std::lround(s.position.x), std::lround(s.position.y)}).second) continue;
        PlanTap(plan, s.position);
        rule = "bonus chest";
        return true;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"ClaimSkinButton", "bonus claim"}, {"NoThanks", "bonus no thanks"}, {"NextButton", "bonus next"}};
    for (const auto& [name, what] : buttons)
        if (const ScreenElement* e = Pressable(screen, name)) {
            PlanTap(plan, e->center());
            rule = what;
            return true;
        }
    const ScreenElement* cross = screen.FindNamed("CrossH");
    if (const ScreenElement* aim = Pressable(screen, "AimButton"); aim && cross && !released_)
        return Aim(screen, *aim, plan, rule);
    if (holding_ && !released_ && !cross) {
        // The crosshair went while held: that let the arrow go.
        Lift(plan);
        released_ = true;
        rule = "bonus let go";
        return true;
    }
    return released_ && Steer(screen, plan, rule);
}

bool RopeRules::Aim(const Screen& screen, const ScreenElement& button, std::deque<GestureStep>& plan,
                    std::string& rule) {
    // The hint goes with a press the button took; else press again.
    if (holding_ && screen.FindNamed("AimHintText")) {
        Lift(plan);
        rule = "bonus aim";
        return true;
    }
    if (!holding_) {
        finger_ = button.center();
        plan.push_back({0, InputEvent::Kind::Down, finger_});
        holding_ = true;
        rule = "bonus aim";
        return true;
    }
    const ScreenSprite* ring = nullptr;
    for (const auto& s : screen.sprites)
        if (s.name == "KeyRing" && s.root == "Cannon 1 Key") ring = &s;
    if (!ring) return false;
    if (Green(*ring)) {
        Lift(plan);
        released_ = true;
        rule = "bonus let go";
        return true;
    }
    // The view turns the way the finger moves: bring the key under the crosshair.
    const ScreenElement* cross = screen.FindNamed("CrossH");
    const platform::Vector2 aimAt = cross ? cross->center() : Middle(screen);
    const platform::Vector2 off = ring->middle - aimAt;
    const float step = 6;
    finger_ = finger_ + platform::Vector2{std::clamp(off.x * 0.2f, -step, step), std::clamp(off.y * 0.2f, -step, step)};
    plan.push_back({0, InputEvent::Kind::Move, finger_});
    rule = "bonus aim";
    return true;
}

bool RopeRules::Steer(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) {
    const ScreenSprite* arrow = nullptr;
    for (const auto& s : screen.sprites)
        if (s.name == "RopeArrowShaft") arrow = &s;
    // The next ring is the nearest one still ahead of the arrow.
    const ScreenSprite* ring = nullptr;
    if (arrow)
        for (const auto& s : screen.sprites)
            if (s.name == "KeyRing" && s.depth > arrow->depth + 0.3f && (!ring || s.depth < ring->depth)) ring = &s;
    if (!ring) {
        if (!holding_) return false;
        Lift(plan);
        rule = "bonus let go";
        return true;
    }
    if (!holding_) {
        finger_ = Middle(screen);
        plan.push_back({0, InputEvent::Kind::Down, finger_});
        holding_ = true;
        rule = "bonus steer";
        return true;
    }

    // The arrow climbs while the finger moves up and holds its height while
    // it rests: one stroke a look, as long as the height to make up. Heights
    // are read from the screen as a level view of 60 degrees shows them (a
    // point's offset from the middle times its depth); a finger's pixel
    // moves the arrow about a 27th of what a pixel spans at depth 1.
    const float height = static_cast<float>(screen.height);
    const float mid = height / 2;
    const float rise = (ring->middle.y - mid) * ring->depth - (arrow->middle.y - mid) * arrow->depth;
    const float stroke = std::clamp(1.4f * rise / (0.866f * 27), -height / 4, height / 4);
    if (finger_.y + stroke < 10 || finger_.y + stroke > height - 10) {
        Lift(plan);
        finger_ = Middle(screen);
        plan.push_back({0, InputEvent::Kind::Down, finger_});
        holding_ = true;
    }
    constexpr int kFrames = 15;
    for (int i = 0; i < kFrames; ++i) {
        finger_.y += stroke / kFrames;
        plan.push_back({0, InputEvent::Kind::Move, finger_});
    }
    rule = "bonus steer";
    return true;
}

void RopeRules::Read(const Screen& screen, LevelReport& report) {
    ReadBonusFinal(screen, "CollectedText", "AddedText", report);
}

}  // namespace demo
