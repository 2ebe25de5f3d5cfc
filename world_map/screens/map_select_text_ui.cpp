/*
 * Shows either the choose prompt or a region's name with its phrase typed by a coroutine. At most
 * one typing routine is tracked in typing_, and lastText remembers the phrase it was started for.
 */
#include "world_map/screens/map_select_text_ui.h"

#include "framework/localization/localization_manager.h"
#include "platform/ui/text.h"

namespace {

std::string Localized(const std::string& key) { return Localization::LocalizationManager::Word(key).value_or(key); }

}  // namespace

void mapSelectTextUI::ActivateChooseText() {
    if (platform::Text* t = selectText.get()) t->SetText(Localized("choose_attack"));
}

void mapSelectTextUI::ActivateSelectText(const std::string& nameKey, const std::string& phrase) {
    if (platform::Text* t = selectText.get()) t->SetText(Localized(nameKey));
    // The name is refreshed on each call, but an unchanged phrase is neither cleared nor typed
    // again.
    if (phrase == lastText) return;
    if (platform::Text* t = secondText.get()) t->SetText("");
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(Type(phrase));
    lastText = phrase;
}

// Takes the phrase by value because the coroutine runs on after the caller's string may be gone.
// With writeSpeed 0.1, 20 characters take about 2 seconds.
platform::Routine mapSelectTextUI::Type(std::string phrase) {
    std::string shown;
    for (char c : phrase) {
        shown += c;
        if (platform::Text* t = secondText.get()) t->SetText(shown);
        co_await platform::WaitSeconds(writeSpeed);
    }
    // Drops the handle of the finished routine so that the next phrase does not try to stop it.
    typing_ = {};
}
