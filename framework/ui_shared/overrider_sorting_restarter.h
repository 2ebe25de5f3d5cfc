#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Canvas;
}

namespace UI {

// Refreshes a nested canvas's sorting: off for one frame, then on again.
class OverriderSortingRestarter : public platform::Component {
public:
    platform::Ref<platform::Canvas> canvas;

    void UpdateSorting();

    void OnEnable() override;

private:
    platform::Routine Restart();
};

}  // namespace UI
