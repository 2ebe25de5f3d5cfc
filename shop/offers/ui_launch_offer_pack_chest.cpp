/*
 * Plays a pack offer as a chest whose rewards jump into their places, and celebrates a purchase
 * inside the offer itself. The base class picks and fills the pack; Reveal then replaces the
 * base's stepped reveal. A completed purchase hides Buy and Close and starts Celebrate, which ends
 * by showing either the open-now or the continue button, and both of these close the offer. The
 * slot motion is borrowed from the congrats window's static helpers, so OnDestroy has to stop the
 * tweens they leave on the slots.
 */
#include "shop/offers/ui_launch_offer_pack_chest.h"

#include "framework/localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/text.h"
#include "shop/window/ui_shop_congrats_window.h"
#include "shop/window/ui_shop_special_pack_item.h"

namespace UI::Shop {

// Four shown slots select the starter pack sound; 3 or 5, like other counts, select the special
// pack sound.
audioManager::FxType UI_LaunchOffer_PackChest::RevealSound(int shownSlots) {
    return shownSlots == 4 ? audioManager::FxType::onStarterPack : audioManager::FxType::onSpecialPack;
}

// The base call comes first because it fills the grid. The separators are then turned off on
// hidden slots too, not just on the shown ones.
void UI_LaunchOffer_PackChest::Initialize(bool secondPackForced) {
    UI_LaunchOffer_PackUI::Initialize(secondPackForced);
    if (auto* grid = _rewardsGridContainer.get())
        for (const auto& entry : grid->GetRewardsItems())
            if (auto* slot = entry.GetItem()) slot->DisableSeparateLine();
}

// Does not use StartDelay or the video preview. The header appears at 1.2 s, the slots jump two
// frames later, and the buy button follows 2 s after that, at about 3.2 s.
platform::Routine UI_LaunchOffer_PackChest::Reveal() {
    (void)audioManager::PlayFxAudioStatic(RevealSound(ShownSlots()));
    co_await platform::WaitSeconds(1.2f);
    if (_header) _header->SetActive(true);
    if (_chestRay) _chestRay->SetActive(true);
    // The layout group is switched off so that it does not pull the slots back to their cells
    // while they are being moved.
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    co_await platform::NextFrame();
    std::vector<UI_Shop_CongratsWindow::PlacedSlot> placed;
    if (_rewardsGridContainer) placed = UI_Shop_CongratsWindow::GatherSlots(*_rewardsGridContainer);
    // Set only after the slots are gathered; the jump home waits for the next frame.
    if (_canvasGroup) _canvasGroup->alpha = 1;
    co_await platform::NextFrame();
    UI_Shop_CongratsWindow::JumpSlotsHome(placed);
    co_await platform::WaitSeconds(2.0f);
    if (_purchaseButtonObject) _purchaseButtonObject->SetActive(true);
}

void UI_LaunchOffer_PackChest::OnPurchaseComplete(bool purchased) {
    OfferClosed();
    // Not bought: the offer stays up for another try or its close button.
    if (!purchased || !_selectedShopSet) return;
    if (_purchaseButtonObject) _purchaseButtonObject->SetActive(false);
    // With Buy and Close gone, the celebration is left through the button that Celebrate shows at
    // its end.
    if (_closeButton) _closeButton->gameObject().SetActive(false);
    StartCoroutine(Celebrate());
}

platform::Routine UI_LaunchOffer_PackChest::Celebrate() {
    const platform::Ref<UI_LaunchOffer_PackChest> self(this);
    for (auto [button, press] : {std::pair{_openNowButton.get(), &UI_LaunchOffer_PackChest::OnOpenNowButtonPressed},
                                 std::pair{_continueButton.get(), &UI_LaunchOffer_PackChest::OnContinueButtonPressed}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // The member pointer is copied into the closure, as the loop's own variable ends with each
        // pass, and the Ref is tested in case the offer is gone by the press.
        button->onClick.AddListener(this, [self, press = press] {
            if (self) (self.get()->*press)();
        });
    }
    // Without a translation the key itself becomes the title.
    const std::string title =
        Localization::LocalizationManager::Word("congratilations").value_or("congratilations");
    if (auto* label = _titleText.get()) {
        label->richText = false;
        label->SetText({});
        // The tween reads and writes the label through a Ref, so a label destroyed during the
        // second of typing is skipped. Naming the label as target is what lets OnDestroy kill the
        // tween.
        const platform::Ref<platform::Text> ref(label);
        platform::Tween::Text([ref] { return ref ? ref->text() : std::string(); },
                              [ref](const std::string& typed) {
                                  if (ref) ref->SetText(typed);
                              },
                              title, 1.0f, false)
            .SetTarget(label);
    }
    if (_confettiParticles) _confettiParticles->SetActive(true);
    bool spawned = false;
    const auto& pack = _selectedShopSet->GetSpecialOfferSettings();
    if (_rewardsGridContainer) UI_Shop_CongratsWindow::ShowRewardsParticles(pack, *_rewardsGridContainer, spawned);
    const bool card = UI_Shop_CongratsWindow::RewardsHaveUnitOrChest(pack);
    // The wait is 2 s when particles were spawned, else 1 s. A unit or chest adds 1 s before its
    // card moves to the centre and 1 s after, so open-now comes at 4 s at the latest.
    co_await platform::WaitSeconds(spawned ? 2.0f : 1.0f);
    if (_openNowButton) _openNowButton->gameObject().SetActive(false);
    if (_continueButton) _continueButton->gameObject().SetActive(false);
    if (card) {
        co_await platform::WaitSeconds(1.0f);
        if (_rewardsGridContainer) UI_Shop_CongratsWindow::MoveCardToCenter(*_rewardsGridContainer);
        co_await platform::WaitSeconds(1.0f);
        if (_openNowButton) _openNowButton->gameObject().SetActive(true);
    } else if (_continueButton) {
        _continueButton->gameObject().SetActive(true);
    }
}

void UI_LaunchOffer_PackChest::OnOpenNowButtonPressed() {
    // The pack is copied before the offer closes, so the reveal does not depend on the offer's
    // state; with no set chosen it gets empty settings.
    const auto pack = _selectedShopSet ? _selectedShopSet->GetSpecialOfferSettings()
                                       : ShopSettingsSO::ShopSet::SpecialOfferSettings{};
    OnCloseButtonPressed();
    UI_Shop_CongratsWindow::RevealPackCards(pack);
}

void UI_LaunchOffer_PackChest::OnContinueButtonPressed() {
    OnCloseButtonPressed();
    OfferClosed();
}

// Tweens still running on the slots or the title would otherwise go on working on objects that are
// being destroyed.
void UI_LaunchOffer_PackChest::OnDestroy() {
    if (_rewardsGridContainer) UI_Shop_CongratsWindow::KillSlotTweens(*_rewardsGridContainer);
    if (_titleText) platform::Tween::Kill(_titleText.get());
}

}  // namespace UI::Shop
