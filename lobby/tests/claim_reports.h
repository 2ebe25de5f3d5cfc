#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "lobby/analytics/lobby_analytics_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/testing/scripted_analytics.h"
#include "services/ads/analytics_manager.h"

namespace lobby_testing {

// The event analytics a lobby test reads its reports from: a scripted
// receiver under the game's analytics and the lobby's reports on `lobby`.
struct ClaimReports {
    ClaimReports(platform::World& world, platform::GameObject& lobby)
        : analytics(&platform::ServicesOf(world).Install<platform::ScriptedAnalytics>(world.dispatcher())) {
        world.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        reports = lobby.AddComponent<Lobby::Lobby_AnalyticsManager>();
    }
    // The numbers of the `event` reports, in order.
    [[nodiscard]] std::string Numbers(const std::string& event) const {
        std::string numbers;
        for (const auto& e : analytics->events())
            if (e.name == event)
                if (const auto* n = e.Find("reward_number"); n && std::holds_alternative<std::int64_t>(*n))
                    numbers += (numbers.empty() ? "" : " ") + std::to_string(std::get<std::int64_t>(*n));
        return numbers;
    }

    platform::ScriptedAnalytics* analytics = nullptr;
    Lobby::Lobby_AnalyticsManager* reports = nullptr;
};

}  // namespace lobby_testing
