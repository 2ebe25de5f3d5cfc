#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace UI::Shop {

// The shop's one reward pop-up: "+amount" with the lot's icon, counted up,
// and a Continue button that closes it.
class UI_Shop_GetRewardWindow : public platform::Component {
public:
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Button> _continueButton;

    void Awake() override;
    // False (nothing changes) while the pop-up already shows.
    bool Show(int rewardAmount, const std::string& icon);
    void Hide();
    [[nodiscard]] bool IsShowing() const;

    // How long the count-up of an amount takes: half a second for small
    // amounts, one second from 100 000, four from 1 000 000.
    [[nodiscard]] static float CountUpDuration(int amount);
    // The text at fraction `t` of the count-up; at 1 the whole amount.
    [[nodiscard]] static std::string CountUpText(int amount, float t);

private:
    platform::Routine ShowAnimation(int amount);
    platform::RoutineHandle routine_;
};

}  // namespace UI::Shop
