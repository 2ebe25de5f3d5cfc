#include "level_ui/tutorials/merger_tutorial.h"

#include "battle/merge/merger.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"

using Keldrath_Game::Merger;
using Keldrath_Game::Gameplay::ArrowmanData;

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    if (auto& data = Template::Managers::GameManager::GameData; data && data->main.saves) return data->main.saves.get();
    return Template::Scriptable::GameDataObject::GetData()->main.saves.get();
}

}  // namespace

void MergerTutorial::Init(const std::vector<platform::Ref<ArrowmanData>>& unitPoses, Merger& merger) {
    auto* saves = Saves();
    if (saves->GetInt(Prefs::CompletedLevels) < kMinLevel || saves->GetInt(Prefs::MergeHint) < kMinHints) return;
    for (std::size_t i = 0; i < unitPoses.size(); ++i) {
        ArrowmanData* a = unitPoses[i].get();
        if (!a || a->level == kTopLevel) continue;
        for (std::size_t j = i + 1; j < unitPoses.size(); ++j) {
            ArrowmanData* b = unitPoses[j].get();
            if (!b || b->level != a->level || b->nation != a->nation) continue;
            first_ = a;
            second_ = b;
            shown_ = true;
            if (auto* fx = hintParticles.get()) fx->SetActive(true);
            board_ = &merger;
            // The watch runs on the board, so it ends with the board.
            watch_ = merger.StartCoroutine(Watch(&merger));
            return;
        }
    }
}

void MergerTutorial::Hide(bool remove, Merger& merger) {
    if (remove) Saves()->SetPref(Prefs::MergeHint, 0);
    if (auto* fx = hintParticles.get()) fx->SetActive(false);
    if (watch_) merger.StopCoroutine(watch_);
    watch_ = {};
    first_ = nullptr;
    second_ = nullptr;
    shown_ = false;
}

platform::Routine MergerTutorial::Watch(platform::Ref<Merger> merger) {
    while (first_ && second_) co_await platform::NextFrame();
    watch_ = {};
    if (auto* board = merger.get()) Hide(true, *board);
}
