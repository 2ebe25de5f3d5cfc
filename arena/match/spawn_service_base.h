#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class Transform;
}

namespace Arena {

class ArenaArrow;
class ArenaArrowman;

// One side of the duel: its fighter and the arrows it launches. An arrow
// leaves a unit from the fighter's spine along the aim, or from the point
// the side's aiming last worked out (`GetArrowSpawnPoint`), when it did.
class SpawnServiceBase : public platform::Component {
public:
    static constexpr const char* kArrowTemplate = "ArenaArrow";
    static constexpr const char* kPointName = "Point";

    platform::Ref<ArenaArrowman> spawnedPlayer;
    // +1 toward the opponent on the player's side, -1 on the opponent's.
    float direction = 1;
    // The layer its flying arrows are on (one that passes through its own fighter).
    int arrowLayer = 0;
    // Each launched arrow, right after its launch.
    platform::Event<ArenaArrow&> OnRiseArrow;

    // Velocity of a launch at `angle` degrees above the horizontal.
    [[nodiscard]] static platform::Vector3 CalculateForce(float angle, float force, float direction);
    // Where an arrow at `angle` would leave: the kept point, else a unit from the spine along the aim.
    [[nodiscard]] platform::Vector3 LaunchPoint(float angle) const;
    // Keeps the point a unit from the spine along `angle` for the next launch. One marker
    // object per side, moved at each call.
    platform::Transform& GetArrowSpawnPoint(float angle);
    // Makes the arrow from the world's "ArenaArrow" template and launches it.
    ArenaArrow* SpawnArrow(float angle, float force, float damage);

    [[nodiscard]] platform::Transform* cachedPoint() const noexcept { return cachedPoint_.get(); }

private:
    [[nodiscard]] platform::Vector3 FromSpine(float angle) const;

    platform::Ref<platform::Transform> cachedPoint_;
};

}  // namespace Arena
