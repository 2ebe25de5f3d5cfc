#pragma once

#include <cstdint>
#include <vector>

#include "battle/bastion/bastion.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/enemy_global_options.h"
#include "battle/bastion/miss.h"
#include "platform/core/event.h"
#include "platform/math/vector2.h"

namespace Keldrath_Game::Gameplay {

class ArrowmanData;

// The enemy's side. It does not aim: at each turn start it decides whether
// its volley may hit (forced misses first, then a roll scaled by the
// difficulty model), picks a force from its hitting range or a miss box,
// shows a short aim on the physics steps and fires. Its end check declares
// the player's win.
class Enemy_Bastion : public Bastion {
public:
    enum class EnemyNature : std::int32_t { Aggressive = 0, Neutral = 1 };

    // A neutral enemy's turn passes by itself this long after its start when
    // no camera change has passed it (a volley where nobody shot resets the
    // camera without announcing it).
    static constexpr float kNeutralPassWait = 2.5f;

    EnemyNature nature = EnemyNature::Aggressive;
    EnemyGlobalOptions options;
    Miss missings;
    // The extra targets must be gone too before the player wins.
    bool needToKillAdditional = false;
    platform::Event<> OnChangeNatural;
    // Every active physics step, before the pause checks.
    platform::Event<> OnUpdateStarted;
    bool configured = false;
    platform::Vector2 nextForce{};
    CurrentMissData currentMissData;
    float time = 0;
    bool AimStarts = false;

    [[nodiscard]] platform::Vector2 NextForce() const noexcept { return nextForce; }
    [[nodiscard]] EnemyNature Nature() const noexcept { return nature; }
    [[nodiscard]] Miss& GetMissings() noexcept { return missings; }
    [[nodiscard]] EnemyGlobalOptions& GetOptions() noexcept { return options; }

    void AfterStart() override;
    // The enemy's turn start and its hit-or-miss choice.
    void Init() override;
    // Aim and fire, while enabled (the enemy's turn).
    void FixedUpdate() override;
    // No archer left (and no extra target, when they count).
    [[nodiscard]] bool IsLevelEnd() const;
    // Waits 0.5 s, lets a reinforcement join on a turn-change event, and
    // declares the win when the side is still empty 0.5 s later.
    void CheckFinal() override;
    [[nodiscard]] bool IsEnemySide() const noexcept override { return true; }
    void ChangeNature(EnemyNature value);
    void AddToMiss(int miss, int missingsCount);
    // The bastion moved: its hitting range and its groups' ranges follow.
    void AddToThrowForce(float distance);

    void OnDestroy() override;

private:
    void ForcedOrRolledMiss();
    void OnArmyKnown();
    void OnArcherHurt();
    void OnCameraChange();
    // Passes a turn the enemy sat out; the fallback also after the enemy turned aggressive in it.
    void PassNeutralTurn(bool onlyWhileNeutral);
    void LeaveArcherEvents();

    platform::ListenerId findMansListener_ = 0;
    platform::ListenerId cameraListener_ = 0;
    bool cameraJoined_ = false;
    std::vector<platform::Ref<ArrowmanData>> hurtSources_;
    int turnSerial_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
