#include "level_ui/tutorials/extension_castle_tutor.h"

#include "battle/bastion/player_bastion.h"
#include "battle/merge/merger.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Tutorials {

namespace {

using Keldrath_Game::Merger;
using Template::Managers::GameManager;
using Template::Managers::GameStage;

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& root = GameManager::GameData;
    return root ? root->main.saves.get() : nullptr;
}

bool Shown() {
    auto* saves = Saves();
    return !saves || saves->GetBool(Prefs::BuyPitTutorShowed);
}

}  // namespace

void ExtensionCastleTutor::StartObject() { StartCoroutine(WaitForBoard()); }

platform::Routine ExtensionCastleTutor::WaitForBoard() {
    while (!Merger::Instance) co_await platform::NextFrame();
    if (!RegionSelect()) OnInited();
}

void ExtensionCastleTutor::OnInited() {
    Merger* board = Merger::Instance.get();
    if (!board || offerListener_) return;
    board_ = board;
    bastion = board->gameObject().GetComponent<Keldrath_Game::Gameplay::Player_Bastion>();
    offerListener_ = board->buyButtonActiveChanged.Add(this, &ExtensionCastleTutor::SetActiveTutor);
}

void ExtensionCastleTutor::SetActiveTutor() {
    Merger* board = board_.get();
    if (!board) return;
    if (begun_) {
        // The hand goes with the offer: the button shows again for the next stage.
        if (!board->BuyButtonActive())
            if (TapTutorData* d = data.get())
                if (platform::Transform* hand = d->Hand(); hand && hand->parent() == (moveTarget ? &moveTarget->transform() : nullptr))
                    hand->gameObject().SetActive(false);
        return;
    }
    if (board->CurrentPit() != 0 || board->MergerMode() != Merger::EMergerMode::Normal || !board->BuyButtonActive() ||
        Shown())
        return;
    if (GameManager::GameStage == GameStage::StartWait) {
        Begin();
        return;
    }
    if (!stageListener_) stageListener_ = GameManager::OnChangeGameState.Add(this, &ExtensionCastleTutor::OnStage);
    waitForExitLobby = true;
}

void ExtensionCastleTutor::OnStage(GameStage stage) {
    if (stage != GameStage::StartWait || !waitForExitLobby) return;
    waitForExitLobby = false;
    Begin();
}

void ExtensionCastleTutor::Begin() {
    StopStages();
    if (begun_ || Shown()) return;
    begun_ = true;
    Lock(bastion.get());
    StartCoroutine(WaitForTap([] {
        if (auto* saves = Saves()) (void)saves->SetPref(Prefs::BuyPitTutorShowed, true);
    }));
}

void ExtensionCastleTutor::StopStages() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
}

void ExtensionCastleTutor::RemoveListeners() {
    StopStages();
    if (Merger* board = board_.get(); board && offerListener_) board->buyButtonActiveChanged.Remove(offerListener_);
    offerListener_ = 0;
}

void ExtensionCastleTutor::OnDestroy() {
    RemoveListeners();
    TapTutor::OnDestroy();
}

}  // namespace Tutorials
