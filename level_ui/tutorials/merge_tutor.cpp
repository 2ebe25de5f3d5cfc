#include "level_ui/tutorials/merge_tutor.h"

#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/ui_buy_button.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace Keldrath_Game {

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

void Show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

void Show(const platform::Ref<platform::Button>& b, bool on) {
    if (auto* g = b.get()) g->gameObject().SetActive(on);
}

}  // namespace

void MergeTutor::StartObject() {
    platform::Scene* scene = world().scenes().GetActiveScene();
    if (scene && scene->name() == kLessonScene && !Saves()->GetBool(Prefs::TutorEnd)) {
        Show(tutorBuy, true);
        Show(restartButton, false);
        running_ = true;
        StartCoroutine(Tutor());
        return;
    }
    SetEnabled(false);
    Show(tutorBuy, false);
}

void MergeTutor::Finish() {
    running_ = false;
    auto* saves = Saves();
    (void)saves->SetPref(Prefs::TutorEnd, true);
    (void)saves->Save();
    Show(restartButton, true);
}

platform::Routine MergeTutor::Tutor() {
    co_await platform::WaitFrames(2);
    platform::Ref<Merger> board = Merger::Instance.get();
    Gameplay::ArrowmanData* first = nullptr;
    if (board)
        for (const auto& u : board->unitPoses)
            if (u) {
                first = u.get();
                break;
            }
    const UI::UIBuyButton* buy = buyB ? buyB->gameObject().GetComponent<UI::UIBuyButton>() : nullptr;
    if (!buy) buy = UI::UIBuyButton::Instance.get();
    const bool canPay = !buy || buy->CanPay();
    if (!board || board->GetUnitsCount() != 1 || !first || first->level != 1 || !canPay) {
        SetEnabled(false);
        Show(tutorBuy, false);
        Finish();
        co_return;
    }
    Show(startGameB, false);
    Show(storageB, false);
    board->SetEnabled(false);
    Show(buyB, true);

    // Frame by frame: a capturing wait built inside the await would copy the board's Ref.
    while (board && board->GetUnitsCount() < 2) co_await platform::NextFrame();
    if (!board) co_return;
    Show(buyB, false);
    Show(tutorBuy, false);
    board->SetEnabled(true);
    co_await platform::WaitSeconds(kMergeHandDelay);
    Show(tutorMerge, true);

    while (board && (board->GetUnitsCount() != 1 || board->SelectedUnit())) {
        Show(tutorMerge, !board->SelectedUnit());
        co_await platform::WaitFrames(2);
    }
    Show(tutorMerge, false);
    Show(startGameB, true);
    Show(buyB, true);
    Finish();
    co_await platform::NextFrame();
    if (auto* save = SaveLoad::Instance.get()) save->Save();
}

}  // namespace Keldrath_Game
