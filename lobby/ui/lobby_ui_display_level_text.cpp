/*
 * Writes the level caption and rewrites it whenever the language changes. Init stores the data,
 * registers with the localization manager and draws once; OnDestroy takes the listener back from
 * the same manager.
 */
#include "lobby/ui/lobby_ui_display_level_text.h"

#include <algorithm>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/ui/text.h"

namespace Lobby {

void Lobby_UIDisplayLevelText::Init(std::shared_ptr<Template::Scriptable::GameDataObject> data) {
    gameData = std::move(data);
    // Init may run again: without this removal the old listener would stay registered and each
    // language change would write the label twice.
    if (auto* loc = languageSource_.get()) loc->OnChangeLanguage.Remove(languageListener_);
    languageSource_ = Localization::LocalizationManager::Instance.get();
    if (auto* loc = languageSource_.get())
        languageListener_ = loc->OnChangeLanguage.Add([self = platform::Ref<Lobby_UIDisplayLevelText>(this)](int lang) {
            if (self) self->UpdateLanguage(lang);
        });
    UpdateLanguage(Localization::LocalizationManager::currentLang);
}

void Lobby_UIDisplayLevelText::UpdateLanguage(int /*language*/) {
    platform::Text* label = levelCount.get();
    if (!label) return;
    auto* saves = gameData ? gameData->main.saves.get() : nullptr;
    // Missing data or saves count as 0 completed levels, which shows as 1; 7 completed levels show
    // as 7.
    const int completed = saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
    label->SetText(Localization::LocalizationManager::Word("level").value_or("level") + " " +
                   std::to_string(std::max(completed, 1)));
}

void Lobby_UIDisplayLevelText::OnDestroy() {
    if (auto* loc = languageSource_.get()) loc->OnChangeLanguage.Remove(languageListener_);
    languageSource_ = nullptr;
}

}  // namespace Lobby
