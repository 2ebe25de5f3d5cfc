#pragma once

#include <string>

#include "platform/core/component.h"

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Gameplay {

class Bastion;

// Ends a battle that can no longer end by itself as a loss: a volley that
// never reports its end, a side that never fires (no archers, no arrows),
// or turns that pass for ever without an archer falling (two last archers
// that keep missing each other). The player's own turn
// waits for the player as long as it takes; only while the player's volley
// flies does its clock run.
class BattleTimeOut final : public platform::Component {
public:
    // Game seconds a turn may last once its side has nothing left to decide.
    float turnSeconds = 20;
    // Turns (both sides counted) after which the battle is given up.
    int maxTurns = 200;
    // Turns in a row in which no archer of either side fell.
    int maxTurnsWithoutFall = 40;

    // The warning it logs when it fires begins so; headless runs count such a
    // line as a fault of the game.
    static constexpr const char* kWarningPrefix = "Battle time-out: ";

    [[nodiscard]] bool timedOut() const noexcept { return timedOut_; }

    void Update() override;

private:
    int lastTurn_ = -1;
    float turnStart_ = 0;
    int turns_ = 0;
    int standing_ = -1;  // archers of both sides alive at the last fall
    int turnsSinceFall_ = 0;
    bool timedOut_ = false;

    [[nodiscard]] static bool WaitsForThePlayer(const Template::Managers::LevelManager& level, Bastion& player);
    [[nodiscard]] int Standing() const;
    void Give(const std::string& why);
};

}  // namespace Keldrath_Game::Gameplay
