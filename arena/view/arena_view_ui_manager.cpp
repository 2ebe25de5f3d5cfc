/*
 * Connects the arena's screens to one shared record and switches between them. Init hands out the
 * record and hooks the avatar's events, after which the leaderboard window and the character
 * builder take turns on screen. The flag opened_ says whether the arena as a whole is open, and
 * stays true while the builder covers the leaderboard. Changes made in a side window come back
 * through Redraw, which draws only what is open. The builder also swaps the active scene and the
 * cameras, so its opening and closing steps have to stay paired.
 */
#include "arena/view/arena_view_ui_manager.h"

#include "arena/data/arena_data_controller.h"
#include "arena/items/arena_arrowman_builder.h"
#include "arena/match/arena_match_launch.h"
#include "arena/view/arena_view_analytics.h"
#include "arena/view/arena_view_avatar.h"
#include "arena/view/arena_view_character_builder.h"
#include "arena/view/arena_view_enter_name.h"
#include "arena/view/arena_view_leaderboard.h"
#include "arena/view/arena_view_manager.h"
#include "arena/view/arena_view_next_legue_screen.h"
#include "arena/view/arena_view_streak.h"
#include "arena/view/arena_view_tutorial_equip.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace ArenaView {

void ArenaViewUIManager::Init(ArenaViewManager& manager, Arena::Arena_DataController& record) {
    manager_ = &manager;
    record_ = &record;
    // The record is set up before any screen receives it, since some use it at once: the streak
    // panel already draws from it in its own Init.
    record.Init();
    // A controller that analytics already has is kept.
    if (analytics && !analytics->arenaDataController) analytics->arenaDataController = &record;
    if (arenaViewNextLegueScreen) arenaViewNextLegueScreen->Init(this, &record);
    if (leaderboard) leaderboard->Init(record, arenaViewNextLegueScreen.get(), *this);
    if (arenaViewCharacterBuilder) arenaViewCharacterBuilder->Init(record, *this, analytics.get());
    if (enterNameWindow) enterNameWindow->Init(record, analytics.get());
    if (winstreak) {
        winstreak->Init(record, *this);
        winstreak->Hide();
    }
    if (arenaViewChangeAvatarWindow) arenaViewChangeAvatarWindow->SetActive(false);
    if (ArenaViewAvatar* avatar = arenaViewAvatar.get()) {
        // The handlers hold a checked reference, because a load may end after this object is gone.
        const platform::Ref<ArenaViewUIManager> self(this);
        avatar->OnAvatarLoadStart.Add(this, [self] {
            if (!self || !self->arenaViewChangeAvatarWindow) return;
            self->arenaViewChangeAvatarWindow->SetActive(true);
            Print::Log("Loading Image Start");
        });
        avatar->OnAvatarLoaded.Add(this, [self] {
            if (!self) return;
            if (self->arenaViewChangeAvatarWindow) self->arenaViewChangeAvatarWindow->SetActive(false);
            Print::Log("Loading Image End");
            // The loading window is taken away first, then the open screens are drawn again with
            // the new picture.
            self->Redraw();
        });
    }
}

void ArenaViewUIManager::OpenArenaWindow(bool state) {
    // Set before any screen is touched, because CloseCharacterBuilder reads it: closing the arena
    // from inside the builder must not bring the leaderboard window back.
    opened_ = state;
    if (state) {
        // Read before the board and the streak panel are drawn, so that both show the loaded
        // values.
        if (record_) record_->Load();
        if (leaderboardWindow) leaderboardWindow->SetActive(true);
        if (leaderboard) leaderboard->Show();
        if (winstreak) {
            winstreak->Show();
            winstreak->Redraw();
        }
        if (analytics) analytics->ArenaOpenedReport();
        // With roundsPlayed at 0 there has been no match yet, so the lesson waits for a later
        // opening.
        if (tutorialEquip && record_ && !record_->Data().isTutorialEquipViewed && record_->Data().roundsPlayed != 0)
            StartCoroutine(WaitForTutorial());
        return;
    }
    if (IsCharacterWindowShowed()) CloseCharacterBuilder();
    if (leaderboard) leaderboard->Hide();
    if (winstreak) winstreak->Hide();
    if (leaderboardWindow) leaderboardWindow->SetActive(false);
}

