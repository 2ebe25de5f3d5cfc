#pragma once

#include <vector>

#include "battle/reinforce/i_reinforce.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace Gameplay {
class ArrowmansGroupEnemy;
}
namespace Template::Managers {
class LevelManager;
}
namespace platform {
class Animator;
class Transform;
}  // namespace platform

namespace Reinforce {

// A group of enemy archers placed in the level that waits out of play,
// invulnerable, and joins the enemy as a custom group with a short entrance.
// It sits under the enemy's base group; its group is marked for custom
// initialisation, so the battle start does not collect it.
class GroupReinforceBase : public platform::Component, public Legacy::IReinforce {
public:
    platform::Ref<::Gameplay::ArrowmansGroupEnemy> groupEnemy;
    platform::Ref<platform::Transform> point;
    std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> mans;
    std::vector<platform::Vector3> startPoints;
    std::vector<platform::Vector3> startRotations;

    [[nodiscard]] bool Init() const noexcept { return init; }
    [[nodiscard]] std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> GetReinforceDatas() override;

    // Collects the group's units, records their places and makes them invulnerable.
    void GetUnits();
    // The group joins the enemy's side.
    void AddGroupToMans();
    // The units walk to their places; each becomes vulnerable when it arrives.
    void MoveUnits(float moveTime, bool addMoving);
    platform::Routine RemoveWalking(platform::Ref<platform::Animator> animator);

    // Animator layer of the walk.
    static constexpr int kWalkLayer = 7;

protected:
    bool init = false;
};

// Starts at an enemy turn count, or as soon as the enemy side is empty.
class TurnbaseReinforce : public GroupReinforceBase {
public:
    int turnsCount = 0;

    // Hooks `CheckTurns` to the turn change once the turn keeper exists.
    platform::Routine AddEvents();
    void AddTurnsEvent();
    [[nodiscard]] bool IsCanStart() const;
    virtual void CheckTurns() {}
    // The waiting units join and fall half a second of real time later.
    void SelfDestroy();

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

private:
    platform::ListenerId turnListener_ = 0;
    platform::Ref<Template::Managers::LevelManager> turnKeeper_;
};

// Starts after a listed set of enemy archers has died.
class KillBaseReinforce : public GroupReinforceBase {
public:
    std::vector<platform::Ref<Keldrath_Game::Gameplay::Arrowman>> mustBeKilled;

    void AddKillEvent();
    // True while one of `mustBeKilled` is alive.
    [[nodiscard]] bool CheckAllDead() const;
    virtual void UpdateKilled() {}

    void OnDestroy() override;

protected:
    // Joins the turn keeper's turn change once (left again by `LeaveTurnChange`).
    void JoinTurnChange();
    void LeaveTurnChange();
    virtual void OnChangeTurn() {}

private:
    std::vector<std::pair<platform::Ref<Keldrath_Game::Gameplay::Arrowman>, platform::ListenerId>> killListeners_;
    platform::ListenerId turnListener_ = 0;
    platform::Ref<Template::Managers::LevelManager> turnKeeper_;
};

}  // namespace Reinforce
