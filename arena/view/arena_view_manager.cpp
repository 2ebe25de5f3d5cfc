/*
 * Starts the arena scene and gives other code a static way into it. Awake publishes Instance and
 * initialises the record, then the avatar and the screens that use it; the static getters go
 * through Instance and return null or false when it is not set. The camera moves share one count
 * of steps from a fixed home position.
 */
#include "arena/view/arena_view_manager.h"

#include "arena/data/arena_data_controller.h"
#include "arena/view/arena_view_avatar.h"
#include "arena/view/arena_view_ui_manager.h"
#include "framework/log/print.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace ArenaView {

KELDRATH_STATIC_RESET(ArenaViewManager) { ArenaViewManager::Instance = nullptr; }

void ArenaViewManager::Awake() {
    Instance = this;
    if (arenaViewCamera) {
        arenaViewCamera->SetEnabled(false);
        // Taken before any move, since AnimateCamera and ResetCamera both measure from it.
        cameraHome_ = arenaViewCamera->transform().position();
    }
    // Without a record neither the avatar nor the screens are initialised.
    if (Arena::Arena_DataController* record = arenaDataController.get()) {
        record->Init();
        if (ArenaViewAvatar* avatar = avatarManager.get()) avatar->Init();
        if (ArenaViewUIManager* ui = arenaViewUIManager.get()) {
            ui->Init(*this, *record);
            // Loaded while the arena tab is already open (back from a match).
            using Keldrath_Game::UI::UIBottomPanel;
            if (UIBottomPanel* bar = UIBottomPanel::Instance.get();
                bar && bar->ActiveTabIndex() == UIBottomPanel::ARENA_INDEX)
                ui->OpenArenaWindow(true);
        }
    }
}

void ArenaViewManager::OnDestroy() {
    // Another manager may have taken over Instance in its Awake by now; clearing it
    // unconditionally would cut that one off.
    if (Instance.get() == this) Instance = nullptr;
}

bool ArenaViewManager::IsActive() noexcept {
    ArenaViewUIManager* ui = UIManager();
    return ui && ui->IsOpened();
}

ArenaViewUIManager* ArenaViewManager::UIManager() noexcept {
    return Instance ? Instance->arenaViewUIManager.get() : nullptr;
}

Arena::Arena_DataController* ArenaViewManager::ArenaDataController() noexcept {
    return Instance ? Instance->arenaDataController.get() : nullptr;
}

void ArenaViewManager::StartArena() {
    ArenaViewUIManager* ui = UIManager();
    if (!ui) return;
    if (!ui->OpenArena()) {
        Print::Log("ArenaView: no arena match in this build");
        ui->OpenArenaWindow(true);
    }
}

void ArenaViewManager::AnimateCamera(float dir) {
    platform::Camera* camera = arenaViewCamera.get();
    if (!camera) return;
    // From where it was placed, not from where a move under way has got
    // to: quick presses back and forth leave it where it started.
    cameraSteps_ += dir;
    platform::Transform& t = camera->transform();
    // The running move has to go first, or two tweens would pull the same transform to different
    // targets. Pressing +1, +1, -1 in quick succession aims at 1, 2 and then 1 unit behind home.
    platform::Tween::Kill(&t);
    platform::Tween::Move(t, cameraHome_ - t.forward() * cameraSteps_, 1.0f).SetLink(camera->gameObject());
}

void ArenaViewManager::ResetCamera() {
    // Reset with the position, or the next AnimateCamera would start from the old count and jump
    // too far.
    cameraSteps_ = 0;
    if (platform::Camera* camera = arenaViewCamera.get()) {
        // A move still running would carry the camera away from home again.
        platform::Tween::Kill(&camera->transform());
        camera->transform().SetPosition(cameraHome_);
    }
}

platform::Transform* ArenaViewManager::Attractor() noexcept {
    ArenaViewUIManager* ui = UIManager();
    return ui ? ui->Attractor() : nullptr;
}

}  // namespace ArenaView
