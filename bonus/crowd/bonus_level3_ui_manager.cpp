/*
 * Connects the level's events to what the player sees. Init subscribes to the manager, camera, bow
 * and crowd, shows the pulsing start text and hides the crosshair. The start shrinks the text
 * away, the first-person event brings the crosshair, each shot makes it jump, and the end hides
 * it. A win or a loss opens the same final screen after a pause.
 */
#include "bonus/crowd/bonus_level3_ui_manager.h"

#include "bonus/crowd/bonus_level3_camera_controller.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "bonus/crowd/bonus_level3_shoot_controller.h"
#include "bonus/crowd/bonus_level3_ui_final_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"

namespace Bonus_Level_3 {

using State = BonusLevel3_Manager::EBonusLevelState;

void BonusLevel3_UIManager::Init(BonusLevel3_Manager& manager, BonusLevel3_CameraController* camera,
                                 BonusLevel3_ShootController* shoot, BonusLevel3_CrowdManager* crowd) {
    gameManager = &manager;
    if (win && crowd) win->Init(*crowd, manager);
    manager.OnChangeState.Add(this, [this](State s) {
        if (s == State::Game) OnStartLevel();
    });
    manager.OnChangeState.Add(this, [this](State s) {
        if (s == State::End) OnEndLevel();
    });
    if (camera) camera->OnFistPersonActive.Add(this, &BonusLevel3_UIManager::OnFirstPersonStart);
    if (shoot) shoot->OnShoot.Add(this, &BonusLevel3_UIManager::OnShoot);
    if (crowd) {
        crowd->OnWin.Add(this, &BonusLevel3_UIManager::OnWin);
        crowd->OnLoose.Add(this, &BonusLevel3_UIManager::OnLose);
    }
    if (platform::GameObject* tap = tapToStartText.get()) {
        tap->SetActive(true);
        // Swings to 1.1 and back without end, so the handle is kept for OnStartLevel to stop it.
        pulse_ = platform::Tween::Scale(tap->transform(), 1.1f, 1)
                     .SetLoops(-1, platform::LoopType::Yoyo)
                     .SetLink(gameObject());
    }
    if (crossHair) crossHair->SetActive(false);
}

void BonusLevel3_UIManager::OnStartLevel() {
    platform::GameObject* tap = tapToStartText.get();
    if (!tap) return;
    // Both tweens write the scale of the text; the endless pulse would work against the shrinking.
    pulse_.Kill();
    const platform::Ref<platform::GameObject> ref(tap);
    platform::Tween::Scale(tap->transform(), 0, 0.5f).SetLink(*tap).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void BonusLevel3_UIManager::OnEndLevel() {
    if (crossHair) crossHair->SetActive(false);
}

void BonusLevel3_UIManager::OnFirstPersonStart() {
    // The camera's event may come after the level has ended, and would then bring back the
    // crosshair that OnEndLevel has hidden.
    if (crossHair && gameManager && gameManager->LevelState() == State::Game) crossHair->SetActive(true);
}

void BonusLevel3_UIManager::OnShoot() {
    platform::GameObject* cross = crossHair.get();
    if (!cross) return;
    // Shots can follow faster than a punch settles. Stopping the old one and returning to scale
    // one keeps each jump starting from the same size, instead of from wherever the last was cut
    // off.
    punch_.Kill();
    cross->transform().SetLocalScale(platform::Vector3::One());
    punch_ = platform::Tween::PunchScale(cross->transform(), platform::Vector3::One() / 3, 0.1f, 10, 1).SetLink(*cross);
}

void BonusLevel3_UIManager::OnWin() { StartCoroutine(OpenFinal(true)); }
void BonusLevel3_UIManager::OnLose() { StartCoroutine(OpenFinal(false)); }

platform::Routine BonusLevel3_UIManager::OpenFinal(bool won) {
    co_await platform::WaitSeconds(2);
    // Checked after the pause, as the screen may have gone in those 2 s.
    if (win) win->Show(won);
}

}  // namespace Bonus_Level_3
