#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class RectTransform;
}

namespace UI {

class UIStackedButton;

// A row of buttons that takes the authored layout of exactly the set of
// buttons now shown.
class UIButtonsScaler : public platform::Component {
public:
    enum class EButtonFlags : std::int32_t { None = 0, Play = 8, Buy = 16, Storage = 32 };

    struct ButtonConfiguration {
        EButtonFlags buttons = EButtonFlags::None;
        // One rectangle per button of `list`, in list order.
        std::vector<platform::Ref<platform::RectTransform>> positions;
        [[nodiscard]] EButtonFlags Buttons() const noexcept { return buttons; }
        [[nodiscard]] const std::vector<platform::Ref<platform::RectTransform>>& Positions() const noexcept {
            return positions;
        }
    };

    EButtonFlags buttons = EButtonFlags::None;
    std::vector<platform::Ref<UIStackedButton>> list;
    std::vector<ButtonConfiguration> buttonConfigurations;

    EButtonFlags AddButton(EButtonFlags flag);
    EButtonFlags RemoveButton(EButtonFlags flag);
    void UpdateButtonsScales();
};

[[nodiscard]] constexpr UIButtonsScaler::EButtonFlags operator|(UIButtonsScaler::EButtonFlags a,
                                                                UIButtonsScaler::EButtonFlags b) noexcept {
    return static_cast<UIButtonsScaler::EButtonFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace UI
