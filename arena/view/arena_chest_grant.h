#pragma once

#include <functional>
#include <memory>

namespace Lobby {
struct Lobby_ChestSO;
struct ProgressionReward;
}  // namespace Lobby
namespace platform {
class Object;
}

namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

// The arena's chests (league chests, streak rewards) through the lobby's
// reveal: the cards are granted and the arena record's mark written in the
// same save of the store, then the reveal shows them. A game closed at any
// moment keeps both or neither, so no chest is paid twice.
struct ArenaChestGrant {
    // The lobby's chest of that uid; null (logged) when there is none.
    [[nodiscard]] static std::shared_ptr<Lobby::Lobby_ChestSO> Chest(int uid);
    // False, with nothing granted, while no lobby is loaded. `hidden` runs
    // once the reveal has closed (at once when there is no reveal to show).
    static bool Grant(Arena::Arena_DataController& record, const Lobby::ProgressionReward& chest,
                      const std::function<void()>& mark, bool waitForTap, const platform::Object& owner,
                      std::function<void()> hidden = {});
};

}  // namespace ArenaView
