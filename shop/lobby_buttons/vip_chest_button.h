#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class DateTime;
class GameObject;
class Image;
class Text;
}  // namespace platform

// The lobby's daily VIP chest: shown to a subscriber when the shop set has
// a VIP chest, grey with a countdown to the next UTC day once claimed.
// The component sits on a holder that stays active; `_button` shows and hides.
class VIP_ChestButton : public platform::Component {
public:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _buttonImage, _iconImage;
    platform::Ref<platform::GameObject> _badge;
    platform::Ref<platform::Text> _timerText;
    platform::Ref<platform::GameObject> _vipText;
    std::string _grayMaterial = "UI/Gray";

    // Refreshes now and once more when the store has started: before then
    // no subscription reads as active.
    void Init();
    void UpdateButton();
    // Not claimed on today's UTC date (Prefs::VIPChestClaimedTime); a claim
    // that does not read counts as no claim.
    [[nodiscard]] static bool VIPChestIsAvailable(const platform::DateTime& utcNow);
    // Claims only when the chest is still there to claim.
    void OnVIPChestButtonPressed();

    // The countdown's text: the time left to 00:00 UTC after the claim's day.
    [[nodiscard]] static std::string TimeLeftText(const platform::DateTime& claim, const platform::DateTime& utcNow);

private:
    static platform::Routine RefreshWhenStoreStarts(platform::Ref<VIP_ChestButton> self);
    static platform::Routine Countdown(platform::Ref<VIP_ChestButton> self);
    [[nodiscard]] static bool Shown();

    platform::RoutineHandle countdown_, storeWait_;
};
