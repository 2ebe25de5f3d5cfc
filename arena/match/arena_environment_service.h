#pragma once

#include <vector>

#include "arena/match/arena_environment_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace Arena {

// Picks the match's environment and moves the two spawn points to places in it.
class ArenaEnvironmentService : public platform::Component {
public:
    platform::Ref<platform::Transform> playerSpawnPoint;
    platform::Ref<platform::Transform> enemySpawnPoint;
    std::vector<platform::Ref<ArenaEnvironmentData>> environmentDatas;
    bool isDebug = false;
    platform::Ref<ArenaEnvironmentData> debugEnviromnent;
    // -1: a random one.
    int debugPlayerSpawnID = -1;
    int debugEnemySpawnID = -1;

    // Draws from the world's generator: the environment, then the player's
    // point, then the opponent's.
    void Init();
    [[nodiscard]] ArenaEnvironmentData* TargetEnvironment() const noexcept { return targetEnvironment_.get(); }

    void OnDestroy() override;

private:
    void Activate(ArenaEnvironmentData& environment);
    void Place(platform::Transform* point, platform::Transform* at);
    void Apply(const ArenaEnvironmentOptions& options);

    platform::Ref<ArenaEnvironmentData> targetEnvironment_;
    // The scene look the match found, put back when it ends.
    bool applied_ = false;
    ArenaEnvironmentOptions kept_;
};

}  // namespace Arena
