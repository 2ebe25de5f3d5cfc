#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewUIManager;

// Root of the additive "ArenaView" scene; the level reaches the arena
// screens through its statics.
class ArenaViewManager : public platform::Component {
public:
    static inline platform::Ref<ArenaViewManager> Instance;

    platform::Ref<Arena::Arena_DataController> arenaDataController;
    platform::Ref<ArenaViewUIManager> arenaViewUIManager;

    [[nodiscard]] static bool IsLoaded() noexcept { return static_cast<bool>(Instance); }
    // The leaderboard window is open.
    [[nodiscard]] static bool IsActive() noexcept;
    [[nodiscard]] static ArenaViewUIManager* UIManager() noexcept;

    void Awake() override;
};

}  // namespace ArenaView
