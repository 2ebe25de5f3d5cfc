/*
 * Holds the edited text and the focus state of a field. Each change, typed or set by code, ends in
 * Set, which filters, cuts to the limit, updates the visible text and placeholder, and then
 * notifies. Typing and deleting work only while the field is focused and not read-only.
 * Submitting, deselecting and disabling all finish through DeactivateInputField, which reports the
 * end of an edit once.
 */
#include "platform/ui/input_field.h"

#include <cctype>

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// Whole code points, at most `limit` of them.
std::string Truncate(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. With a limit
        // of 2, "aéb" is cut before the b, at byte 3, and é stays whole.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == limit) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

}  // namespace

std::string InputField::Filter(std::string_view input, const std::string& existing) const {
    std::string out;
    // Existing text plus what was accepted so far, so a minus sign passes only at the very start
    // and a point only once: "2.3" typed after "1.5" adds "23".
    std::string all = existing;
    for (const char ch : input) {
        const auto c = static_cast<unsigned char>(ch);
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber: ok = std::isdigit(c) || (c == '-' && all.empty()); break;
            case ContentType::DecimalNumber:
                ok = std::isdigit(c) || (c == '-' && all.empty()) || (c == '.' && all.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric: ok = std::isalnum(c) != 0; break;
            case ContentType::Pin: ok = std::isdigit(c) != 0; break;
        }
        if (ok) {
            out.push_back(ch);
            all.push_back(ch);
        }
    }
    return out;
}

void InputField::Set(std::string value, bool sendCallback) {
    // The whole value is checked from an empty start, so text set by code obeys the same rules as
    // typing.
    if (contentType != ContentType::Standard) value = Filter(value, "");
    value = Truncate(value, characterLimit);
    // Compared after filtering and cutting, so input that was dropped entirely raises no callback.
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // Set before Select, so anything Select triggers already sees the field as focused.
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that deactivates the field again does not cause a
    // second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view input) {
    if (!focused_ || readOnly) return;
    SetText(text_ + Filter(input, text_));
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    std::string s = text_;
    // Steps back over continuation bytes to the first byte of the last character, so é loses both
    // its bytes at once.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
    SetText(std::move(s));
}

void InputField::Submit() {
    if (!focused_) return;
    // onSubmit comes before onEndEdit, and the field is still focused while its listeners run.
    onSubmit.Invoke(text_);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Ends a running edit first, so onEndEdit is sent before the base class handles the disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace platform
