#pragma once

#include "boss/boss_gameplay_arrow.h"

// A thrown axe: it spins about its blade's axis at a speed drawn anew every step.
class BossGameplay_Arrow_Axe : public BossGameplay_Arrow {
public:
    void FlyRotate(platform::Vector3 velocity, float twistSpeed) override;
};
