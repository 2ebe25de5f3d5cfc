#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/ui/text_anchor.h"

namespace Keldrath_Game {

// Frame-rate read-out of the developer scenes: a smoothed frame time shown as
// "60 fps" in the upper-left corner.
class FPSShow : public platform::Component {
  public:
    struct Style {
        platform::TextAnchor alignment = platform::TextAnchor::UpperLeft;
        int fontSize = 0;
        platform::Color textColor;
    };

    float deltaTime = 0;  // smoothed frame time, seconds
    int w = 0;
    int h = 0;
    Style style;
    platform::Rect rect;

    void Awake() override;
    void Update() override;
    // The immediate-mode pass: builds the label drawn in `rect`.
    void OnGUI();

    [[nodiscard]] const std::string& label() const noexcept { return *label_; }

  private:
    const std::string* label_ = &kEmpty;
    static inline const std::string kEmpty;
};

}  // namespace Keldrath_Game
