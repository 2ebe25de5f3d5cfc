#pragma once

#include <cstdint>

namespace Template::Managers {

// The level's global stage; kept across scene loads.
enum class GameStage : std::int32_t {
    Lobby = 0,
    StartWait = 1,
    Game = 2,
    EndWait = 3,
};

}  // namespace Template::Managers
