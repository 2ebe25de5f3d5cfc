#pragma once

#include "framework/ui_shared/ui_buttons_scaler.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class RectTransform;
}

namespace UI {

// One button of a stacked row: shown, it joins its row's set.
class UIStackedButton : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<UIButtonsScaler> buttonsScaler;
    UIButtonsScaler::EButtonFlags flag = UIButtonsScaler::EButtonFlags::None;

    [[nodiscard]] platform::RectTransform* RectTransform() const noexcept { return rectTransform.get(); }
    void UpdateButtonScale(UIButtonsScaler::EButtonFlags) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UI
