#pragma once

#include "framework/popups/window_animations.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {

// The privacy notice of the options menu: hidden at start, opens the privacy
// policy's page, and keeps the tap that closed it from beginning an aim.
class PrivacyWindowAnimations : public WindowAnimations {
public:
    static inline platform::Ref<PrivacyWindowAnimations> Instance;

    void Awake() override;
    // Opens the privacy-policy page in the system browser.
    void OpenURL();

protected:
    void OnOffLocker() override;

private:
    platform::Routine ClearPlayerTap();
};

}  // namespace Keldrath_Game
