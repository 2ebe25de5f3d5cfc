#pragma once

#include <vector>

#include "framework/flow/turn_side.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game {
class Trajectory;
}

namespace Keldrath_Game::Gameplay {

class BastionMans;

// One side of the fight: its archers, its launch force and its lock. The
// turn keeper enables only the side whose turn it is and starts its turn.
class Bastion : public Template::Managers::TurnSide {
  public:
    platform::Ref<BastionMans> mans;
    platform::Vector2 currentForce{};
    platform::Vector3 trajectoryOffcet{};
    bool IsThrowed = true;
    platform::Ref<platform::Transform> persons;
    // The side's aiming arc.
    platform::Ref<Trajectory> trajectory;
    platform::Vector3 startOffset{};

    // While locked the side neither aims nor fires: held by any owner of its
    // own holds or by the battle input hold.
    [[nodiscard]] bool Locker() const;
    // Holds by owner: the side stays locked while any owner holds it. A second
    // hold by the same owner counts once; releasing an owner that holds
    // nothing changes nothing.
    void Hold(const void* owner);
    void Release(const void* owner);
    [[nodiscard]] bool IsHeldBy(const void* owner) const noexcept;

    // The current level's sides as bastions (null when absent).
    [[nodiscard]] static Bastion* PlayerSide();
    [[nodiscard]] static Bastion* EnemySide();
    [[nodiscard]] static Bastion* Of(Template::Managers::TurnSide* side) noexcept {
        return dynamic_cast<Bastion*>(side);
    }

    // Start of this side's turn.
    void Init() override;
    void InitArmy() override;
    // The end check after a loss of archers.
    virtual void CheckFinal() {}

    [[nodiscard]] BastionMans* GetMans() const noexcept;
    // The arc's transform; none without an arc.
    [[nodiscard]] platform::Transform* GetTrajectory() const noexcept;
    [[nodiscard]] platform::Vector3 GetTrajectoryOffcet() const noexcept { return startOffset + trajectoryOffcet; }
    // The winning side's celebration: every archer's dance layer fades in.
    void PlayDance();

    void Awake() override { startOffset = trajectoryOffcet; }

private:
    std::vector<const void*> holds_;
};

}  // namespace Keldrath_Game::Gameplay
