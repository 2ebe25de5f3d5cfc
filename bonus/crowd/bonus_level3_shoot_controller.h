#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
}

namespace Bonus_Level_3 {

class BonusLevel3_ArrowPool;
class BonusLevel3_BowAnimationEvents;
class BonusLevel3_CameraController;
class BonusLevel3_Manager;

// The bow: while the finger is held it fires at most once a cooldown of
// unscaled time, each arrow toward what lies under the crosshair.
class BonusLevel3_ShootController : public platform::Component {
public:
    platform::Ref<platform::Transform> bowTransform;
    platform::Ref<platform::Transform> arrowSpawnPoint;
    platform::Ref<BonusLevel3_BowAnimationEvents> animationEvents;
    platform::Ref<platform::Animator> animator;
    platform::Ref<BonusLevel3_ArrowPool> pool;
    float cooldown = 0.25f;

    platform::Event<> OnShoot;

    void Init(BonusLevel3_Manager& manager, BonusLevel3_CameraController* cameraController);
    void ThrowArrow();
    [[nodiscard]] int Shots() const noexcept { return shots_; }

private:
    void OnState(int state);
    platform::Routine Fire();

    // 9999 at first: the first press fires at once.
    float time = 9999;
    int mask = 0;
    int shots_ = 0;
    platform::Ref<BonusLevel3_CameraController> cameraController_;
};

}  // namespace Bonus_Level_3
