/*
 * Turns pointer input into a launch force, previews it as an arc and fires the volley. The game
 * manager's update event drives UpdateObject, where a press sets startPoint, a drag eases
 * currentForce toward the pull, and a release passes that force to Fire. IsThrowed, waitForUntap
 * and cliked decide whether input counts: they block a second volley, a button still held from
 * before the turn, and a drag that did not start with a valid press. Init has to run at each turn
 * start to set up these input flags again and to redraw the arc of the last shot.
 */
#include "battle/bastion/player_bastion.h"

#include <cmath>
#include <vector>

#include "battle/bastion/aim_drag.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/trajectory.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/environment/enviroment_options.h"
#include "battle/environment/enviroments_manager.h"
#include "battle/units/arrowman.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_follow.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raycast_result.h"

namespace Keldrath_Game::Gameplay {

namespace {

using Template::CameraFollow;
using Template::Managers::GameManager;
using Template::Managers::LevelManager;

// Gives null while there is no game data or no save object; callers then fall back to zero values.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& root = GameManager::GameData;
    return root ? root->main.saves.get() : nullptr;
}

}  // namespace

platform::Vector2 Player_Bastion::Pointer() const {
    // The cast lets the const getters reach world(); only the mouse position is read through it.
    const platform::Vector3 p = const_cast<Player_Bastion*>(this)->world().input().mousePosition();
    return {p.x, p.y};
}

float Player_Bastion::GetDist() const { return AimDrag::Dist(startPoint, Pointer()); }

float Player_Bastion::GetForce() const { return AimDrag::Pull(GetDist(), forceSence); }

float Player_Bastion::GetAngle() const { return AimDrag::Angle(startPoint, Pointer()); }

platform::Vector2 Player_Bastion::GetCurrentForce() const {
    return AimDrag::Force(startPoint, Pointer(), forceSence, XOrt, YOrt, maxForce);
}

bool Player_Bastion::IsOverUI() const {
    platform::GraphicRaycaster* caster = raycaster.get();
    // Without a raycaster no UI can be detected, so the press is let through and aiming still
    // works in a scene with no canvas.
    if (!caster) return true;
    platform::PointerEventData data;
    data.position = Pointer();
    std::vector<platform::RaycastResult> hits;
    caster->Raycast(data, hits);
    return hits.empty();
}

void Player_Bastion::StartObject() {
    Bastion::StartObject();
    if (auto* gm = GameManager::Instance.get()) {
        // The manager that took the listener is remembered, so OnDestroy unsubscribes from that
        // same object and not from whatever Instance points to by then.
        updateOwner_ = gm;
        updateListener_ = gm->OnUpdate.Add([this] { UpdateObject(); });
    }
    selector = GetComponent<BulletSelector>();
}

void Player_Bastion::OnDestroy() {
    if (auto* gm = updateOwner_.get()) gm->OnUpdate.Remove(updateListener_);
}

void Player_Bastion::MoveTrajectoryToCenter() {
    BastionMans* m = mans.get();
    if (!m) return;
    platform::Vector3 sum{};
    int count = 0;
    for (const auto& man : m->Arrowmans) {
        // Null refs count neither in the sum nor in the divisor: archers at x 2 and 4 with one
        // null entry between them give 3.
        if (!man) continue;
        sum = sum + man->transform().position();
        ++count;
    }
    if (count > 0) trajectoryOffcet = sum / static_cast<float>(count);
}

void Player_Bastion::Init() {
    Bastion::Init();
    isShooted = false;
    if (Trajectory* last = lastTrajectory.get()) {
        // isTapped is set by the first accepted press, so the last-shot arc stays hidden until the
        // player has aimed once.
        if (isTapped) {
            // The dots have to exist before FillDotsColor can reach their renderers; isFilled then
            // keeps the colouring to a single pass.
            last->PrepareDots();
            if (!isFilled) {
                FillDotsColor();
                isFilled = true;
            }
            UpdateTrajectory(*last);
            if (GameManager::GameStage != Template::Managers::GameStage::EndWait) last->Show();
        } else {
            last->Hide();
        }
    }
    auto* canvas = GameManager::Canvas.get();
    // Looked up again at each turn start, so the UI test follows the canvas that is current now.
    raycaster = canvas ? canvas->gameObject().GetComponent<platform::GraphicRaycaster>() : nullptr;
    // A button already down at the turn start belongs to an earlier gesture; UpdateObject ignores
    // input until it is released.
    if (world().input().GetMouseButton(0)) waitForUntap = true;
    // With this cleared, a release fires only if an accepted press came before it in this turn.
    cliked = false;
}

