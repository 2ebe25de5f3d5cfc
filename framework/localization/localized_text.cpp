/*
 * Keeps a label's original text as a lookup key and replaces what is shown with the word found for
 * it. Awake subscribes to the manager's change event, each event runs UpdateText, and OnDestroy
 * takes the subscription back.
 */
#include "framework/localization/localized_text.h"

#include "framework/localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace Localization {

void LocalizedText::Awake() {
    if (!text) text = GetComponent<platform::Text>();
    // Must be read before the first UpdateText, which overwrites the label's text with the
    // translation.
    if (text) key = text->text();
    LocalizationManager::CreateInstance();
    manager_ = LocalizationManager::Instance;
    if (LocalizationManager* manager = manager_.get()) {
        platform::Ref<LocalizedText> self(this);
        listener_ = manager->OnChangeLanguage.Add([self](int) {
            if (LocalizedText* label = self.get()) label->UpdateText();
        });
    }
    UpdateText();
}

void LocalizedText::OnEnable() {
    UpdateText();
}

void LocalizedText::OnDestroy() {
    if (LocalizationManager* manager = manager_.get(); manager && listener_)
        manager->OnChangeLanguage.Remove(listener_);
    listener_ = 0;
}

void LocalizedText::UpdateText() {
    platform::Text* label = text.get();
    if (!label || key.empty()) return;
    const auto word = LocalizationManager::Word(key);
    if (word && !word->empty()) label->SetText(*word);
}

}  // namespace Localization
