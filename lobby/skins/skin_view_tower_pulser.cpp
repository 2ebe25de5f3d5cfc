/*
 * Restarts a short scale punch on the tower once the cooldown has passed, and copies the tower's
 * scale to its ghost each frame.
 */
#include "lobby/skins/skin_view_tower_pulser.h"

#include "framework/ui_shared/vibrations_manager.h"
#include "lobby/skins/skin_view_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"

namespace SkinsView {

namespace {
constexpr int kVibrato = 10;
constexpr float kElasticity = 1;
}  // namespace

bool SkinViewTowerPulser::Punch() {
    SkinViewManager* view = manager.get();
    platform::Transform* tower = view ? view->Tower() : nullptr;
    if (!tower || time < cooldown) return false;
    // A punch stopped midway leaves the tower off its size; without the reset that follows, the
    // next punch would start from there and the error would build up.
    platform::Tween::Kill(tower);
    tower->SetLocalScale(view->StartScale());
    platform::Tween::PunchScale(*tower, view->StartScale() * force, duration, kVibrato, kElasticity).SetTarget(tower);
    Keldrath_Game::VibrationsManager::PlayHaptic();
    time = 0;
    return true;
}

void SkinViewTowerPulser::Update() {
    // Counted before the view check, so the cooldown runs on even without a view.
    time += world().time().deltaTime;
    const SkinViewManager* view = manager.get();
    if (!view) return;
    platform::Transform* shadow = view->TowerShadow();
    const platform::Transform* tower = view->Tower();
    if (shadow && tower) shadow->SetLocalScale(tower->localScale());
}

}  // namespace SkinsView
