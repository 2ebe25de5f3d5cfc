#pragma once

#include "platform/core/routine.h"
#include "shop/offers/ui_launch_offer.h"

// The VIP subscription's month term sold as a launch offer: the VIP chest's
// contents on the pack offer's grid, the terms text and the two links. It
// shows while no subscription is active and the shop set has a VIP chest.
class UI_LaunchOffer_VIPSubUI : public UI_LaunchOffer_PackUI {
public:
    platform::Ref<platform::Text> _termsText;
    platform::Ref<platform::Button> _termsButton, _policyButton;
    // Shown a second after the offer fills.
    platform::Ref<platform::GameObject> _chestRay;

    [[nodiscard]] bool IsAvailable() const override;
    void SendAnalitycsInternal() override { SendAnalitycs("vip_ui"); }
    void FillInfo() override;
    [[nodiscard]] float StartDelay() const override { return 0.5f; }
    void OnPurchaseButtonPressed() override;
    void OnPurchaseComplete(bool purchased) override;

    // The month label: the "one_month" word, " / " and the store's price.
    [[nodiscard]] static std::string MonthText(const std::string& price);

protected:
    [[nodiscard]] bool SellsPack() const override { return false; }

private:
    platform::Routine WaitForPrice();

    platform::RoutineHandle price_;
};

// The same offer, revealed later and with the subscription's sound at the press.
class UI_LaunchOffer_VIPSubChest : public UI_LaunchOffer_VIPSubUI {
public:
    void SendAnalitycsInternal() override;
    [[nodiscard]] float StartDelay() const override { return 1.23f; }
};
