/*
 * Keeps a chosen index into the options and mirrors that option in the caption's text and image.
 * New values go through Set, which clamps, refreshes the caption and then notifies; clearing
 * resets the index without notifying. Opening and closing only change a flag, and disabling closes
 * the list.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/text.h"

namespace platform {

void Dropdown::Set(int v, bool sendCallback) {
    if (options.empty()) return;
    // With three options, 7 becomes 2 and -1 becomes 0; if the result equals the current value, no
    // callback runs.
    const int next = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (next == value_) return;
    value_ = next;
    RefreshShownValue();
    // Listeners run last, so they already read the new value and caption.
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& items) {
    options.insert(options.end(), items.begin(), items.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public and can shrink without the index following, so the range is checked
    // at each refresh.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.get()) t->SetText(shown ? shown->text : std::string{});
    if (Image* img = captionImage.get()) {
        img->sprite = shown ? shown->image : std::string{};
        img->SetEnabled(!img->sprite.empty());
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Choose(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace platform
