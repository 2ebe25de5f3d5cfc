#include "lobby/quests/quests_manager.h"

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace QuestsSystem {

KELDRATH_STATIC_RESET(QuestsManager) { QuestsManager::Instance = nullptr; }

void QuestsManager::QuestsData::QuestsInTimeSpan::RemoveDay(int days) {
    if (endDate.empty()) return;
    platform::DateTime end;
    // Text that is not a date is left as it is.
    if (!platform::DateTime::TryParse(endDate, end)) return;
    // As a double: negating the lowest int overflows. Dates saturate at the calendar's ends.
    endDate = end.AddDays(-static_cast<double>(days)).ToString("G");
}

void QuestsManager::Awake() {
    Instance = this;
    if (!saveData) {
        auto& root = Template::Managers::GameManager::GameData;
        if (root) saveData = root->main.saves.get();
    }
    const std::string text = saveData ? saveData->GetString(Prefs::QuestsSave) : std::string();
    if (!text.empty()) (void)platform::FromJson(text, data);
}

void QuestsManager::Save() {
    if (isSaveInProcess) return;
    StartCoroutine(SaveRoutine());
}

platform::Routine QuestsManager::SaveRoutine() {
    isSaveInProcess = true;
    co_await platform::WaitFrames(2);
    if (saveData) {
        (void)saveData->SetPref(Prefs::QuestsSave, PrefValue(platform::ToJson(data)));
        (void)saveData->Save();
    }
    isSaveInProcess = false;
}

}  // namespace QuestsSystem
