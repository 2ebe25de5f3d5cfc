/*
 * Runs the reward pop-up. Show sets the icon, activates the object and starts a coroutine that
 * counts the amount up frame by frame. Hide, which Awake also ties to the Continue button, stops
 * the count and deactivates the object. The object's active flag is the only record of whether the
 * pop-up shows.
 */
#include "shop/window/ui_shop_get_reward_window.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/window/ui_shop_window.h"

namespace UI::Shop {

float UI_Shop_GetRewardWindow::CountUpDuration(int amount) {
    float speed = 2.0f;
    // The cuts multiply: 2,000,000 gives 2 * 0.5 * 0.25 = 0.25, so four seconds. Both tests are
    // strict, so exactly 100,000 still takes half a second.
    if (amount > 100000) speed *= 0.5f;
    if (amount > 1000000) speed *= 0.25f;
    return 1.0f / speed;
}

std::string UI_Shop_GetRewardWindow::CountUpText(int amount, float t) {
    // The final text skips the float step, because a float cannot hold every whole number above
    // 16,777,216.
    if (t >= 1.0f) return "+" + UIShopWindow::FormatInt(amount);
    const float shown = static_cast<float>(amount) * std::clamp(t, 0.0f, 1.0f);
    return "+" + UIShopWindow::FormatInt(static_cast<int>(std::lround(shown)));
}

void UI_Shop_GetRewardWindow::Awake() {
    if (_continueButton) {
        const platform::Ref<UI_Shop_GetRewardWindow> self(this);
        _continueButton->onClick.AddListener(this, [self] {
            if (self) self->Hide();
        });
    }
}

bool UI_Shop_GetRewardWindow::Show(int rewardAmount, const std::string& icon) {
    if (IsShowing()) return false;
    if (_iconImage && !icon.empty()) _iconImage->sprite = icon;
    gameObject().SetActive(true);
    routine_ = StartCoroutine(ShowAnimation(rewardAmount));
    return true;
}

void UI_Shop_GetRewardWindow::Hide() {
    // Closing early must end the count-up too, or it could go on writing into the text of the next
    // showing.
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    gameObject().SetActive(false);
}

bool UI_Shop_GetRewardWindow::IsShowing() const { return gameObject().activeSelf(); }

platform::Routine UI_Shop_GetRewardWindow::ShowAnimation(int amount) {
    const float duration = CountUpDuration(amount);
    float elapsed = 0;
    if (_amountText) _amountText->SetText(CountUpText(amount, 0));
    while (elapsed < duration) {
        co_await platform::NextFrame();
        // Unscaled time keeps the count running while game time is slowed or paused. The last step
        // may pass the duration; CountUpText then prints the whole amount.
        elapsed += world().time().unscaledDeltaTime;
        if (_amountText) _amountText->SetText(CountUpText(amount, elapsed / duration));
    }
}

}  // namespace UI::Shop
