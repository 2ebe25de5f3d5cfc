/*
 * Shows an angle as a marker's height and a rounded label. Init subscribes to the manager and
 * hides the gauge; the first state change reveals it, and Update then redraws from the manager's
 * current or last angle.
 */
#include "arena/match/ui_angle_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arena/match/arena_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace Arena {

// With a range of 100, 0 degrees gives 0, 30 gives 50, and 90 is clamped to 100.
float UIAngleLine::MarkerHeight(float angle, float range) {
    return std::clamp((angle + 60) / 120, 0.0f, 1.0f) * 2 * range - range;
}

void UIAngleLine::Init(ArenaGameManager& manager) {
    manager_ = platform::Ref<ArenaGameManager>(&manager);
    manager.OnPlayerStateChanged.Add(this, &UIAngleLine::OnPlayerStateChanged);
    drawing_ = false;
    gameObject().SetActive(false);
}

void UIAngleLine::OnPlayerStateChanged(bool /*aiming*/) {
    gameObject().SetActive(true);
    // Under an inactive parent drawing stays off until the next state change.
    drawing_ = gameObject().activeInHierarchy();
}

void UIAngleLine::Update() {
    const ArenaGameManager* manager = manager_.get();
    if (!drawing_ || !manager) return;
    const float angle = manager->playerAiming() ? manager->aimAngle() : manager->lastAngle();
    if (platform::Transform* marker = slider.get()) {
        auto p = marker->localPosition();
        p.y = MarkerHeight(angle, slideRange);
        marker->SetLocalPosition(p);
    }
    if (platform::Text* label = text.get()) {
        char degrees[16];
        std::snprintf(degrees, sizeof degrees, "%.0f\xC2\xB0", angle);
        label->SetText(degrees);
    }
}

}  // namespace Arena
