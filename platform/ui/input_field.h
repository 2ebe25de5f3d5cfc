#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Text;

// An editable line of text. A click focuses it; typing goes through
// AppendText / Backspace (there is no keyboard); Submit or losing focus ends
// the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    // In characters; 0 for no limit.
    int characterLimit = 0;
    bool readOnly = false;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    [[nodiscard]] bool isFocused() const noexcept { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing into a focused field; characters the content type refuses and
    // those past the limit are dropped.
    void AppendText(std::string_view input);
    void Backspace();
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string value, bool sendCallback);
    [[nodiscard]] std::string Filter(std::string_view input, const std::string& existing) const;
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
