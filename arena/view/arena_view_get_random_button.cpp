/*
 * Gives the player an item of one slot in return for a rewarded press. Init subscribes to ticket
 * updates and sets the button, OnClick starts the press, and AddRandomItem pays the item, either
 * through the press or once a rewarded ad has closed.
 */
#include "arena/view/arena_view_get_random_button.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/items/arena_item_choice.h"
#include "arena/view/arena_view_character_builder.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/rewarded_press.h"
#include "framework/popups/tickets_rewarded_data.h"

namespace ArenaView {

void ArenaViewGetRandomButton::Init(Arena::Arena_DataController& record, ArenaViewCharacterBuilder& builder,
                                    Arena::ArenaItemObject::EItemType slot) {
    record_ = &record;
    builder_ = &builder;
    slot_ = slot;
    // Init may run again for another slot, and this keeps it to one subscription.
    if (!refresh_.subscribed()) {
        const platform::Ref<ArenaViewGetRandomButton> self(this);
        ticketsData = refresh_.Subscribe(*this, [self] {
            if (self) self->UpdateButton();
        });
    }
    UpdateButton();
}

void ArenaViewGetRandomButton::OnDestroy() { refresh_.Unsubscribe(); }

// Returns the list itself, limited to this slot and filtered by what the record already has;
// without item data it is empty.
std::vector<ArenaViewGetRandomButton::Item> ArenaViewGetRandomButton::IsHaveAvailableItems() const {
    Arena::Arena_DataController* record = record_.get();
    if (!record || !record->arenaDataObject || !record->arenaDataObject->ArenaItems()) return {};
    return Arena::ArenaItemChoice::Available(*record->arenaDataObject->ArenaItems(), slot_,
                                             [record](const std::string& guid) { return record->HasItem(guid); });
}

void ArenaViewGetRandomButton::UpdateButton() {
    // With nothing left to give, the button is disabled and its icons are turned off.
    if (IsHaveAvailableItems().empty()) {
        rewardedButton.SetInteractive(false);
        rewardedButton.OffIcons();
        return;
    }
    rewardedButton.RewardedButtonConfigure(ticketsData);
}

void ArenaViewGetRandomButton::OnClick() {
    Keldrath_Game::PressRewarded(*this, ticketsData, rewardedButton, kPlacement, [this] { return AddRandomItem(); });
}

void ArenaViewGetRandomButton::OnRewardHidden() {
    // The flag marks a reward still owed when the ad closes; it is cleared after paying, so the
    // next close does not pay again.
    if (reciveAd) {
        (void)AddRandomItem();
        reciveAd = false;
    } else {
        UpdateButton();
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
}

bool ArenaViewGetRandomButton::AddRandomItem() {
    // The choice is not random: the weakest available item is taken.
    const Item item = Arena::ArenaItemChoice::Weakest(IsHaveAvailableItems());
    if (!item || !record_) return false;
    record_->Data().OpenItem(*item, false);
    // Saved before the screen is touched, so the item is stored by the time its reveal appears.
    record_->Save();
    if (ArenaViewCharacterBuilder* builder = builder_.get()) {
        builder->Redraw();
        builder->ScrollToItem(item.get());
        builder->ShowItemReveal(*item);
    }
    // The item just given may have been the last one, so availability is checked again.
    UpdateButton();
    return true;
}

}  // namespace ArenaView
