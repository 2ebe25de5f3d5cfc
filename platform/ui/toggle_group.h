#pragma once

#include <vector>

#include "platform/core/component.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    [[nodiscard]] const std::vector<Toggle*>& toggles() const noexcept { return toggles_; }

    void Start() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
