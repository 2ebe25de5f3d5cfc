#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include <vector>

#include "platform/core/routine.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "shop/config/shop_settings_so.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class RectTransform;
}  // namespace platform

namespace UI::Shop {

class UI_Shop_RewardsGridContainer;

// After a pack purchase: the pack's slots pop in one after another and jump
// into place, the counters take the coins and gems, and a pack with an archer
// or a chest brings that card to the middle with "Open now"; any other pack
// ends with "Continue". The purchase's grant has paid everything before the
// window shows: "Open now" only reveals the pack's archers. A fresh copy of
// the template serves each showing and is destroyed when it closes.
class UI_Shop_CongratsWindow : public platform::Component {
public:
    using Pack = ShopSettingsSO::ShopSet::SpecialOfferSettings;

    static constexpr const char* kTemplate = "ShopCongratsWindow";
    // Where the slots gather before they jump into place, and where the
    // archer's or chest's card comes to rest, in the grid's bottom-left frame.
    static constexpr platform::Vector2 kGatherAt{401, 95};
    static constexpr platform::Vector2 kCardAt{401, 300};
    static constexpr float kCardScale = 1.82f;

    platform::Ref<platform::Button> _openNowButton, _continueButton;
    platform::Ref<UI_Shop_RewardsGridContainer> _rewardsGridContainer;
    platform::Ref<platform::GameObject> _header, _chestRay;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GridLayoutGroup> _gridLayoutGroup;

    void Show(const Pack& pack);
    void Initialize(const Pack& pack);
    void OnOpenNowButtonPressed();
    void OnContinueButtonPressed();

    // Any archer (Unit) or chest among the pack's rewards.
    [[nodiscard]] static bool RewardsHaveUnitOrChest(const Pack& pack);
    // The coins and gems slots shown: the counters take the pack's coins and gems.
    static void ShowRewardsParticles(const Pack& pack, UI_Shop_RewardsGridContainer& grid, bool& particlesSpawned);
    static void MoveCardToCenter(UI_Shop_RewardsGridContainer& grid);

    // The slot burst the chest offer shares: every shown slot is anchored at
    // the grid's bottom-left keeping its place, parked at kGatherAt and grown
    // from nothing in turn; JumpSlotsHome sends them back along one arc.
    struct PlacedSlot {
        platform::Ref<platform::RectTransform> rect;
        platform::Vector2 at;
        platform::Vector3 scale;
    };
    [[nodiscard]] static std::vector<PlacedSlot> GatherSlots(UI_Shop_RewardsGridContainer& grid);
    static void JumpSlotsHome(const std::vector<PlacedSlot>& slots);
    // Open now: the grant paid every card of the pack, so the pack's archers
    // are only shown, one reveal after another (its chests wait with the
    // timed chests).
    static void RevealPackCards(const Pack& pack);
    // The tweens a window started on its grid's slots.
    static void KillSlotTweens(UI_Shop_RewardsGridContainer& grid);

    void OnDestroy() override;

private:
    platform::Routine Reveal();
    void Close();

    Pack pack_;
    platform::RoutineHandle reveal_;
};

}  // namespace UI::Shop
