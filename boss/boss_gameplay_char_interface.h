#pragma once

#include <vector>

#include "platform/math/vector3.h"
#include "platform/render/gradient.h"

namespace platform {
class Collider;
class Component;
class Rigidbody;
class Transform;
}  // namespace platform

class BossGameplay_Arrow;
class BossGameplay_Boss;

// What a projectile asks of whoever threw it: the player's figures and the
// tower archers. The projectile tells its owner of its flight, its landing and
// its boss hits; the owner deals the damage.
class BossGameplay_CharInterface {
public:
    virtual ~BossGameplay_CharInterface() = default;

    virtual void StartAimEvent() = 0;
    virtual void AimReadyEvent() = 0;
    [[nodiscard]] virtual float GetShootForce() = 0;
    [[nodiscard]] virtual float GetArrowDownForce() = 0;
    [[nodiscard]] virtual platform::Vector3 GetCharPosition() = 0;
    // Growth per second of the projectile's scale; 0 or less: none.
    [[nodiscard]] virtual float GetArrowScaleAffector() = 0;
    virtual void OnArrowFlyAffector(platform::Transform& arrowTransform, platform::Rigidbody& arrowRigidbody,
                                    platform::Collider& arrowCollider, bool bossIsBehind, BossGameplay_Arrow& arrow) = 0;
    virtual void OnArrowTriggeredAction(int triggerLayer, BossGameplay_Arrow& arrow) = 0;
    virtual void OnBossHit(BossGameplay_Boss& boss, BossGameplay_Arrow& arrow, platform::Transform& arrowTransform,
                           platform::Collider& hitCollider, platform::Vector3 rayDirection,
                           platform::Vector3 hitPoint) = 0;
    virtual void OnDragonBallHit(platform::Component& ball) = 0;
    [[nodiscard]] virtual int GetLevel() = 0;
    // Null: the trail keeps the template's colours.
    [[nodiscard]] virtual const std::vector<platform::Gradient>* GetTrailGradients() = 0;
    // The component behind this owner: a projectile keeps it to know when its owner is gone.
    [[nodiscard]] virtual platform::Component& OwnerComponent() = 0;
};