bool Player_Bastion::CanAim() const {
    if (!isActiveAndEnabled() || Locker()) return false;
    auto* level = GameManager::CurrentLevel.get();
    if (!level || level->gameStage == LevelManager::GameStage::Merge) return false;
    auto* camera = CameraFollow::Instance.get();
    // A missing camera does not block aiming, while a missing level above does.
    return !camera || camera->GetMode() != CameraFollow::CameraMode::PlayerGlobalView;
}

void Player_Bastion::UpdateObject() {
    if (!CanAim()) return;
    // This runs before the input checks, so a visible last-shot arc keeps following the archers
    // even after the volley is thrown.
    if (Trajectory* last = lastTrajectory.get()) {
        MoveTrajectoryToCenter();
        UpdateTrajectoryPosition(*last);
    }
    const platform::Input& input = world().input();
    if (IsThrowed || waitForUntap) {
        // The frame of the release is used up here, so the release that ends the wait can never
        // fire a volley.
        if (waitForUntap && input.GetMouseButtonUp(0)) waitForUntap = false;
        return;
    }
    Trajectory* arc = trajectory.get();
    if (input.GetMouseButtonDown(0)) {
        // Despite its name, IsOverUI returns true when the pointer is clear of UI. A press on UI
        // clears cliked, and the whole drag that follows is ignored.
        if (!IsOverUI()) {
            cliked = false;
            if (arc) arc->Hide();
            return;
        }
        if (arc) arc->Show();
        startPoint = Pointer();
        // The pointer is still on the anchor, so the force starts from a drag of zero length and
        // eases up from there.
        currentForce = GetCurrentForce();
        if (arc) UpdateTrajectory(*arc);
        if (BastionMans* m = GetMans()) m->OnStartAim.Raise();
        isTapped = true;
        cliked = true;
        return;
    }
    if (input.GetMouseButton(0)) {
        if (!cliked) {
            if (arc) arc->Hide();
            return;
        }
        if (arc) arc->Show();
        const platform::Vector2 f = GetCurrentForce();
        // The sound is judged on the raw pull, before the limits below are applied.
        PlayBowSound(f);
        const platform::Vector2 target = AimDrag::Clamp(f, minForce, maxForce);
        // Fire sends this eased value, so a quick release can launch with a force that has not yet
        // caught up with the drag.
        currentForce = AimDrag::Ease(currentForce, target, world().time().deltaTime);
        if (arc) UpdateTrajectory(*arc);
        return;
    }
    if (input.GetMouseButtonUp(0)) {
        // Only an accepted press leads to a shot, but the bow sound is stopped on each release
        // that gets here.
        if (cliked) Fire();
        if (auto* audio = audioManager::Instance.get()) audio->ActivateBowLoad(false);
        soundIsPlayed = false;
    }
}

void Player_Bastion::Fire() {
    // From here on UpdateObject returns before it reads a press or drag, which keeps the turn to
    // one volley.
    IsThrowed = true;
    if (Trajectory* arc = trajectory.get()) arc->Hide();
    if (Trajectory* last = lastTrajectory.get()) last->Hide();
    if (auto* camera = CameraFollow::Instance.get()) camera->SetTarget(nullptr);
    BastionMans* m = GetMans();
    BastionMans* target = nullptr;
    if (auto* level = GameManager::CurrentLevel.get())
        if (Bastion* enemy = Keldrath_Game::Gameplay::Bastion::Of(level->Enemy())) target = enemy->GetMans();
    // The player's volley carries a hit chance of 100 and no forced miss, in contrast to the
    // enemy's rolled data.
    if (m && target) m->AllThrowArrowsStart(currentForce, target, CurrentMissData(100, false));
    if (m) m->OnShoot.Raise();
    // Bullet 1 draws on the bomb stock. The count is read after the removal, so using the last
    // bomb switches the selection back to bullet 0.
    if (BulletSelector* bullets = selector.get(); bullets && bullets->GetBullet() == 1) {
        if (BattleHooks::removeBomb) BattleHooks::removeBomb();
        if (BattleHooks::bombsCount && BattleHooks::bombsCount() == 0) bullets->SetBullet(0);
    }
    isShooted = true;
    OnArrowsThrownEvent();
}

