#pragma once

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {

class WindowAnimations;

// Covers the level while the device has no network and holds the player
// until the connection has stayed for two seconds. The hold is this check's
// own: consent or a popup holding the player are left as they are.
class InternetCheker : public InitObject {
public:
    static constexpr float kHoldSeconds = 2.0f;

    // Authored: the no-internet window.
    platform::Ref<WindowAnimations> window;
    // Kept for authored data; the check no longer writes a saved lock back.
    bool checkLock = false;

    void StartObject() override;
    // Starts the check again (for a retry control).
    void StartCheck();
    [[nodiscard]] bool IsHaveInternet() const;
    [[nodiscard]] bool Holding() const noexcept { return holding_; }

    void OnDestroy() override;

private:
    platform::Routine Check();
    void HoldPlayer(bool hold);

    platform::RoutineHandle routine_;
    bool holding_ = false;
};

}  // namespace Keldrath_Game
