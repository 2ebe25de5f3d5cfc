#pragma once

#include "boss/boss_gameplay_arrow_axe.h"

namespace platform {
class BoxCollider;
}

// A ring axe: it bounces off a boss and falls instead of sticking, and is back
// in its pool sooner.
class BossGameplay_Arrow_TorusAxe : public BossGameplay_Arrow_Axe {
public:
    static constexpr float kResetDelay = 4;

    platform::Ref<platform::BoxCollider> _torusTrigger;

    [[nodiscard]] float GetResetDelay() const override { return kResetDelay; }
    void SetParentOnTrigger(platform::Transform& parent) override;
    // A reused axe flies again: both colliders triggers once more, and the
    // body's gravity as the template has it.
    void ResetProjectile() override;
    void DetachParticle(platform::GameObject& object);
};
