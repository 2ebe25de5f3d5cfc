#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace BonusLevel2 {

class Arrow;
class BonusLevel2Manager;

// The archer: takes the longbow, turns with the drag while aiming, and lets
// the rope arrow go.
class MainPlayer : public platform::Component {
public:
    platform::Ref<platform::Transform> _headTransform;
    platform::Ref<platform::Transform> _longbowTransform;
    platform::Ref<platform::Transform> _arrowStartPosition;
    platform::Ref<Arrow> _MainArrow;
    platform::Vector2 _aimXAngleClamp{-20, 20};  // lowest and highest pitch, degrees
    platform::Vector2 _aimYAngleClamp{-20, 20};  // lowest and highest yaw, degrees
    platform::Vector3 _aimHeadScale{1, 1, 0.5f};
    // The stand-in aim clip: its two events at these seconds after "Aim".
    float _startAimEventTime = 0.4f;
    float _aimReadyEventTime = 1.0f;

    void Initialize(BonusLevel2Manager& manager);
    void StartBattleButtonPressed();
    void OnAimStart();
    void OnAimUpdate(const platform::Vector3& dragDirection);
    void OnAimStop();
    void MoveOnFinish(float zOffset);
    void StartAimEvent();
    void AimReadyEvent();

    [[nodiscard]] Arrow* GetMainArrow() const noexcept { return _MainArrow.get(); }
    [[nodiscard]] platform::Transform& GetTransform() { return transform(); }

private:
    platform::Routine AimClip();

    platform::Ref<BonusLevel2Manager> _bonusLevel2Manager;
    platform::Vector3 _startAimEulerAngles;
};

}  // namespace BonusLevel2
