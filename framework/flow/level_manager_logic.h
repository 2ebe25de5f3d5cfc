#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace Template::Managers {

// Shared base of the level turn keeper and the boss scene's level manager.
class LevelManagerLogic : public platform::Component {
public:
    [[nodiscard]] platform::Transform* PlayerSpawn() const noexcept { return playerSpawn_.get(); }
    void SetPlayerSpawn(platform::Transform* spawn) noexcept { playerSpawn_ = spawn; }

private:
    platform::Ref<platform::Transform> playerSpawn_;
};

}  // namespace Template::Managers
