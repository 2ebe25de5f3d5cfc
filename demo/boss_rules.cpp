#include "demo/boss_rules.h"

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

using platform::Vector2;

// Looks a drag may take before it lets go where it is.
constexpr int kMaxAimLooks = 90;
// Pixels between the crosshair and the boss's middle that count as on it.
constexpr float kOnTarget = 10;
// Share of the gap the finger moves each look: the view follows it with a lag.
constexpr float kGain = 0.45f;
// How far ahead a moving boss is led, in game seconds: the view's lag behind the finger.
constexpr float kLead = 0.35f;
// A finger move below this many pixels leaves the view where it was.
constexpr float kStill = 1.5f;

bool IsProjectile(const ScreenSprite& s) {
    const auto has = [&](const char* w) { return HasWord(s.lowerName, w) || HasWord(s.lowerParent, w); };
    return (has("arrow") && !has("archer")) || has("spear") || has("axe") || has("hammer") || has("fork") || has("orb");
}

// A part the game greyed: a fallen boss's.
bool Greyed(const ScreenSprite& s) {
    return std::abs(s.color.r - s.color.g) < 0.03f && std::abs(s.color.g - s.color.b) < 0.03f;
}

// The boss's figure: the parts of its model, by the middle of what they draw.
// With several bosses, the nearest trunk of one still standing.
bool BossMiddle(const Screen& screen, Vector2& out) {
    Vector2 sum{};
    int n = 0;
    const ScreenSprite* trunk = nullptr;
    for (const auto& s : screen.sprites) {
        if (!HasWord(s.lowerParent, "bossmodel") || IsProjectile(s)) continue;
        // Its trunk is the middle of the figure.
        if (HasWord(s.lowerName, "spine")) {
            const bool better = !trunk || (Greyed(*trunk) && !Greyed(s)) || (Greyed(*trunk) == Greyed(s) && s.depth < trunk->depth);
            if (better) trunk = &s;
            continue;
        }
        sum = sum + s.middle;
        ++n;
    }
    if (trunk) {
        out = trunk->middle;
        return true;
    }
    if (n == 0) return false;
    out = sum / static_cast<float>(n);
    return true;
}

const ScreenElement* Visible(const Screen& screen, std::string_view name, bool interactable) {
    const ScreenElement* e = screen.FindNamed(name);
    return e && (!interactable || e->interactable) ? e : nullptr;
}

}  // namespace

bool BossRules::Shows(const Screen& screen) {
    return screen.FindNamed("TowerCounter") || screen.FindNamed("FightButton") || screen.FindNamed("AimButton");
}

bool BossRules::Step(const Screen& screen, const Emit& emit, const std::function<void(Vector2)>& tap,
                     const std::function<void()>& volley) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (aiming_) {
        ++looks_;
        const ScreenElement* cross = screen.FindNamed("Crosshair");
        Vector2 boss{};
        const bool inView = cross && BossMiddle(screen, boss);
        if (inView) {
            // Only while the finger held still is the move on the screen the boss's own, not the view's.
            if (seenAt_ >= 0 && screen.time > seenAt_ + 1e-4f && lastMove_ < kStill)
                drift_ = drift_ * 0.5f + (boss - seen_) / (screen.time - seenAt_) * 0.5f;
            seen_ = boss;
            seenAt_ = screen.time;
            boss = boss + drift_ * kLead;
        } else if (cross && seenAt_ >= 0 && looks_ > 1) {
            // Out of the view: where it was last seen, moved on as it moved.
            boss = seen_ + drift_ * (screen.time - seenAt_ + kLead);
        }
        if (!cross || (!inView && seenAt_ < 0)) {
            if (looks_ > kMaxAimLooks || !cross) {
                emit(InputEvent::Kind::Up, pointer_);
                aiming_ = false;
                volley();
            }
            return true;
        }
        // Away: the sky, well above the boss.
        const Vector2 gap = boss + (aimAway_ ? Vector2{0, -h * 0.4f} : offset_) - cross->center();
        steady_ = std::abs(gap.x) < kOnTarget && std::abs(gap.y) < kOnTarget ? steady_ + 1 : 0;
        if (steady_ >= 3 || looks_ > kMaxAimLooks) {
            emit(InputEvent::Kind::Up, pointer_);
            aiming_ = false;
            landingPending_ = true;
            volley();
            return true;
        }
        lastMove_ = (gap * kGain).Magnitude();
        pointer_ = pointer_ + gap * kGain;
        pointer_.x = std::clamp(pointer_.x, 1.0f, w - 1);
        pointer_.y = std::clamp(pointer_.y, 1.0f, h - 1);
        emit(InputEvent::Kind::Move, pointer_);
        return true;
    }
    if (!Shows(screen)) return false;
    if (const ScreenElement* fight = Visible(screen, "FightButton", true)) {
        if (screen.time - fightTapAt_ > 1) {
            fightTapAt_ = screen.time;
            tap(fight->center());
        }
        return true;
    }
    const ScreenElement* aim = Visible(screen, "AimButton", true);
    const ScreenElement* cross = screen.FindNamed("Crosshair");
    if (!aim || !cross) return screen.FindNamed("TowerCounter") != nullptr;  // the volley flies: wait for it
    Vector2 boss{};
    if (landingPending_ && !aimAway_ && BossMiddle(screen, boss)) {
        // Where the volley came down beside the boss: the next aim moves the other way.
        Vector2 sum{};
        int n = 0;
        for (const auto& s : screen.sprites)
            if (IsProjectile(s) && std::abs(s.middle.x - boss.x) < w * 0.25f && std::abs(s.middle.y - boss.y) < h * 0.3f) {
                sum = sum + s.middle;
                ++n;
            }
        if (n > 0) {
            const Vector2 miss = sum / static_cast<float>(n) - boss;
            offset_.x = std::clamp(offset_.x - miss.x * 0.5f, -w * 0.1f, w * 0.1f);
            offset_.y = std::clamp(offset_.y - miss.y * 0.5f, -h * 0.1f, h * 0.1f);
        }
    }
    landingPending_ = false;
    // A new aim: the view jumps, what was seen from the last one does not hold.
    seenAt_ = -1;
    drift_ = {};
    lastMove_ = 0;
    aiming_ = true;
    looks_ = 0;
    steady_ = 0;
    pointer_ = aim->center();
    emit(InputEvent::Kind::Down, pointer_);
    return true;
}

}  // namespace demo
