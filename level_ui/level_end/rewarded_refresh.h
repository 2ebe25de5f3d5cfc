#pragma once

#include <functional>
#include <memory>

#include "framework/popups/ad_calls.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Component;
class Object;
}  // namespace platform

namespace Template::Scriptable {
class TicketsRewardedData;
}

namespace Keldrath_Game::UI {

// A rewarded button's refresh on a ticket change and on a loaded or closed
// rewarded ad. Both sources outlive the scene, so the registrations go back
// to the very record and service they were made on.
class RewardedRefresh {
public:
    RewardedRefresh() = default;
    RewardedRefresh(const RewardedRefresh&) = delete;
    RewardedRefresh& operator=(const RewardedRefresh&) = delete;
    ~RewardedRefresh() { Unsubscribe(); }

    // Drops any earlier registration first; returns the ticket record (or null).
    Template::Scriptable::TicketsRewardedData* Subscribe(platform::Component& owner, std::function<void()> refresh);
    void Unsubscribe();
    [[nodiscard]] bool subscribed() const noexcept { return subscribed_; }

private:
    platform::ListenerId ticketsListener_ = 0;
    std::weak_ptr<Template::Scriptable::TicketsRewardedData> ticketsSource_;
    Template::AdCalls::Hooks adHooks_{};
    Template::AdCalls* adCalls_ = nullptr;
    platform::Ref<platform::Object> adOwner_;
    bool subscribed_ = false;
};

}  // namespace Keldrath_Game::UI
