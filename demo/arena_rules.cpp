/*
 * Plays a turn-based aiming duel from screen snapshots and keeps its score. See folds each
 * snapshot into the match's state, Act queues the press, moves and release of a shot, and TakeLine
 * turns the state into one summary line and closes the match. DemoPlayer feeds See while the arena
 * scene shows and asks for the line on later screens. The holding flag carries a drag from one Act
 * call to the next, and See clears it when a match opens.
 */
#include "demo/arena_rules.h"

#include <cstdio>

#include "demo/demo_player.h"

namespace demo {

namespace {

// Red and blue are capped too, so a bright mixed colour fails: (0.2, 0.8, 0.2) passes, white and
// (0.5, 0.9, 0.2) do not.
bool Green(const platform::Color& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.4f; }

const ScreenElement* Pressable(const Screen& screen, std::string_view name) {
    const ScreenElement* e = screen.FindNamed(name);
    return e && e->interactable ? e : nullptr;
}

}  // namespace

void ArenaRules::See(const Screen& screen) {
    if (!seen_) {
        seen_ = true;
        ++matches_;
        shots_ = hitsTaken_ = 0;
        // -1 means no reading yet, which keeps the first health figure from counting as a hit.
        health_ = -1;
        startTime_ = screen.time;
        result_ = "unfinished";
        rating_.clear();
        streak_.clear();
        holding_ = false;
    }
    endTime_ = screen.time;
    if (const ScreenElement* e = screen.FindNamed("PlayerHealthText")) {
        long v = 0;
        if (ReadNumber(e->text, v)) {
            // Any fall between two readings is one hit, whatever its size: 100, 80, 80, 50 counts
            // two.
            if (health_ >= 0 && v < health_) ++hitsTaken_;
            health_ = v;
        }
    }
    if (const ScreenElement* e = screen.FindNamed("ResultText"); e && !e->text.empty())
        result_ = ContainsWord(e->text, "victory") ? "won" : "lost";
    // "Rating 0 -> 10" and "Win streak 1" read as "rating 0 -> 10" and "streak 1".
    if (const ScreenElement* e = screen.FindNamed("RatingText"); e && e->text.size() > 7)
        rating_ = "rating " + e->text.substr(7);
    if (const ScreenElement* e = screen.FindNamed("StreakText"); e && e->text.size() > 11)
        streak_ = "streak " + e->text.substr(11);
}

std::string ArenaRules::TakeLine() {
    if (!seen_) return {};
    // The next See then opens a new match and raises its number.
    seen_ = false;
    char line[240];
    std::snprintf(line, sizeof line, "arena %d: %s, %d shots, %d hits taken, %s, %s, %.1f s", matches_, result_.c_str(),
                  shots_, hitsTaken_, rating_.empty() ? "rating ?" : rating_.c_str(),
                  streak_.empty() ? "streak ?" : streak_.c_str(), endTime_ - startTime_);
    return line;
}

bool ArenaRules::Act(const Screen& screen, std::deque<GestureStep>& plan, std::string& rule) {
    if (const ScreenElement* exit = Pressable(screen, "ExitButton")) {
        holding_ = false;
        PlanTap(plan, exit->center());
        rule = "arena exit";
        return true;
    }
    const ScreenElement* turn = screen.FindNamed("TurnText");
    const bool mine = turn && ContainsWord(turn->text, "your turn");
    if (!mine) {
        // The turn ended with the finger still down, so the press is ended here.
        if (holding_) {
            plan.push_back({0, InputEvent::Kind::Up, finger_});
            holding_ = false;
            rule = "arena let go";
            return true;
        }
        return false;
    }
    const ScreenSprite* enemy = nullptr;
    for (const auto& s : screen.sprites)
        if (s.name == "ArenaEnemyBody") enemy = &s;
    if (!enemy) return false;
    const float height = static_cast<float>(screen.height);
    if (!holding_) {
        // The open field under the fighters, clear of every control.
        finger_ = {static_cast<float>(screen.width) * 0.5f, height * 0.45f};
        plan.push_back({0, InputEvent::Kind::Down, finger_});
        holding_ = true;
        rule = "arena aim";
        return true;
    }
    // Tested before the finger moves again, so the release lands where the last look left it.
    if (Green(enemy->color)) {
        plan.push_back({0, InputEvent::Kind::Up, finger_});
        holding_ = false;
        ++shots_;
        rule = "arena let go";
        return true;
    }
    // Sweep one way, and back the other at the screen's edge.
    if (finger_.y + direction_ * 20 < height * 0.1f || finger_.y + direction_ * 20 > height * 0.9f) direction_ = -direction_;
    // Five moves of 4 pixels make the 20 tested above. With a height of 1000 and the finger at 110
    // going down in y, 90 would pass the limit of 100, so the direction flips and the finger ends
    // at 130.
    for (int i = 0; i < 5; ++i) {
        finger_.y += direction_ * 4;
        plan.push_back({0, InputEvent::Kind::Move, finger_});
    }
    rule = "arena aim";
    return true;
}

}  // namespace demo
