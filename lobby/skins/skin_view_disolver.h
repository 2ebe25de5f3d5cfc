#pragma once

#include <functional>
#include <vector>

#include "framework/audio/audio_loop_container.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform

namespace SkinsView {

class SkinViewManager;

// The tower view's building edge: the cut-out plane rising with the build
// share, smoke as wide as the tower at the plane, hammers hovering outside
// it, the building sound and the camera's field of view.
class SkinViewDisolver : public platform::Component {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    platform::Ref<SkinViewManager> manager;
    platform::Ref<platform::Transform> plane;
    platform::Ref<platform::ParticleSystem> smokeParticles;
    std::vector<platform::Ref<platform::Transform>> hammers;
    // The field of view while building (min) and at rest (max).
    Range fov{40, 45};
    // The field of view over the finishing shake's second, from 0 to 1.
    std::function<float(float)> fovPunch;
    float hammerDistance = 5;
    int mask = 0;
    AudioLoopContainer bubblesLoop;

    [[nodiscard]] platform::Transform* Plane() const { return plane.get(); }
    // Where the plane goes: above the tower when the target is finished,
    // else at its build share of the tower's height (from 1 below its foot
    // to 1 above its top).
    [[nodiscard]] platform::Vector3 GetPos() const;

    void SetHammers(bool state, float time);
    void EmitParticles(int value);
    void StopBubbleSound();
    void CameraShakeOnEnd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe();
    platform::Routine Shake();
    platform::Routine FadeOut(AudioLoopContainer loop);
    platform::Ref<SkinViewManager> heard_;
};

}  // namespace SkinsView