void Player_Bastion::UpdateTrajectory(Trajectory& traj) {
    // The substitute changes the drawn arc only: with an offset of 5 and a force of 12, 8 the dots
    // follow 5, 8 while the volley still flies with 12, 8.
    const float x = trajectoryXOffcet != 0 ? trajectoryXOffcet : currentForce.x;
    traj.UpdateDots(GetTrajectoryOffcet(), {x, currentForce.y});
}

void Player_Bastion::UpdateTrajectoryPosition(Trajectory& traj) {
    // Redraws the same force from the new origin; an arc that was never given a force, or is
    // hidden, is left alone.
    if (traj.ForceApplied().Magnitude() != 0 && traj.IsShowed()) traj.UpdateDots(GetTrajectoryOffcet(), traj.ForceApplied());
}

void Player_Bastion::FillDotsColor() {
    Trajectory* last = lastTrajectory.get();
    const auto& material = EnviromentsManager::currentOptions.dots;
    if (!last || !material || !EnviromentOptions::Instance) return;
    for (const auto& dot : last->GetDots())
        if (dot)
            if (auto* renderer = dot->gameObject().GetComponent<platform::Renderer>()) renderer->SetSharedMaterial(material);
}

void Player_Bastion::PlayBowSound(platform::Vector2 force) {
    auto* audio = audioManager::Instance.get();
    if (!audio) return;
    const float m = force.Magnitude();
    // The sound starts once the pull passes 10, and only for bullet 0. When the pull drops from 12
    // to 9, the first call just clears the flag and the next one, still at 9, stops the sound.
    if (!soundIsPlayed) {
        if (m <= 10) {
            audio->ActivateBowLoad(false);
        } else {
            BulletSelector* bullets = selector.get();
            if (!bullets || bullets->GetBullet() == 0) {
                audio->ActivateBowLoad(true);
                soundIsPlayed = true;
            }
        }
    } else if (m < 10) {
        soundIsPlayed = false;
    }
}

void Player_Bastion::OnArrowsThrownEvent() {
    ++throwsCounter;
    auto* saves = Saves();
    const int completed = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    // Each volley is counted, but reports go out only while at most 4 levels are completed; at 5
    // the method ends here.
    if (completed > 4) return;
    ArrowsThrownReport report;
    // This is the number of levels completed, so a volley in the very first level reports 0.
    report.levelNumber = completed;
    if (auto& root = GameManager::GameData; root && root->main.levelsData)
        report.levelName = root->main.levelsData->GetCurrentLevel();
    report.levelCount = saves ? saves->GetInt(Prefs::StartsCount) : 0;
    report.levelRandom = saves && saves->GetBool(Prefs::GameCompleted);
    // Boss scenes have no turn keeper.
    report.levelType = GameManager::CurrentLevel ? "normal" : "boss";
    report.coins = saves ? saves->GetInt(Prefs::Points) : 0;
    report.throwCount = throwsCounter;
    BattleHooks::ArrowsThrown.Raise(report);
    Print::Log("Throw: " + std::to_string(throwsCounter));
}

void Player_Bastion::CheckFinal() {
    BastionMans* m = mans.get();
    // The list itself has to be empty; a null ref still in it delays the loss, unlike in the
    // enemy's end check.
    if (!m || !m->Arrowmans.empty()) return;
    if (auto* screens = Template::Managers::UIManager::Instance.get())
        screens->Loose();
    else
        Template::Managers::GameManager::OnLevelEnd(false);  // a scene without screens still ends
    if (Bastion* enemy = Bastion::EnemySide()) enemy->PlayDance();
}

}  // namespace Keldrath_Game::Gameplay
