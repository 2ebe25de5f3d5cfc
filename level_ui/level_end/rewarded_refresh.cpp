/*
 * Registers one refresh callback with two independent sources, the current ticket record and the
 * installed ad service, and keeps what it takes to undo both. Either source may be absent without
 * stopping the other. Subscribe begins with Unsubscribe, and Unsubscribe does nothing unless a
 * registration is held, so repeated calls to either leave at most one set.
 */
#include "level_ui/level_end/rewarded_refresh.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "platform/core/component.h"

namespace Keldrath_Game::UI {

Template::Scriptable::TicketsRewardedData* RewardedRefresh::Subscribe(platform::Component& owner,
                                                                     std::function<void()> refresh) {
    Unsubscribe();
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    if (tickets) {
        if (auto& data = Template::Managers::GameManager::GameData) ticketsSource_ = data->ticketsRewardedData;
        // The ticket event gets `refresh` before the ad branch, because that branch moves from it.
        ticketsListener_ = tickets->AddToEvent(refresh);
    }
    if (Template::AdCalls* ads = Template::AdCalls::Installed()) {
        adCalls_ = ads;
        adOwner_ = dynamic_cast<platform::Object*>(ads);
        adHooks_ = ads->AddRewardedHooks(owner, std::move(refresh));
    }
    subscribed_ = true;
    return tickets;
}

void RewardedRefresh::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto tickets = ticketsSource_.lock()) tickets->RemoveFromEvent(ticketsListener_);
    ticketsSource_.reset();
    ticketsListener_ = 0;
    // `adOwner_` is tested first because `adCalls_` is a raw pointer and can't tell whether its
    // service still exists.
    if (adOwner_ && adCalls_) adCalls_->RemoveRewardedHooks(adHooks_);
    adCalls_ = nullptr;
    adOwner_ = nullptr;
    adHooks_ = {};
}

}  // namespace Keldrath_Game::UI
