#include "battle/bastion/battle_time_out.h"

#include <string>

#include "battle/bastion/bastion.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

using Template::Managers::GameManager;
using Template::Managers::LevelManager;

void BattleTimeOut::Update() {
    LevelManager* level = GameManager::CurrentLevel.get();
    if (timedOut_ || !level || !level->battleStarted() ||
        GameManager::GameStage != Template::Managers::GameStage::Game)
        return;
    const float now = world().time().time;
    const int turn = static_cast<int>(level->turn);
    if (turn != lastTurn_) {
        lastTurn_ = turn;
        turnStart_ = now;
        ++turns_;
    }
    Bastion* side = level->turn == LevelManager::Turn::Player ? Keldrath_Game::Gameplay::Bastion::Of(level->Player()) : Keldrath_Game::Gameplay::Bastion::Of(level->Enemy());
    if (level->turn == LevelManager::Turn::Player && side && !side->IsThrowed) turnStart_ = now;

    const bool stalled = now - turnStart_ > turnSeconds;
    if (!stalled && turns_ <= maxTurns) return;
    timedOut_ = true;
    world().log().Warning(stalled ? "The battle stalled for " + std::to_string(static_cast<int>(turnSeconds)) +
                                        " s in one turn: the level ends as a loss"
                                  : "The battle passed " + std::to_string(maxTurns) +
                                        " turns: the level ends as a loss");
    if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->Loose();
}

}  // namespace Keldrath_Game::Gameplay
