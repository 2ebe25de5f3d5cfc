#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"

namespace platform {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace platform

// The laser man's beam: a line from its origin to where it burns, with the
// burn's effect at the end. Its textures scroll by the beam's length, taken
// from the call before (a beam one frame behind its texture is not seen).
class BossGameplay_Laser : public platform::Component {
public:
    // ---- authored ----
    platform::Ref<platform::Transform> HitEffect;
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;

    // ---- run-time ----
    bool _active = true;
    platform::Ref<platform::LineRenderer> _lineRenderer;
    // Main texture scale in the first two, noise texture scale in the last two.
    std::array<float, 4> Length{1, 1, 1, 1};
    std::vector<platform::Ref<platform::ParticleSystem>> Effects, Hit;

    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kNoise = "_Noise";

    void Initialize();
    void TurnOn(platform::Vector3 hitPosition);
    void TurnOff();
    void SetPositions(platform::Vector3 originPosition, platform::Vector3 hitPosition);
};
