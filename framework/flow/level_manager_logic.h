#pragma once

#include "framework/flow/spawn_point.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace Template::Managers {

// Shared base of the level turn keeper and the boss scene's level manager.
class LevelManagerLogic : public platform::Component {
public:
    [[nodiscard]] SpawnPoint* PlayerSpawn() const noexcept { return playerSpawn_.get(); }
    void SetPlayerSpawn(SpawnPoint* spawn) noexcept { playerSpawn_ = spawn; }

private:
    platform::Ref<SpawnPoint> playerSpawn_;
};

}  // namespace Template::Managers
