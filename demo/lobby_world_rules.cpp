#include "demo/lobby_world_rules.h"

namespace demo {

namespace {

// The window animates in: one tap per look-and-settle.
constexpr float kSettle = 0.6f;
// A chest just emptied fills slowly: it is not tapped again at once.
constexpr float kRetakeAfter = 30.0f;

const ScreenSprite* Sprite(const Screen& screen, const char* name) {
    for (const auto& s : screen.sprites)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace

bool LobbyWorldRules::Step(const Screen& screen, const TapFn& tap) {
    const bool settled = lastTapAt_ < 0 || screen.time - lastTapAt_ >= kSettle;
    const auto press = [&](platform::Vector2 at, const char* rule) {
        lastTapAt_ = screen.time;
        tap(at, rule);
        return true;
    };
    if (screen.FindNamed(kWindow)) {
        if (!settled) return true;
        if (const ScreenElement* take = screen.FindNamed(kTake); take && take->interactable && !took_) {
            took_ = true;
            return press(take->center(), "take income");
        }
        if (const ScreenElement* close = screen.FindNamed(kClose); close && close->interactable) {
            closedAt_ = screen.time;
            return press(close->center(), "close income");
        }
        return true;
    }
    took_ = false;
    // Only on the lobby's battle tab, with nothing over it.
    if (!settled || !screen.FindNamed(kPlay) || !Sprite(screen, kCoins)) return false;
    if (closedAt_ >= 0 && screen.time - closedAt_ < kRetakeAfter) return false;
    const ScreenSprite* chest = Sprite(screen, kChest);
    if (!chest || screen.IsOverUI(chest->middle)) return false;
    return press(chest->middle, "tap income chest");
}

}  // namespace demo
