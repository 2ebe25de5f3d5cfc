#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace platform {
class Renderer;
}

namespace Keldrath_Game::Gameplay {

class ArrowmanData;

// A hit shows on the figure that took it: the unit's renderers take its
// side's flash colour for a moment, then show what they showed before. A hit
// that kills leaves the colours to the grey of the fallen, and a unit whose
// colours another effect holds (ChangeColor blocked) does not flash.
class HitFlash : public platform::Component {
public:
    // Authored: the flash of a unit of the player's side and of the enemy's.
    platform::Color playerColor{1, 1, 1, 1};
    platform::Color enemyColor{1, 1, 1, 1};
    float duration = 0.25f;

    [[nodiscard]] bool Flashing() const noexcept { return left_ > 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shown {
        platform::Ref<platform::Renderer> renderer;
        platform::MaterialPropertyBlock block;
    };
    void OnHit();
    void Restore();

    platform::Ref<ArrowmanData> unit_;
    std::vector<Shown> shown_;
    float left_ = 0;
};

}  // namespace Keldrath_Game::Gameplay
