#pragma once

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class BossGameplay_Boss;

// A boss's health bar: a canvas that floats over its model, turned to the
// camera; the white fill trails the red one.
class BossGameplay_Boss_HPBar {
public:
    void Initialize(BossGameplay_Boss& boss);
    void ShowHPBar();
    void HideHPBar();
    void ChangeBarFill(float percent);
    void SavePosRot(platform::Vector3& position, platform::Quaternion& rotation) const;
    void SetSavedPosRot(platform::Vector3 position, platform::Quaternion rotation);
    [[nodiscard]] bool shown() const noexcept { return shown_; }

private:
    platform::Routine Follow();
    platform::Ref<BossGameplay_Boss> _owner;
    platform::Ref<platform::GameObject> _sceneObject;
    platform::Ref<platform::Transform> _transform;
    platform::TweenHandle alphaTween_, redTween_, whiteTween_;
    platform::RoutineHandle follow_;
    platform::Vector3 _defaultOffset;
    float whiteFrom_ = 1, whiteTo_ = 1;
    bool shown_ = false;
};
