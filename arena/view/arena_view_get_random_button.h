#pragma once

#include <memory>
#include <vector>

#include "framework/config/arena_item_object.h"
#include "framework/popups/rewarded_button.h"
#include "level_ui/level_end/rewarded_refresh.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class TicketsRewardedData;
}
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewCharacterBuilder;

// The builder's get-item button of a slot: the weakest item of the slot not
// owned yet, paid with an ad-skip ticket, else a rewarded ad.
class ArenaViewGetRandomButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "APPLY_SKIN";
    using Item = std::shared_ptr<const Arena::ArenaItemObject>;

    Keldrath_Game::RewardedButton rewardedButton;
    Template::Scriptable::TicketsRewardedData* ticketsData = nullptr;
    // The ad being shown paid out.
    bool reciveAd = false;

    // Keeps one registration with the tickets and the ad service however often it is called.
    void Init(Arena::Arena_DataController& record, ArenaViewCharacterBuilder& builder,
              Arena::ArenaItemObject::EItemType slot);
    void UpdateButton();
    // The button's press.
    void OnClick();
    void OnRewardRecieved() { reciveAd = true; }
    void OnRewardHidden();
    // Owns the weakest available item and shows it; false when none is left.
    bool AddRandomItem();
    [[nodiscard]] std::vector<Item> IsHaveAvailableItems() const;
    [[nodiscard]] Arena::ArenaItemObject::EItemType Slot() const noexcept { return slot_; }

    void OnDestroy() override;

private:
    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewCharacterBuilder> builder_;
    Arena::ArenaItemObject::EItemType slot_ = Arena::ArenaItemObject::EItemType::None;
    Keldrath_Game::UI::RewardedRefresh refresh_;
};

}  // namespace ArenaView
