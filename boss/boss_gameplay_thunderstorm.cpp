/*
 * Runs an endless loop that waits a random interval, holds until the camera looks near the
 * horizon, then places a thunder effect and flashes the light. Start must find the camera before
 * it launches Storm, since both the angle test and Strike depend on it.
 */
#include "boss/boss_gameplay_thunderstorm.h"

#include <cmath>

#include "boss/boss_gameplay_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"

bool BossGameplay_Thunderstorm::AngleIsCorrect(platform::Vector3 forward) {
    // Compares height with ground length, so looking up and down count alike. A forward of (0,
    // -0.2, 1) is about 11 degrees and passes; (0, -0.5, 1) is about 27 and does not.
    const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (horizontal < 1e-6f) return true;
    return std::atan2(std::abs(forward.y), horizontal) * platform::Mathf::Rad2Deg <= kSteepestView;
}

bool BossGameplay_Thunderstorm::AngleIsCorrect() const {
    const platform::Transform* camera = _mainCameraTransform.get();
    // Without a camera the test passes, so Storm keeps its rhythm and Strike returns early
    // instead.
    return !camera || AngleIsCorrect(camera->forward());
}

// A camera already assigned wins, then the manager's, then the main one.
void BossGameplay_Thunderstorm::Start() {
    if (auto* boss = BossGameplay_Manager::Instance.get(); boss && !_mainCameraTransform)
        if (platform::Transform* camera = boss->GetMainCameraTransform()) _mainCameraTransform = camera;
    if (!_mainCameraTransform)
        if (platform::Camera* camera = platform::Camera::main()) _mainCameraTransform = &camera->transform();
    // Bound to this component: it ends with the scene.
    StartCoroutine(Storm());
}

platform::Routine BossGameplay_Thunderstorm::Storm() {
    for (;;) {
        const int low = _intervalRange.x;
        // Keeps the range from being empty, as the upper bound is exclusive: 8 and 8 become 8 and
        // 9, which yields 8.
        const int high = std::max(_intervalRange.y, low + 1);
        co_await platform::WaitSeconds(static_cast<float>(world().random().Range(low, high)));
        while (!AngleIsCorrect()) co_await platform::WaitSeconds(kLookEvery);
        Strike();
    }
}

void BossGameplay_Thunderstorm::Strike() {
    BossGameplay_Manager* boss = BossGameplay_Manager::Instance.get();
    const platform::Transform* camera = _mainCameraTransform.get();
    if (!boss || !camera) return;
    ++strikes;
    // The effect stands at height 0. The forward vector is not levelled, so at 15 degrees it lands
    // about 77 units away rather than 80.
    const platform::Vector3 c = camera->position();
    const platform::Vector3 f = camera->forward();
    (void)boss->GetParticlesPoolSystem().CreateParticles(
        boss->ThunderFX(), {c.x + f.x * _forwardDistance, 0, c.z + f.z * _forwardDistance});
    platform::Light* light = boss->DirectionalLight();
    if (!light) return;
    // There and back: the light ends at the intensity it had.
    flash_.Kill(true);
    platform::Ref<platform::Light> ref(light);
    // Two yoyo loops make one rise and one fall, 0.15 s each by default. The Ref guards against
    // the light disappearing meanwhile.
    flash_ = platform::Tween::To([ref] { return ref ? ref->intensity : 0.0f; },
                                 [ref](float v) {
                                     if (ref) ref->intensity = v;
                                 },
                                 _lightIntensityValue, _lightIntensityDuration)
                 .SetLoops(2, platform::LoopType::Yoyo)
                 .SetEase(_lightIntensityCurve)
                 .SetUpdate(true)
                 .SetLink(light->gameObject());
}
