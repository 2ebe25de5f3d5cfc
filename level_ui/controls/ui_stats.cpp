/*
 * Runs the aim read-out from the game manager's update event. A tick tests whether the player is
 * aiming, switches the canvas to match and, while aiming, rewrites the two labels. The bastion is
 * looked up at the start and again on a tick that finds it missing. A listener id of 0 means that
 * no subscription is held.
 */
#include "level_ui/controls/ui_stats.h"

#include <cmath>
#include <string>

#include "battle/bastion/player_bastion.h"
#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

namespace {
constexpr const char* kPercent = "<size=70>%";
}

void UIStats::Awake() {
    if (auto* gm = GameManager::Instance.get(); gm && !updateListener_)
        updateListener_ = gm->OnUpdate.Add(this, &UIStats::UpdateObject);
    if (auto* a = angle.get()) a->SetText("90\xC2\xB0");
    if (auto* f = force.get()) f->SetText(std::string("0") + kPercent);
}

void UIStats::StartObject() { FindBastion(); }

void UIStats::FindBastion() {
    // Without a level the old reference stays; a side that is not a Player_Bastion gives null
    // through the cast.
    if (auto* level = GameManager::CurrentLevel.get())
        bastion = dynamic_cast<Gameplay::Player_Bastion*>(Gameplay::Bastion::Of(level->Player()));
}

bool UIStats::Aiming() const {
    const Gameplay::Player_Bastion* side = bastion.get();
    const LevelManager* level = GameManager::CurrentLevel.get();
    const auto* follow = Template::CameraFollow::Instance.get();
    // The pointers are tested first because the later terms dereference them. A true result
    // therefore means there is a bastion, and UpdateObject relies on that when it dereferences it.
    return side && level && follow && !side->Locker() && side->IsCliked() && level->turn == LevelManager::Turn::Player &&
           follow->GetMode() == Template::CameraFollow::CameraMode::Player && world().input().GetMouseButton(0) &&
           !side->GetWait() && GameManager::GameStage != Template::Managers::GameStage::EndWait && !side->IsShooted();
}

void UIStats::UpdateObject() {
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    if (!bastion) FindBastion();
    const bool aiming = Aiming();
    if (auto* canvas = statsCanvas.get(); canvas && canvas->enabled() != aiming) canvas->SetEnabled(aiming);
    if (!aiming) return;
    const Gameplay::Player_Bastion& side = *bastion;
    // Labels whose number has not changed make no new text.
    const int degrees = static_cast<int>(std::trunc(-side.GetAngle()));
    // An angle of -42.7 arrives here as 42. The number is stored only once a label exists, so a
    // missing label is tried again on the next tick.
    if (degrees != shownAngle_)
        if (auto* a = angle.get()) {
            shownAngle_ = degrees;
            a->SetText(std::to_string(degrees) + "\xC2\xB0");
        }
    // Truncated, not rounded: a force of 0.567 shows 56.
    const int percent = static_cast<int>(std::trunc(side.GetForce() * 100));
    if (percent != shownForce_)
        if (auto* f = force.get()) {
            shownForce_ = percent;
            f->SetText(std::to_string(percent) + kPercent);
        }
}

void UIStats::OnDestroy() {
    if (auto* gm = GameManager::Instance.get(); gm && updateListener_) gm->OnUpdate.Remove(updateListener_);
    updateListener_ = 0;
}

}  // namespace Keldrath_Game::UI
