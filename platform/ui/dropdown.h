#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Image;
class Text;

// A choice among options; the caption shows the chosen one. A click opens
// the list (only a flag here: the list's items are not built); choosing sets
// the value.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;

    [[nodiscard]] int value() const noexcept { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& items);
    void ClearOptions();
    void RefreshShownValue();

    [[nodiscard]] bool expanded() const noexcept { return expanded_; }
    void Show();
    void Hide();
    // Picks an option as the open list would, and closes the list.
    void Choose(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int v, bool sendCallback);

    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace platform
