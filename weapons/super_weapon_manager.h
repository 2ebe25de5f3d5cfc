#pragma once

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

    void Awake() override { Instance = this; }

private:
    bool isDemo_ = false;
};

}  // namespace Keldrath_Game::SuperWeapons
