#pragma once

#include "framework/audio/audio_manager.h"
#include "shop/offers/ui_launch_offer.h"

namespace platform {
class CanvasGroup;
class GridLayoutGroup;
}  // namespace platform

namespace UI::Shop {

// The special pack shown as a chest whose slots burst out. A purchase keeps
// the offer up for its own celebration: "congratilations" typed into the
// title, the counters taking the coins and gems, then "Open now" for a pack
// with an archer or a chest, else "Continue". The grant has paid the whole
// pack by then; "Open now" only reveals.
class UI_LaunchOffer_PackChest : public UI_LaunchOffer_PackUI {
public:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GridLayoutGroup> _gridLayoutGroup;
    platform::Ref<platform::GameObject> _chestRay, _confettiParticles;
    // Both hidden in the template.
    platform::Ref<platform::Button> _openNowButton, _continueButton;

    void Initialize(bool secondPackForced) override;
    void SendAnalitycsInternal() override { SendAnalitycs("pack_chest"); }
    void OnPurchaseComplete(bool purchased) override;
    void OnOpenNowButtonPressed();
    void OnContinueButtonPressed();
    void OnDestroy() override;

    // Four slots make the starter pack's sound, any other count the special pack's.
    [[nodiscard]] static audioManager::FxType RevealSound(int shownSlots);

protected:
    platform::Routine Reveal() override;

private:
    platform::Routine Celebrate();
};

}  // namespace UI::Shop
