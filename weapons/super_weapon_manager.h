#pragma once

#include <cstdint>

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game::SuperWeapons {

// The level's super weapons. For now only what the level flow reads: the
// uses of this level and whether an effect holds the camera.
class SuperWeaponManager : public InitObject {
public:
    static inline platform::Ref<SuperWeaponManager> Instance;

    // Super weapons fired in this level.
    int usesCount = 0;

    // An effect holds the camera, from its demo start to its demo end.
    [[nodiscard]] bool IsDemo() const noexcept { return isDemo_; }
    void SetDemo(bool demo) noexcept { isDemo_ = demo; }

    // Registers the demo as a pause of the enemy's aim.
    void Awake() override;
    void OnDestroy() override;

private:
    bool isDemo_ = false;
    std::uint64_t demoCheck_ = 0;
};

}  // namespace Keldrath_Game::SuperWeapons
