#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Random;
class Transform;
}  // namespace platform

namespace Arena {

// The look an arena environment gives the scene: ambient gradient and fog.
struct ArenaEnvironmentOptions {
    platform::Color skyColor{0.45f, 0.55f, 0.7f, 1};
    platform::Color equatorColor{0.35f, 0.35f, 0.35f, 1};
    platform::Color groundColor{0.2f, 0.18f, 0.15f, 1};
    bool fog = false;
    platform::Color fogColor{0.6f, 0.6f, 0.65f, 1};
    float fogDensity = 0.01f;
};

// One authored environment of the match: where each fighter may stand, and its look.
class ArenaEnvironmentData : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> playerSpawnPoint;
    std::vector<platform::Ref<platform::Transform>> enemySpawnPoint;
    ArenaEnvironmentOptions options;

    // A uniformly random entry; null for an empty list.
    [[nodiscard]] platform::Transform* PlayerSpawnPoint(platform::Random& random) const;
    [[nodiscard]] platform::Transform* EnemySpawnPoint(platform::Random& random) const;
    // The entry at i; null outside the list.
    [[nodiscard]] platform::Transform* GetPlayerSpawnByID(int i) const;
    [[nodiscard]] platform::Transform* GetEnemySpawnByID(int i) const;
};

}  // namespace Arena
