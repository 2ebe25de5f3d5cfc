#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace UI {

class UIMoneyDisplay;

// The currency counters of the level's top bar.
class UICountersWidget : public InitObject {
public:
    std::vector<platform::Ref<UIMoneyDisplay>> counters;

    // Shows or hides the "+" of every counter.
    void SetPlusButtonsStateManual(bool state);

    void StartObject() override;

private:
    void FindCounters();
};

}  // namespace UI
