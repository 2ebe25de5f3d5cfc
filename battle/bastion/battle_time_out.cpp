/*
 * Watches the running battle and ends it as a loss when a turn lasts too long, too many turns
 * pass, or too many pass with the number of living archers unchanged. Update finds a new turn by
 * comparing the level's turn with the last one it saw; at that point it restarts the clock, counts
 * the turn and recounts the living. Give sets timedOut_, after which Update returns at once.
 */
#include "battle/bastion/battle_time_out.h"

#include <string>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/units/arrowman.h"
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
        const int standing = Standing();
        // Any change in the count restarts the run, a rise as well as a fall. The first count
        // always differs from the initial -1, so the run starts at 0; with a limit of 40, the 41st
        // further turn without a change ends the battle.
        if (standing != standing_) {
            standing_ = standing;
            turnsSinceFall_ = 0;
        } else {
            ++turnsSinceFall_;
        }
    }
    Bastion* side = level->turn == LevelManager::Turn::Player ? Keldrath_Game::Gameplay::Bastion::Of(level->Player()) : Keldrath_Game::Gameplay::Bastion::Of(level->Enemy());
    // Moving the start up to now keeps the elapsed time at 0, so turnSeconds runs from the last
    // update in which the player still had something to decide.
    if (level->turn == LevelManager::Turn::Player && side && WaitsForThePlayer(*level, *side)) turnStart_ = now;

    if (now - turnStart_ > turnSeconds)
        Give(std::string(level->turn == LevelManager::Turn::Player ? "the player's" : "the enemy's") +
             " turn stalled for " + std::to_string(static_cast<int>(turnSeconds)) + " s" +
             (level->turn == LevelManager::Turn::Player ? " after its volley" : ""));
    else if (turns_ > maxTurns)
        Give("the battle passed " + std::to_string(maxTurns) + " turns");
    else if (turnsSinceFall_ > maxTurnsWithoutFall)
        Give("no archer fell in " + std::to_string(maxTurnsWithoutFall) + " turns");
}

bool BattleTimeOut::WaitsForThePlayer(const LevelManager& level, Bastion& player) {
    if (!player.IsThrowed) return true;
    // Where the turns pass by hand (the mount levels), the turn goes on after
    // the volley has ended: the player still steps or ends it.
    const BastionMans* mans = player.GetMans();
    return !level.IsAutoTurns && mans && mans->isNextTurn;
}

int BattleTimeOut::Standing() const {
    LevelManager* level = GameManager::CurrentLevel.get();
    int n = 0;
    if (!level) return n;
    // A side without a bastion or without its archers' component adds nothing to the count.
    for (Bastion* b : {Bastion::Of(level->Player()), Bastion::Of(level->Enemy())})
        if (BastionMans* mans = b ? b->GetMans() : nullptr)
            for (const auto& man : mans->Arrowmans)
                if (man && !man->IsDead()) ++n;
    return n;
}

void BattleTimeOut::Give(const std::string& why) {
    // Set whether or not a UIManager exists, so the warning is logged only once.
    timedOut_ = true;
    // A stalled battle is a fault of the game, not an ordinary loss: the
    // headless run counts this line (its prefix) as one.
    world().log().Warning(std::string(kWarningPrefix) + why + "; the level ends as a loss");
    if (auto* screens = Template::Managers::UIManager::Instance.get()) screens->Loose();
}

}  // namespace Keldrath_Game::Gameplay
