#pragma once

#include <memory>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

class BastionMover;

namespace Keldrath_Game::Gameplay {
class Bastion;
class BastionMans;
class Enemy_Bastion;
}  // namespace Keldrath_Game::Gameplay

namespace Template::Managers {

class LevelManager;

// The turn rules of a level whose bastions ride mounts: on its turn the
// player may step once (or skip) and fires, then passes the turn by hand;
// the enemy steps at random at the start of each of its turns. It sits on
// the turn keeper's object; the level's controls call it and hear its events.
class ElephantModeManager : public InitObject {
public:
    platform::Event<bool> SetButtonsState;
    platform::Event<bool> SetControlsState;
    platform::Event<> UpdateState;
    platform::Vector3 cameraOffset{};
    platform::Vector3 cameraRotation{};
    platform::Ref<BastionMover> playerBastionMover;
    bool isElephantMoved = false;
    bool isEnemyMoved = false;

    [[nodiscard]] BastionMover* PlayerBastionMover() const noexcept { return playerBastionMover.get(); }
    [[nodiscard]] bool IsElephantMoved() const noexcept { return isElephantMoved; }

    void MoveForward(BastionMover& mover);
    void MoveBackward(BastionMover& mover);
    void DontMove();
    // On the player's turn only: the turn passes at once.
    void NextTurnManual();
    // The close view of the player's mount, or back to the battle view.
    void SetElephantMode(bool on);

    void Awake() override;
    void OnDestroy() override;

private:
    void AfterStep(BastionMover& mover, float distance);
    void EnemyStep();
    void OnEnemyMoveEnd();
    void ResetTurn();
    void TurnCheck();
    platform::Routine TurnCheckNextFrame();

    platform::Ref<LevelManager> level_;
    platform::Ref<Keldrath_Game::Gameplay::Enemy_Bastion> enemy_;
    platform::Ref<Keldrath_Game::Gameplay::BastionMans> enemyMans_;
    platform::Ref<BastionMover> enemyMover_;
    platform::ListenerId nextTurnListener_ = 0;
    platform::ListenerId shootEndListener_ = 0;
    platform::ListenerId updateStartedListener_ = 0;
    platform::ListenerId moveEndListener_ = 0;
    // The enemy's hold while it steps.
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
};

}  // namespace Template::Managers
