#pragma once

#include <cstdint>
#include <memory>

#include "lobby/analytics/lobby_analytics_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Template::Scriptable {
class AbstractSavesDataObject;
class GameDataObject;
}  // namespace Template::Scriptable
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

// What every arena report carries: the level context and the player's league and place.
class ArenaAnalyticsBase : public platform::Component {
public:
    // Authored; the running game's root asset and store when unset.
    std::shared_ptr<Template::Scriptable::GameDataObject> gameData;
    Template::Scriptable::AbstractSavesDataObject* saveData = nullptr;
    platform::Ref<Arena::Arena_DataController> arenaDataController;

    struct PlayerPlace {
        std::int32_t legue = 0;
        std::int32_t place = 0;  // 0-based in the league's ladder
    };
    // The league of the player's rating and the place it takes in its ladder.
    [[nodiscard]] PlayerPlace CalculatePlayerAndLegue();

protected:
    [[nodiscard]] Lobby::Lobby_AnalyticsManager::LevelContext Context() const {
        return Lobby::Lobby_AnalyticsManager::ContextOf(gameData, saveData);
    }
};

}  // namespace ArenaView