bool ArenaViewUIManager::OpenArena() { return Arena::ArenaMatchLaunch::Open(world()); }

platform::Routine ArenaViewUIManager::WaitForTutorial() {
    // One frame passes before the board is asked, which gives a move that starts after Show time
    // to begin.
    co_await platform::NextFrame();
    while (leaderboard && leaderboard->IsAnimated()) co_await platform::NextFrame();
    // Checked again, since the arena may have been closed during the wait.
    if (opened_ && tutorialEquip && record_ && arenaViewCharacterBuilder)
        tutorialEquip->Init(*record_, *arenaViewCharacterBuilder);
}

namespace {

// The equipment screen's figure is the arena camera's; the lobby's world is hidden meanwhile.
void ShowFigure(ArenaViewManager* manager, ArenaViewCharacterBuilder& builder, bool show) {
    // The figure and the arena camera go on together while the lobby camera does the opposite, so
    // one call with true needs a later one with false to give the lobby its picture back.
    if (builder.arrowmanbuilder) builder.arrowmanbuilder->gameObject().SetActive(show);
    if (platform::Camera* lobby = Lobby::Lobby_Manager::LobbyCamera()) lobby->SetEnabled(!show);
    if (platform::Camera* arena = manager ? manager->ArenaViewCamera() : nullptr) arena->SetEnabled(show);
    if (manager && show) manager->ResetCamera();
}

}  // namespace

void ArenaViewUIManager::AnimateCamera(float dir) {
    if (manager_) manager_->AnimateCamera(dir);
}

void ArenaViewUIManager::OpenCharacterBuilder() {
    if (!arenaViewCharacterBuilder) return;
    if (leaderboardWindow) leaderboardWindow->SetActive(false);
    // CloseCharacterBuilder makes the lobby's scene active again. The result is ignored, so the
    // builder opens even if the switch fails.
    if (platform::Scene* own = gameObject().scene()) (void)world().scenes().SetActiveScene(own);
    ShowFigure(manager_.get(), *arenaViewCharacterBuilder, true);
    arenaViewCharacterBuilder->Show();
    if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get()) bar->MoveDownPanel();
}

void ArenaViewUIManager::CloseCharacterBuilder() {
    if (!arenaViewCharacterBuilder) return;
    arenaViewCharacterBuilder->Hide();
    if (platform::Scene* lobby = Lobby::Lobby_Manager::LobbyScene()) (void)world().scenes().SetActiveScene(lobby);
    ShowFigure(manager_.get(), *arenaViewCharacterBuilder, false);
    // False when OpenArenaWindow(false) led here; otherwise the board returns and is redrawn to
    // show what changed in the builder.
    if (leaderboardWindow && opened_) {
        leaderboardWindow->SetActive(true);
        if (leaderboard) leaderboard->Redraw();
    }
    if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get()) bar->MoveUpPanel(0);
}

bool ArenaViewUIManager::IsCharacterWindowShowed() const {
    return arenaViewCharacterBuilder && arenaViewCharacterBuilder->IsShowed();
}

void ArenaViewUIManager::ChangeAvatar() {
    if (arenaViewAvatar) arenaViewAvatar->PickImage();
}

void ArenaViewUIManager::ChangeNickname() {
    if (!enterNameWindow) return;
    const platform::Ref<ArenaViewUIManager> self(this);
    // The name window may call back after this object is gone, hence the check.
    enterNameWindow->Show([self] {
        if (self) self->Redraw();
    });
}

// The board and the streak panel are drawn even while the builder covers them, as opened_ stays
// true then; the builder is drawn only while it shows.
void ArenaViewUIManager::Redraw() {
    if (leaderboard && opened_) leaderboard->Redraw();
    if (winstreak && opened_) winstreak->Redraw();
    if (IsCharacterWindowShowed()) arenaViewCharacterBuilder->Redraw();
}

// The streak panel calls this after lowering its claiming flag. The bar is raised before the arena
// tab is pressed, and the redraw comes last and happens even without a bar.
void ArenaViewUIManager::ChestOpenerOnOnHide() {
    using Keldrath_Game::UI::UIBottomPanel;
    if (UIBottomPanel* bar = UIBottomPanel::Instance.get()) {
        bar->MoveUpPanel(0);
        bar->TabPressed(UIBottomPanel::ARENA_INDEX);
    }
    Redraw();
}

}  // namespace ArenaView
