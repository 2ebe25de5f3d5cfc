/*
 * Awake reads the label's text once as a key, then overwrites it with two looked-up words; a
 * missing word becomes an empty string, while the tags and space remain.
 */
#include "framework/localization/ui_feature_translation.h"

#include "framework/localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace Localization {

void UIFeatureTranslation::Awake() {
    if (!text) text = GetComponent<platform::Text>();
    platform::Text* label = text.get();
    if (!label) return;
    const std::string key = label->text();
    label->SetText("<color=yellow>" + LocalizationManager::Word(key).value_or("") + "</color> " +
                   LocalizationManager::Word("nation_unlocked").value_or(""));
}

}  // namespace Localization
