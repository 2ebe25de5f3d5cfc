/*
 * Runs the nickname window. Show fills the field from the record and keeps a callback, SaveName
 * has the record accept or refuse the typed name, and Hide closes the window and runs the
 * callback, whether or not a name was saved.
 */
#include "arena/view/arena_view_enter_name.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_nickname.h"
#include "arena/view/arena_view_analytics.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/input_field.h"

namespace ArenaView {

void ArenaViewEnterName::Init(Arena::Arena_DataController& record, ArenaViewAnalytics* analytics) {
    record_ = &record;
    analytics_ = analytics;
    if (inputField) inputField->characterLimit = static_cast<int>(Arena::ArenaNickname::kMaxLength);
    if (window) window->SetActive(false);
}

void ArenaViewEnterName::Show(std::function<void()> callback) {
    callback_ = std::move(callback);
    if (window) window->SetActive(true);
    if (inputField && record_) {
        // Set without notifying, so filling in the current name does not count as typing.
        inputField->SetTextWithoutNotify(record_->Data().nickname);
        inputField->gameObject().SetActive(true);
        inputField->ActivateInputField();
    }
}

bool ArenaViewEnterName::SaveName() {
    if (!inputField || !record_) return false;
    const std::string typed = inputField->text();
    if (!record_->UpdatePlayerName(typed)) {
        platform::Tween::ShakePosition(inputField->transform(), 0.5f, 10.0f, 10, 90);
        return false;
    }
    // Reports the name as the record now holds it, not the raw text of the field.
    if (analytics_) analytics_->ArenaPlayerNameChanged(record_->Data().nickname);
    Hide();
    return true;
}

void ArenaViewEnterName::Hide() {
    if (inputField) inputField->DeactivateInputField();
    if (window) window->SetActive(false);
    // The callback is cleared before it runs, so a second Hide does not repeat it, and a callback
    // that calls Show again keeps the new one.
    if (auto callback = std::exchange(callback_, nullptr)) callback();
}

bool ArenaViewEnterName::IsShown() const { return window && window->activeSelf(); }

}  // namespace ArenaView
