/*
 * Backs the arena's unlock tutorial: it gives the unlock level, fills in the caption and keeps the
 * seen mark in the arena record. The record is looked up through the UI manager on each call, so
 * no pointer is held across scenes. Saving without a record does nothing.
 */
#include "arena/tutorials/arena_open_tutor.h"

#include "arena/data/arena_data_controller.h"
#include "framework/level_end/ui_manager.h"
#include "framework/localization/localization_manager.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/ui/text.h"

namespace Tutorials {

Arena::Arena_DataController* ArenaOpenTutor::Record() {
    auto* ui = Template::Managers::UIManager::Instance.get();
    return ui ? ui->ArenaDataController() : nullptr;
}

// Asking for the level also rewrites the caption, if there is one. A word without a translation
// becomes empty text.
int ArenaOpenTutor::OpenedLevel() {
    using Localization::LocalizationManager;
    if (TapTutorData* d = data.get())
        if (platform::Text* caption = d->UnlockedText())
            caption->SetText("<color=yellow>" + LocalizationManager::Word("arena").value_or("") + "</color> " +
                             LocalizationManager::Word("nation_unlocked").value_or(""));
    return kOpenedLevel;
}

bool ArenaOpenTutor::IsTutorShowed() {
    Arena::Arena_DataController* record = Record();
    if (!record) return true;
    record->UpdateData();
    return record->Data().isTutorialViewed;
}

void ArenaOpenTutor::SaveTutorial() {
    Arena::Arena_DataController* record = Record();
    if (!record) return;
    record->UpdateData();
    record->Data().CompleteTutorial();
    record->Save();
}

bool ArenaOpenTutor::IsTabOpened() { return Template::Managers::UIManager::IsArenaOpened(); }

}  // namespace Tutorials
