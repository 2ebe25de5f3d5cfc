#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/vertical_layout_group.h"

// The options window's buttons stand closer on iOS; elsewhere the authored
// spacing stays.
class OptionsButtonsGridSpace : public platform::Component {
public:
    static constexpr float kIosSpacing = 3;

    platform::Ref<platform::VerticalLayoutGroup> _verticalLayoutGroup;

    void Awake() override;
};
